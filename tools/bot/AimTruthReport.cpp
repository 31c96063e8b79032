/*
 * Reads trial lines back into AimTrial values, tallies them per level and over all, and writes a
 * Markdown table beside a tab-separated list of the trials. tallyAims fills the AimTruth that
 * aimTruthTable and writeAimTruth then only read.
 */
#include "AimTruthReport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Callers rule out Skipped first: it would fall through to 2 and be counted as a Bounce.
int indexOf(AimKind kind) {
    return kind == AimKind::NoWall ? 0 : kind == AimKind::Wall ? 1 : 2;
}

std::string cellText(const AimTally& tally, int kind) {
    char text[64];
    const int n = tally.aims[kind];
    // Keeps the division below from meeting a zero count; 3 agreed of 4 gives "3/4 (75.0 %)".
    if (n == 0) return "-";
    std::snprintf(text, sizeof text, "%d/%d (%.1f %%)", tally.agreed[kind], n,
                  100.0 * tally.agreed[kind] / n);
    return text;
}

std::string row(const std::string& name, const AimTally& tally) {
    std::string line = "| " + name;
    for (int kind = 0; kind < 3; ++kind) line += " | " + cellText(tally, kind);
    char rest[64];
    std::snprintf(rest, sizeof rest, " | %d | %d |\n",
                  tally.cutShort[0] + tally.cutShort[1] + tally.cutShort[2], tally.skipped);
    return line + rest;
}

}  // namespace

void AimTally::add(const AimTrial& trial) {
    if (trial.kind == AimKind::Skipped) {
        ++skipped;
        return;
    }
    const int k = indexOf(trial.kind);
    ++aims[k];
    agreed[k] += trial.agrees() ? 1 : 0;
    cutShort[k] += trial.cutShort ? 1 : 0;
}

double AimTally::share(AimKind kind) const {
    if (kind == AimKind::Skipped) return 0.0;
    const int k = indexOf(kind);
    // With no aims of this kind nothing disagreed, so the share is 1.0 rather than a division by
    // zero.
    return aims[k] ? static_cast<double>(agreed[k]) / aims[k] : 1.0;
}

AimTruth tallyAims(const std::vector<std::string>& lines) {
    AimTruth truth;
    for (const std::string& line : lines) {
        AimTrial trial;
        // A line that doesn't parse is dropped whole and doesn't count as skipped. The agrees
        // column isn't read back: add() works it out again from the other fields.
        if (!AimTrial::fromLine(line, trial)) continue;
        truth.all.add(trial);
        truth.byLevel[trial.level].add(trial);
        truth.trials.push_back(trial);
    }
    return truth;
}

std::string aimTruthTable(const AimTruth& truth) {
    std::string text =
        "| level | no wall: cell named = cell landed | wall, no prop: shot turns where the "
        "line ends | prop, bouncing: cell named = cell landed | lines cut at 50 dots | skipped "
        "|\n|---|---|---|---|---|---|\n";
    for (const auto& [level, tally] : truth.byLevel) text += row(std::to_string(level), tally);
    return text + row("all", truth.all);
}

bool writeAimTruth(const std::string& folder, const AimTruth& truth, std::string& error) {
    std::error_code failed;
    // The error code overload doesn't throw; if the folder can't be made, the streams below fail
    // to open and that is what gets reported.
    std::filesystem::create_directories(folder, failed);
    std::ofstream table(folder + "/aim-truth.md");
    table << "# The aim line against the flight\n\n" << aimTruthTable(truth);
    std::ofstream lines(folder + "/aim-truth.tsv");
    // The column order must match AimTrial::toLine.
    lines << "level\tsample\tdegrees\tprop\tkind\tcutShort\tnamed\tlanded\tagrees\tendX\tendY\t"
             "turned\tturnY\tlastX\tlastY\tscrolled\n";
    for (const AimTrial& trial : truth.trials) lines << trial.toLine() << '\n';
    if (!table || !lines) {
        error = "cannot write the aim truth into " + folder;
        return false;
    }
    return true;
}
