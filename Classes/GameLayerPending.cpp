// Hooks the board and the bubbles call into features built on top of them:
// moves, the level end, props and tutorials. None of these is built yet.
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

void GameLayer::showReduceMoves(gb::Vec2, float) {
    pending("showReduceMoves");
}
void GameLayer::showAddMoves(gb::Vec2, float) {
    pending("showAddMoves");
}
void GameLayer::dead(gb::Vec2, float) {
    pending("dead");
}

// ---- HUD, skills, props, tutorials, level end ----
void GameLayer::loadFinishLseData() {
    pending("loadFinishLseData");
}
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
// Until the level end is built, the win only moves through its steps: the
// banner once no cat hangs and no shot is under way, then the final drop.
void GameLayer::advanceWinOnceCatsFreed() {
    if (!m_hangingCats.empty() || m_isShooting) return;
    if (m_gameStep == 5) {
        setGameStep(6);
        scheduleOnce([this](float) { showRainbow(); }, 1.f, "showRainbow");
    } else if (m_gameStep == 7) {
        finalDrop();
    }
}
void GameLayer::showRainbow() {
    pending("showRainbow");
}
void GameLayer::finalDrop() {
    pending("finalDrop");
    playCatAnim("win");
    setGameStep(8);
}
void GameLayer::warningLastBubble() {
    pending("warningLastBubble");
}
void GameLayer::checkLevelEnd(float) {
    pendingOnce("checkLevelEnd");
}
void GameLayer::updatePropNumber() {
    pendingOnce("updatePropNumber");
}
void GameLayer::updatePropTouchable() {
    pendingOnce("updatePropTouchable");
    // The animal button's rule is the skills'; the prop buttons add theirs.
    updateAnimalSkillTouchable();
}
