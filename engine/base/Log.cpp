/*
 * Formats each message into a single line, echoes it to stderr if wanted, and keeps it in a
 * bounded in-memory queue. One shared state holds the queue and its settings, and its mutex is
 * held for each access, so threads may log while another takes the capture. Lines pushed out by
 * the bound are counted, and take() reports that count once before starting afresh.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>

namespace gb {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<std::string> lines;
    size_t capacity = 4096;
    size_t dropped = 0;  // lines pushed out of the ring since the last take()
    bool echo = true;
};

LogState& state() {
    static LogState* s = new LogState();  // never destroyed: logging may happen during exit
    return *s;
}

std::string formatLine(const char* format, va_list args) {
    va_list copy;
    // Formatting uses up an argument list, so the first try works on a copy and args stays fresh
    // for a second pass.
    va_copy(copy, args);
    char small[512];
    int needed = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (needed < 0) return std::string("(unformattable log line: ") + format + ")";
    std::string line;
    // The needed length leaves out the closing null: 511 characters still fit in the 512 bytes,
    // while 512 take the branch below, which sizes the string to 513 and then trims it back.
    if (static_cast<size_t>(needed) < sizeof small) {
        line.assign(small, static_cast<size_t>(needed));
    } else {
        line.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(&line[0], line.size(), format, args);
        line.resize(static_cast<size_t>(needed));
    }
    // A call is one line in the capture and on stderr, whatever the text holds.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return line;
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The text is built before the lock is taken, so slow formatting does not hold up other
    // threads.
    std::string line = formatLine(format, args);
    va_end(args);

    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.echo) {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
    }
    // With a capacity of 0 lines go to stderr at most, and they are not counted as dropped.
    if (s.capacity == 0) return;
    s.lines.push_back(std::move(line));
    while (s.lines.size() > s.capacity) {
        s.lines.pop_front();
        ++s.dropped;
    }
}

std::vector<std::string> LogCapture::take() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<std::string> out;
    out.reserve(s.lines.size() + 1);
    // A reader must not mistake a trimmed capture for the whole story.
    if (s.dropped > 0) out.push_back("(" + std::to_string(s.dropped) + " earlier lines dropped)");
    for (auto& line : s.lines) out.push_back(std::move(line));
    s.lines.clear();
    s.dropped = 0;
    return out;
}

void LogCapture::setEchoToStderr(bool echo) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = echo;
}

void LogCapture::setCapacity(size_t maxLines) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.capacity = maxLines;
    // A smaller bound applies at once: with 25 lines held, a new limit of 10 drops the 15 oldest
    // and counts them.
    while (s.lines.size() > s.capacity) {
        s.lines.pop_front();
        ++s.dropped;
    }
}

}  // namespace gb
