// Hooks the board and the bubbles call into features built on top of them:
// scoring, moves, the level end and the cats. None of these is built yet.
// Each hook logs that it was called ("... not built yet") so a level that
// reaches one shows it in the log instead of passing silently; the scores
// answer 0.
// The feature that builds a hook replaces its definition here.
#include "GameLayer.h"
#include "LittleCat.h"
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
void GameLayer::addScore(int, gb::Vec2, float, int) {
    pending("addScore");
}
int GameLayer::getRemoveBubbleScore(int, bool) {
    pending("getRemoveBubbleScore");
    return 0;
}
int GameLayer::getDropBubbleScore(int, bool) {
    pending("getDropBubbleScore");
    return 0;
}
void GameLayer::getRemoveBubbleNum(int&, int&, int&, int&) {
    pending("getRemoveBubbleNum");
}
void GameLayer::removeCatByMapKey(int key, float) {
    // Only a cell with a cat misses anything.
    for (const auto& cat : m_hangingCats) {
        if (cat->m_key == key) return pending("removeCatByMapKey");
    }
}
void GameLayer::littleCatAction(int) {
    pending("littleCatAction");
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
void GameLayer::readScoreFactor() {
    pending("readScoreFactor");
}
void GameLayer::showLevelScores() {
    pending("showLevelScores");
}
void GameLayer::resetLevelCounters() {}
void GameLayer::showSavedCats() {
    pending("showSavedCats");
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
void GameLayer::warningLastBubble() {
    pending("warningLastBubble");
}
void GameLayer::updateLittleCats(float) {
    pendingOnce("updateLittleCats");
}
void GameLayer::showGoldNum() {
    pendingOnce("showGoldNum");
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
void GameLayer::showCombo(int) {
    pendingOnce("showCombo");
}
