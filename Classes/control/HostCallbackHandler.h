#pragma once
// What the host's native callbacks do once they reach the main thread. The JNI
// exports and the desktop host post these through the main-thread queue; they
// must only ever run on the main thread.
#include <string>

class HostCallbackHandler {
  public:
    struct LeaderBoardEntry {
        std::string name, picture, score, extra;
        int isMe = 0;
    };

    // A rewarded advertisement was watched: its reward (none, with a log line, for an
    // empty id or one the text table does not name), then the animals given for the
    // 10th (lion) and 20th (cat) advertisement.
    static void adShown(const std::string& rewardId);
    // Gold converted from host points. Text that is not a plain non-negative
    // decimal fitting the gold count is refused with a log line.
    static void convertPoint(const std::string& number);
    static void setOperator(const std::string& number);
    static void pageAdViewLoaded(const std::string& number);
    static void closeAllSound(int value);
    static void javaCall(int kind, int value, int extra);
    static void leaderBoard(const LeaderBoardEntry& entry);

    // Strict decimal: optional '-', digits only, within int. False otherwise.
    static bool parseDecimal(const std::string& text, int& value);
};
