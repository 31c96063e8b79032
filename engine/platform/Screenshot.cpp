/*
 * Forwards capture requests to one installed handler and returns its result.
 */
#include "engine/platform/Screenshot.h"

#include "engine/base/Log.h"

namespace gb {
namespace {
Screenshot::Handler& handler() {
    // A function-local static is built on first use, so a handler can be installed during static
    // initialisation elsewhere.
    static Screenshot::Handler h;
    return h;
}
}  // namespace

void Screenshot::setHandler(Handler h) {
    handler() = std::move(h);
}

bool Screenshot::hasHandler() {
    return static_cast<bool>(handler());
}

bool Screenshot::capture(const std::string& file) {
    if (!handler()) {
        log("Screenshot: cannot write \"%s\": screenshots need the renderer, which is not "
            "installed",
            file.c_str());
        return false;
    }
    return handler()(file);
}

}  // namespace gb
