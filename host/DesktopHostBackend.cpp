#include "DesktopHostBackend.h"

#include "HostCallbackHandler.h"
#include "HostEntry.h"
#include "MainThreadQueue.h"
#include "HostCallJournal.h"
#include "engine/base/Log.h"

namespace gbhost {

bool DesktopHostBackend::callStaticVoid(const gb::HostCallRecord& call) {
    HostCallJournal::append(call);
    std::string args;
    for (const auto& argument : call.arguments) args += (args.empty() ? "" : ", ") + argument;
    gb::log("host: %s(%s)", call.method.c_str(), args.c_str());

    if (call.method == "BuyAction" && call.arguments.size() == 1) {
        std::string rewardId = call.arguments[0];
        gb::log("host: advertisement for \"%s\" playing", rewardId.c_str());
        MainThreadQueue::instance().postAfterFrames(kAdvertisementFrames, [rewardId] {
            gb::log("host: advertisement for \"%s\" watched", rewardId.c_str());
            HostCallbackHandler::adShown(rewardId);
        });
    } else if (call.method == "ExitGame") {
        HostEntry::requestQuit();
    }
    return true;
}

}  // namespace gbhost
