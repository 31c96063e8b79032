/*
 * Gathers the figures of a long run of levels and turns them into a progress line and a closing
 * report. Each finished level goes through levelEnded, which counts it, samples the heap and
 * passes its log lines to moreLog, where error lines are tallied by their text. The heap samples
 * grow by one a level, so the sample of level n sits at index n - 1; the growth figure and the
 * report both index by that rule. Wall time runs from construction.
 */
#include "SoakFigures.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

namespace {

// The steady clock does not jump when the system time is set; its value means something only as a
// difference.
double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::string lowered(const std::string& text) {
    std::string low = text;
    // Taking the character as unsigned matters: std::tolower is undefined for negative values,
    // which plain char can give for non-ASCII bytes.
    std::transform(low.begin(), low.end(), low.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return low;
}

double megabytes(double bytes) {
    return bytes / (1024.0 * 1024.0);
}

}  // namespace

SoakFigures::SoakFigures() : m_started(nowSeconds()) {}

// Large blocks that malloc maps on their own are counted apart from the arenas, so both figures
// are added.
size_t SoakFigures::heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Linux gives this in kilobytes. It is a high-water mark and does not fall when memory is
// released.
long SoakFigures::peakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool SoakFigures::isErrorLine(const std::string& line) {
    const std::string low = lowered(line);
    // Destructors say "... delete!!"; a failed check ends in "!!!" without it.
    if (low.find("!!!") != std::string::npos && low.find(" delete!!") == std::string::npos)
        return true;
    // Matches inside words and in any case, so "FAILED to load" counts through "fail".
    for (const char* word : {"error", "fail", "cannot", "could not", "damaged", "refused"})
        if (low.find(word) != std::string::npos) return true;
    return false;
}

double SoakFigures::wallSeconds() const {
    return nowSeconds() - m_started;
}

void SoakFigures::levelEnded(long frames, bool won, const std::vector<std::string>& logLines) {
    ++m_levels;
    if (won) ++m_won;
    m_frames += frames;
    // Sampled before the log is tallied, so error texts new in this level do not weigh on its own
    // sample.
    m_heapAfter.push_back(heapInUse());
    moreLog(logLines);
}

void SoakFigures::moreLog(const std::vector<std::string>& logLines) {
    for (const std::string& line : logLines)
        if (isErrorLine(line)) ++m_errors[line];
}

// With 10 MB after level 1000 and 14 MB after level 3000 the result is 4 x 1000 / 2000 = 2 MB,
// returned in bytes. The guard keeps the index valid and the divisor above zero. Converting to
// double before subtracting lets a shrinking heap give a negative figure instead of wrapping
// round.
double SoakFigures::growthPer1000(long fromLevel) const {
    if (m_levels <= fromLevel || fromLevel < 1) return 0.0;
    const double from = static_cast<double>(m_heapAfter[fromLevel - 1]);
    const double to = static_cast<double>(m_heapAfter.back());
    return (to - from) * 1000.0 / static_cast<double>(m_levels - fromLevel);
}

std::string SoakFigures::progressLine() const {
    char line[200];
    std::snprintf(
        line, sizeof line,
        "soak: %ld levels (%ld won), %.0f s, %.0f frames/s, heap in use %.1f MB, "
        "peak %.1f MB",
        m_levels, m_won, wallSeconds(), m_frames / std::max(wallSeconds(), 1e-9),
        megabytes(static_cast<double>(m_heapAfter.empty() ? heapInUse() : m_heapAfter.back())),
        peakResidentKb() / 1024.0);
    return line;
}

std::string SoakFigures::report() const {
    std::string out;
    char line[256];
    auto add = [&](const char* format, auto... values) {
        std::snprintf(line, sizeof line, format, values...);
        out += line;
        out += '\n';
    };
    add("levels played: %ld (%ld won, %ld lost)", m_levels, m_won, m_levels - m_won);
    add("frames: %ld in %.0f s of wall time: %.0f frames per second", m_frames, wallSeconds(),
        m_frames / std::max(wallSeconds(), 1e-9));
    add("peak resident memory: %.1f MB", peakResidentKb() / 1024.0);
    if (!m_heapAfter.empty()) {
        add("heap in use: %.2f MB after the first level, %.2f MB at the end",
            megabytes(static_cast<double>(m_heapAfter.front())),
            megabytes(static_cast<double>(m_heapAfter.back())));
        // The first thousand levels fill the caches; growth is measured after them
        // (after the first tenth in a shorter soak).
        const long from = m_levels > 2000 ? 1000 : std::max(1L, m_levels / 10);
        // A soak of 500 levels measures from level 50, one of 5000 from level 1000.
        add("heap growth per 1,000 levels after level %ld: %.3f MB", from,
            megabytes(growthPer1000(from)));
        for (long at = 1000; at <= m_levels; at += 1000)
            add("  heap in use after level %ld: %.2f MB", at,
                megabytes(static_cast<double>(m_heapAfter[at - 1])));
    }
    add("error lines in the log: %zu distinct", m_errors.size());
    for (const auto& [text, count] : m_errors) {
        std::snprintf(line, sizeof line, "  %6ld x ", count);
        // The log text is appended outside the fixed buffer, so long lines are not cut.
        out += line + text + '\n';
    }
    return out;
}
