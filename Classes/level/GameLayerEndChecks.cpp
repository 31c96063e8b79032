// Each frame's test whether the level is won or lost, and the sheets of the
// level-end screens, which load in the background while the level plays.
#include "level/GameLayer.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"

void GameLayer::checkLevelEnd(float dt) {
    EndCheck check;
    check.boardEmpty = getBubblesNumber(FILTER_ANY) < 1;
    // The win's bonus plays while the board is empty.
    check.bonusOver = check.boardEmpty && updateEraseLastBubble(dt);
    check.lost = m_deadLineState == DeadLineState::Lost;
    check.finishing = m_isFinished;
    const LevelEnd end = m_flow.checkEnd(check);
    if (!end.decided()) return;
    if (end.animalLoses) playCatAnim("lose");
    scheduleFinish(end);
    if (end.kind != FinishKind::Won) return;
    retain();  // the texture may arrive after the layer is gone
    gb::TextureCache::getInstance()->addImageAsync("shengliUi/shengliUi0.png",
                                                   [this](gb::Texture2D*) {
                                                       loadFinishWinData();
                                                       release();
                                                   });
}

void GameLayer::scheduleFinish(const LevelEnd& end) {
    m_isFinished = true;
    scheduleOnce([this](float dt) { finishLevel(dt); }, end.delay, "finishLevel");
    setTouchEnabled(false);
}

void GameLayer::dead(gb::Vec2, float) {
    m_flow.deathBubbleBurst(!m_cats.hanging().empty());
}

void GameLayer::loadFinishWinData() {
    gb::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("shengliUi/shengliUi0.plist");
}

void GameLayer::loadFinishLseData() {
    // Both sheets are added once both textures are in.
    m_loseSheetsLoaded += 1;
    if (m_loseSheetsLoaded < 2) return;
    auto* frames = gb::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("hitDeadBubbleUI/beisiwangpaopaojizhongleUi0.plist");
    frames->addSpriteFramesWithFile("shibaituijianUi/shibaituijianUi0.plist");
}
