// Hooks the level calls into the in-level tutorials, which are not built yet.
// Each hook logs that it was called ("... not built yet") so a level that
// reaches one shows it in the log instead of passing silently.
// The feature that builds a hook replaces its definition here.
#include "GameLayer.h"
#include "bubble.h"
#include "engine/base/Log.h"
#include "engine/ui/Widget.h"

#include <set>
#include <string>

namespace {

void pending(const char* name) {
    gb::log("GameLayer::%s: not built yet", name);
}

// Hooks called every frame say so once, not sixty times a second.
void pendingOnce(const char* name) {
    static std::set<std::string> said;
    if (said.insert(name).second) pending(name);
}

}  // namespace
