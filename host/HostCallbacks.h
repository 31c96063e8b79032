#pragma once
// The host's native callbacks as they arrive, on whatever thread the host uses: each
// copies its arguments and queues its work for the main thread, which runs it at the
// next frame. The JNI exports call these, and so do scripts, by the native method's
// name, so a test delivers a callback exactly as a phone would.
#include <string>
#include <vector>

#include "control/HostCallbackHandler.h"

namespace gbhost {

class HostCallbacks {
  public:
    static void adShown(const std::string& rewardId);
    static void convertPoint(const std::string& number);
    static void setOperator(const std::string& number);
    static void pageAdViewLoaded(const std::string& number);
    static void closeAllSound(int value);
    static void javaCall(int kind, int value, int extra);
    static void leaderBoard(const HostCallbackHandler::LeaderBoardEntry& entry);

    // The argument kinds of a native method by name, one letter each: 's' a string, 'i'
    // an int ("ssssi" for the leaderboard entry). Empty for a name that is no callback.
    static std::string signature(const std::string& name);
    // Queues the callback by name; each argument as text, ints in decimal. False (and
    // nothing queued) when the name or the arguments do not fit its signature.
    static bool post(const std::string& name, const std::vector<std::string>& arguments);
};

}  // namespace gbhost
