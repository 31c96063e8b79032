#pragma once
// What the soak measures: the heap in use after each level (glibc's count of
// bytes handed out, which the resident size hides while the heap has room),
// the peak resident size, frames and their rate, and every log line that tells
// of an error, counted by its text.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

class SoakFigures {
  public:
    SoakFigures();

    // After each level: its frames, and the log lines since the last one.
    void levelEnded(long frames, bool won, const std::vector<std::string>& logLines);
    // Log lines that came after the last level.
    void moreLog(const std::vector<std::string>& logLines);
    long levels() const { return m_levels; }
    // One line of progress for the terminal.
    std::string progressLine() const;
    // The whole report, printed at the end.
    std::string report() const;

    static size_t heapInUse();
    static long peakResidentKb();
    // Lines that say something went wrong: errors, failures, refusals, failed checks.
    static bool isErrorLine(const std::string& line);

  private:
    double wallSeconds() const;
    // Growth of the heap in use per 1,000 levels, from `fromLevel` to the end.
    double growthPer1000(long fromLevel) const;

    double m_started = 0;
    long m_levels = 0;
    long m_won = 0;
    long m_frames = 0;
    std::vector<size_t> m_heapAfter;  // heap in use after level i + 1
    std::map<std::string, long> m_errors;
};
