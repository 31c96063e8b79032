/*
 * Leads callbacks from the host to HostCallbackHandler by way of the main-thread queue. The typed
 * functions copy their arguments into a task and return before it has run. post() is the way in by
 * name: it finds the table row, checks and converts the text arguments, and calls the same typed
 * function. Its result therefore tells only whether the callback was queued, not how it was
 * handled.
 */
#include "HostCallbacks.h"

#include <memory>

#include "MainThreadQueue.h"

namespace gbhost {

namespace {

// One row per callback. Both vectors given to post are as long as the signature and share its
// positions.
struct Callback {
    const char* name;
    const char* signature;
    void (*post)(const std::vector<std::string>& arguments, const std::vector<int>& numbers);
};

// Each lambda's indexes must match its signature, for nothing checks them again: in "ssssi" the
// int is n[4], and n[0] to n[3] stay 0.
const Callback kCallbacks[] = {
    {"ADShownCallback", "s",
     [](const std::vector<std::string>& a, const std::vector<int>&) {
         HostCallbacks::adShown(a[0]);
     }},
    {"ConvertPointCallback", "s",
     [](const std::vector<std::string>& a, const std::vector<int>&) {
         HostCallbacks::convertPoint(a[0]);
     }},
    {"getOperatorCallback", "s",
     [](const std::vector<std::string>& a, const std::vector<int>&) {
         HostCallbacks::setOperator(a[0]);
     }},
    {"PageAdViewLoaded", "s",
     [](const std::vector<std::string>& a, const std::vector<int>&) {
         HostCallbacks::pageAdViewLoaded(a[0]);
     }},
    {"closeAllSoundCallback", "i",
     [](const std::vector<std::string>&, const std::vector<int>& n) {
         HostCallbacks::closeAllSound(n[0]);
     }},
    {"nativeOnJavaCall", "iii",
     [](const std::vector<std::string>&, const std::vector<int>& n) {
         HostCallbacks::javaCall(n[0], n[1], n[2]);
     }},
    {"nativeOnJavaCallLeaderBoard", "ssssi",
     [](const std::vector<std::string>& a, const std::vector<int>& n) {
         HostCallbacks::leaderBoard({a[0], a[1], a[2], a[3], n[4]});
     }},
};

const Callback* find(const std::string& name) {
    for (const Callback& c : kCallbacks)
        if (name == c.name) return &c;
    return nullptr;
}

}  // namespace

// Captured by value, here and below, since the caller's string may be gone when the task runs.
void HostCallbacks::adShown(const std::string& rewardId) {
    MainThreadQueue::instance().post([rewardId] { HostCallbackHandler::adShown(rewardId); });
}

void HostCallbacks::convertPoint(const std::string& number) {
    MainThreadQueue::instance().post([number] { HostCallbackHandler::convertPoint(number); });
}

void HostCallbacks::setOperator(const std::string& number) {
    MainThreadQueue::instance().post([number] { HostCallbackHandler::setOperator(number); });
}

void HostCallbacks::pageAdViewLoaded(const std::string& number) {
    MainThreadQueue::instance().post([number] { HostCallbackHandler::pageAdViewLoaded(number); });
}

void HostCallbacks::closeAllSound(int value) {
    MainThreadQueue::instance().post([value] { HostCallbackHandler::closeAllSound(value); });
}

void HostCallbacks::javaCall(int kind, int value, int extra) {
    MainThreadQueue::instance().post(
        [kind, value, extra] { HostCallbackHandler::javaCall(kind, value, extra); });
}

void HostCallbacks::leaderBoard(const HostCallbackHandler::LeaderBoardEntry& entry) {
    // The entry is copied once, and copies of the task share it through the pointer.
    auto copy = std::make_shared<HostCallbackHandler::LeaderBoardEntry>(entry);
    MainThreadQueue::instance().post([copy] { HostCallbackHandler::leaderBoard(*copy); });
}

std::string HostCallbacks::signature(const std::string& name) {
    const Callback* callback = find(name);
    return callback ? callback->signature : "";
}

bool HostCallbacks::post(const std::string& name, const std::vector<std::string>& arguments) {
    const Callback* callback = find(name);
    if (!callback) return false;
    const std::string kinds = callback->signature;
    // Keeps the fixed indexes in the table's lambdas within range.
    if (arguments.size() != kinds.size()) return false;
    std::vector<int> numbers(arguments.size(), 0);
    // Every number is parsed before the row is called, so one bad argument queues nothing. For
    // "iii", the texts "1", "2", "3" become {1, 2, 3}.
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == 'i' && !HostCallbackHandler::parseDecimal(arguments[i], numbers[i]))
            return false;
    callback->post(arguments, numbers);
    return true;
}

}  // namespace gbhost
