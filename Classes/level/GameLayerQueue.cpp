// The cannon's bubble and the next one beside it: the CannonQueue holds them;
// the level gives it the board's colours and the wall body, and follows a new
// gun bubble with the aim dots.
#include <cstdlib>

#include "level/GameLayer.h"
#include "profile/LevelData.h"
#include "level/bubble.h"
#include "common/wmGameSound.h"
#include "engine/base/NotificationCenter.h"

// Passes the cannon what it can't know itself and reacts to what it reports. The cannon asks for
// colours and the wall body through the hooks given here, so attaching comes before any reload.
// Reloading, replacing or swapping the gun bubble ends in loadShootLine, which keeps the aim dots
// in step with the bubble to be shot.
void GameLayer::attachCannon() {
    m_cannon.attach(this, CannonHooks{[this] { return getRandomShootBubble(); },
                                      [this] { return getWallBody(); }});
}

std::unique_ptr<bubble> GameLayer::makeQueueBubble(int code, gb::Vec2 spot) {
    return m_cannon.makeBubble(code, spot);
}

int GameLayer::getRandomShootBubble() {
    std::vector<int> inside, wholeBoard;
    getBubbleTypeList(inside, FILTER_PLAIN_COLOUR, false);
    // The second list is filled only when the first finds no plain colour; otherwise it reaches
    // the draw empty.
    if (inside.empty()) getBubbleTypeList(wholeBoard, FILTER_PLAIN_COLOUR, true);
    return m_cannon.colourDraw().draw(std::move(inside), wholeBoard, m_cannon.gunCode(), lrand48);
}

// A forced bubble of 0 stands for no level data. The aim dots are reloaded only if the cannon
// reports a reload.
void GameLayer::reloadGun() {
    if (m_cannon.reload(movesLeft(), m_levelData ? m_levelData->forcedFirstBubble : 0))
        loadShootLine();
}

void GameLayer::loadNewBubble() {
    // resetShoot calls this after spending the move, so the count is already the one for the
    // coming shot.
    m_cannon.loadNext(movesLeft(), m_levelData ? m_levelData->forcedSecondBubble : 0);
}

void GameLayer::setReloadBubble(int code) {
    // Code 0 asks for the chosen skill's bubble, so the skill must be recorded before the call.
    // With none chosen the code stays 0 and no particle is added.
    if (code == 0) code = getSkillCombinationState();
    m_cannon.replaceGun(code);
    if (code > 0) addBubbleParticle(m_cannon.gun());
    loadShootLine();
}

void GameLayer::swap(gb::Ref*) {
    const bool stepAllows =
        gameStep() == GameStep::Play ||
        (gameStep() == GameStep::GuideAfterReadyGo && haveThisTutorial(8) != -1);
    if (!stepAllows || !m_cannon.canSwapGun()) return;
    wmGameSound::getInst()->playEffect("res/music/ogg/swap.ogg");
    showSwapTittle();
    // A refused swap has already played its sound and removed the hint, but moves no dots and
    // notifies nobody.
    if (!m_cannon.swapBubbles()) return;
    loadShootLine();
    gb::NotificationCenter::getInstance()->postNotification("DidSwapBubbleNotification");
}

void GameLayer::showSwapTittle() {
    m_cannon.removeSwapHint();
}

void GameLayer::updateReloadBubble(float dt) {
    m_cannon.updateBubbles(dt);
}

void GameLayer::setBubbleToShootPosition() {
    m_cannon.gunToHome();
}
