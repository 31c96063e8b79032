#pragma once
// One formatted line per call to stderr, and to an in-memory capture that the
// headless runner drains into its dumps.
#include <string>
#include <vector>

namespace gb {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

class LogCapture {
public:
    // Lines logged since the previous take(), oldest first.
    static std::vector<std::string> take();
    // Stderr echo can be silenced (tests that provoke errors on purpose).
    static void setEchoToStderr(bool echo);
    // Capture is on by default; a bounded ring keeps the newest lines only.
    static void setCapacity(size_t maxLines);
};

}  // namespace gb
