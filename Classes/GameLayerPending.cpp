// Hooks the board and the bubbles call into features built on top of them:
// props and tutorials. None of these is built yet.
// Each hook logs that it was called ("... not built yet") so a level that
// reaches one shows it in the log instead of passing silently.
// The feature that builds a hook replaces its definition here.
#include "GameLayer.h"
#include "bubble.h"
#include "engine/base/Log.h"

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

// ---- HUD, props, tutorials ----
void GameLayer::popTools() {
    pendingOnce("popTools");
}
bool GameLayer::isPropOffered(int) const {
    return false;
}
void GameLayer::showThisLevelProp() {
    pending("showThisLevelProp");
}
// Without the tutorials the step after ready-go goes straight on to play.
void GameLayer::guideAfterReadyGo() {
    pending("guideAfterReadyGo");
    if (m_gameStep == 2) m_gameStep = 5;
}
void GameLayer::guideAfterFirstShoot() {
    pendingOnce("guideAfterFirstShoot");
}
bool GameLayer::haveThisTutorial(int) const {
    return false;
}
void GameLayer::updatePropNumber() {
    pendingOnce("updatePropNumber");
}
void GameLayer::updatePropTouchable() {
    pendingOnce("updatePropTouchable");
    // The animal button's rule is the skills'; the prop buttons add theirs.
    updateAnimalSkillTouchable();
}
