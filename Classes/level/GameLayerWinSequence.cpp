// The win's entries: the finish banner, every bubble left on the board
// dropping, then the moves left over flying up as bonus bubbles that burst
// for points, with the rainbow sweeping across (WinShow shows them).
#include "level/GameLayer.h"
#include "level/bubble.h"
#include "engine/audio/AudioEngine.h"

namespace {

constexpr float kBannerDelay = 1.f;
constexpr float kDropWaitExtra = 1.5f;
constexpr float kBonusGravity = -20.f;

}  // namespace

void GameLayer::advanceWinOnceCatsFreed() {
    switch (m_flow.catsChecked(!m_cats.hanging().empty(), m_isShooting)) {
        case WinCue::Banner:
            scheduleOnce([this](float) { showRainbow(); }, kBannerDelay, "showRainbow");
            break;
        case WinCue::FinalDrop:
            finalDrop();
            break;
        case WinCue::None:
            break;
    }
}

void GameLayer::finalDrop() {
    m_separateList.clear();
    getAllBublle(m_separateList);
    const float wait = static_cast<float>(m_separateList.size()) * m_eraseStagger + kDropWaitExtra;
    m_removedOtherCount = 0;
    SeparateBubble(0.f);
    playCatAnim("win");
    m_flow.finalDropStarted(wait);
}

void GameLayer::showRainbow() {
    gb::AudioEngine::getInstance()->stopBackgroundMusic();
    m_winShow.showFinishBanner([this] { toNextGameState(); });
}

bool GameLayer::updateEraseLastBubble(float dt) {
    if (gameStep() == GameStep::DropWait) {
        if (!m_flow.dropWaitOver(dt)) return false;
        eraseLastBubble();
        m_flow.bonusStarted();
        m_winShow.launchBonus();
        showRainbow2();
        m_bonusMarker = 0;
        return false;
    }
    if (gameStep() != GameStep::Bonus) return false;
    return m_winShow.updateBonus(dt);
}

void GameLayer::eraseLastBubble() {
    if (b2World* world = getWorld()) world->SetGravity(b2Vec2(0.f, kBonusGravity));
    // The bubble in the cannon is the first move left; without it there is no bonus.
    if (!m_cannon.gun()) return;
    m_winShow.addBonusShot(m_cannon.releaseGun());
    if (m_cannon.next()) {
        m_cannon.next()->setBubbleToStaticPosition();
        m_cannon.next()->update(0.f);
        m_winShow.addBonusShot(m_cannon.releaseNext());
    }
    m_winShow.addBonusForMoves(m_movesLeft);
}

void GameLayer::showRainbow2() {
    m_winShow.sweepRainbow();
}
