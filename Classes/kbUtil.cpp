/*
 * Gives the current time in milliseconds and splits text at separator characters.
 */
#include "kbUtil.h"

#include "engine/platform/Clock.h"

int64_t kbUtil::millisecondNow() {
    gb::TimeOfDay now = gb::Clock::now();
    return now.seconds * 1000 + now.microseconds / 1000;
}

int kbUtil::splitString(const std::string& text, const std::string& separators,
                        std::vector<std::string>& parts) {
    int added = 0;
    size_t start = 0;
    while (start < text.size()) {
        // Each character of separators splits on its own: with ",;" the text "a,;b" gives "a" and
        // "b", and the empty piece between them is dropped.
        size_t end = text.find_first_of(separators, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) {
            parts.push_back(text.substr(start, end - start));
            ++added;
        }
        start = end + 1;
    }
    return added;
}
