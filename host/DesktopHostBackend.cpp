/*
 * Answers the game's host calls on the desktop. Each call is journalled and logged before its name
 * is looked at, so unknown methods leave a trace too.
 */
#include "DesktopHostBackend.h"

#include "HostEntry.h"
#include "HostCallJournal.h"
#include "engine/base/Log.h"

namespace gbhost {

bool DesktopHostBackend::callStaticVoid(const gb::HostCallRecord& call) {
    HostCallJournal::append(call);
    std::string args;
    for (const auto& argument : call.arguments) args += (args.empty() ? "" : ", ") + argument;
    gb::log("host: %s(%s)", call.method.c_str(), args.c_str());

    // The count check guards the read of arguments[0].
    if (call.method == "BuyAction" && call.arguments.size() == 1) {
        // The desktop has no advertisements to show: nothing is watched, nothing earned.
        gb::log("host: advertisement for \"%s\" not available", call.arguments[0].c_str());
    } else if (call.method == "ExitGame") {
        HostEntry::requestQuit();
    }
    // True even for methods that have no branch above.
    return true;
}

}  // namespace gbhost
