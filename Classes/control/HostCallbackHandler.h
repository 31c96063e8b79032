#pragma once
// What the host's native callbacks do once they reach the main thread. The JNI
// exports and the desktop host post these through the main-thread queue; they
// must only ever run on the main thread.
#include <functional>
#include <string>

class HostCallbackHandler {
  public:
    struct LeaderBoardEntry {
        std::string name, picture, score, extra;
        int isMe = 0;
    };

    // A rewarded advertisement was watched: its reward, then the animals given for
    // the 10th (lion) and 20th (cat) advertisement that earned one. An empty id or
    // one the text table does not name earns nothing and counts for nothing (a log
    // line says so).
    static void adShown(const std::string& rewardId);
    // Runs the callbacks of one frame as one change of the profile: however many
    // arrive, they make one committed write.
    static void runTogether(const std::function<void()>& callbacks);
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
