#pragma once
// The small animations every screen repeats, frame animations by name, the
// millisecond clock and text splitting.
#include <cstdint>
#include <string>
#include <vector>

namespace gb {
class Animation;
class Node;
}  // namespace gb

class kbUtil {
  public:
    // Time of day in milliseconds. Unix time in milliseconds needs 41 bits, so
    // the count and every field that keeps one are 64-bit.
    static int64_t millisecondNow();

    // Frames "<prefix><i>.png" for i in 0..count-1; names missing from the frame
    // cache are skipped.
    static gb::Animation* animationWithFrame(const char* prefix, int count, float delay);

    static void popAction(gb::Node* node, float scale, float t);
    static gb::Node* jellyAction(gb::Node* node, float t, float a, float b);
    static void jellyXAction(gb::Node* node, float t, float s);
    static void scacleAndRotation(gb::Node* node, float delay);
    static void rotateForever(gb::Node* node);

    // Appends the non-empty runs of `text` between separator characters; returns
    // how many parts were appended.
    static int splitString(const std::string& text, const std::string& separators,
                           std::vector<std::string>& parts);
};
