// Each frame's test whether the level is won or lost, and the sheets of the
// level-end screens, which load in the background while the level plays.
#include "level/GameLayer.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace {
constexpr float kWinDelay = 0.75f;
constexpr float kOutOfMovesDelay = 0.5f;
constexpr float kDeathBubbleDelay = 1.5f;
}  // namespace

void GameLayer::checkLevelEnd(float dt) {
    if (getBubblesNumber(FILTER_ANY) < 1) {
        // An empty board is the end of the win sequence once its bonus is over.
        if (updateEraseLastBubble(dt) && !m_isFinished) {
            scheduleFinish(FinishKind::Won, kWinDelay);
            retain();  // the texture may arrive after the layer is gone
            gb::TextureCache::getInstance()->addImageAsync("shengliUi/shengliUi0.png",
                                                           [this](gb::Texture2D*) {
                                                               loadFinishWinData();
                                                               release();
                                                           });
        }
        return;
    }
    if (m_deadLineState != 0 || m_isFinished) return;
    if (m_gameStep == GameStep::DeathBubbleHit) {
        if (m_finishKind != FinishKind::None) return;
        playCatAnim("lose");
        scheduleFinish(FinishKind::DeathBubble, kDeathBubbleDelay);
        return;
    }
    m_gameStep = GameStep::OutOfMoves;
    playCatAnim("lose");
    scheduleFinish(FinishKind::OutOfMoves, kOutOfMovesDelay);
}

void GameLayer::scheduleFinish(FinishKind kind, float delay) {
    m_isFinished = true;
    m_finishKind = kind;
    scheduleOnce([this](float dt) { finishLevel(dt); }, delay, "finishLevel");
    setTouchEnabled(false);
}

void GameLayer::dead(gb::Vec2, float) {
    // With every cat freed the death bubble has nobody left to threaten.
    if (!m_hangingCats.empty()) m_gameStep = GameStep::DeathBubbleHit;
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
