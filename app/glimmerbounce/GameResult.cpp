/*
 * Converts a game result to one line of 16 tab-separated fields and back. Both directions rely on
 * the same field order, so a field added or moved in toLine() needs the same change in fromLine(),
 * including its count check.
 */
#include "GameResult.h"

#include <sstream>
#include <vector>

namespace {

// An empty field between tabs is kept, but one after the last tab is lost: "a\t\tb" gives three
// fields, "a\t" only one.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

}  // namespace

// Empty texts are written as "-", so an empty last field still counts towards the 16 on reading.
std::string GameResult::toLine() const {
    std::ostringstream out;
    out << level << '\t' << seed << '\t' << player << '\t' << played << '\t' << won << '\t'
        << finishKind << '\t' << movesGiven << '\t' << movesUsed << '\t' << stars << '\t' << score
        << '\t' << cpuSeconds << '\t' << frames << '\t' << predicted << '\t' << agreed << '\t'
        << (mechanics.empty() ? "-" : mechanics) << '\t' << (moves.empty() ? "-" : moves);
    return out.str();
}

// On false, r may already hold some of the fields, since they are assigned one by one until a
// number fails to convert.
bool GameResult::fromLine(const std::string& line, GameResult& r) {
    const std::vector<std::string> f = splitTabs(line);
    if (f.size() != 16) return false;
    try {
        r.level = std::stoi(f[0]);
        r.seed = std::stol(f[1]);
        r.player = f[2];
        r.played = f[3] == "1";
        r.won = f[4] == "1";
        r.finishKind = std::stoi(f[5]);
        r.movesGiven = std::stoi(f[6]);
        r.movesUsed = std::stoi(f[7]);
        r.stars = std::stoi(f[8]);
        r.score = std::stoi(f[9]);
        r.cpuSeconds = std::stod(f[10]);
        r.frames = std::stol(f[11]);
        r.predicted = std::stoi(f[12]);
        r.agreed = std::stoi(f[13]);
        r.mechanics = f[14] == "-" ? "" : f[14];
        r.moves = f[15] == "-" ? "" : f[15];
    } catch (...) {
        return false;
    }
    return true;
}
