// The cannon's bubble and the next one beside it. Both hang on springs from
// the wall body, so moving one to the other spot is a change of its home.
#include <algorithm>
#include <cstdlib>

#include "level/BubbleSprites.h"
#include "level/GameLayer.h"
#include "profile/LevelData.h"
#include "level/bubble.h"
#include "common/wmGameSound.h"
#include "engine/actions/Actions.h"
#include "engine/base/NotificationCenter.h"
#include "engine/sprites/Sprite.h"

std::unique_ptr<bubble> GameLayer::makeQueueBubble(int code, gb::Vec2 spot) {
    auto b = std::make_unique<bubble>();
    b->m_staticPosition = spot;
    b->m_position = spot;
    b->state = code;
    b->setFilterTypeByState();
    if (code > 0) {
        gb::Sprite* sprite = createBubbleSprite(code);
        sprite->setVisible(true);
        addChild(sprite, 2);
        b->addSprite(sprite);
        b->addB2Body(true);
        b->addB2Joint(getWallBody());
        b->update(0.f);
    }
    return b;
}

int GameLayer::forcedOrRandom(bool& forcedUsed, int forcedCode) {
    if (forcedUsed || forcedCode == 0) return getRandomShootBubble();
    forcedUsed = true;
    return forcedCode;
}

int GameLayer::getRandomShootBubble() {
    std::vector<int> colours;
    getBubbleTypeList(colours, FILTER_PLAIN_COLOUR, false);
    if (m_shootBubble && colours.size() >= 2) {
        auto it = std::find(colours.begin(), colours.end(), m_shootBubble->state);
        if (it != colours.end()) colours.erase(it);
    }
    if (colours.empty()) getBubbleTypeList(colours, FILTER_PLAIN_COLOUR, true);
    if (colours.empty()) {
        m_recentColours.clear();
        return 1;
    }
    const size_t n = colours.size();
    size_t index = static_cast<size_t>(lrand48()) % n;
    if (!m_recentColours.empty() && m_recentColours.back() != colours[index])
        m_recentColours.clear();
    m_recentColours.push_back(colours[index]);
    // No colour three times running while there is another.
    if (m_recentColours.size() >= 3 && n >= 2) {
        index = (index + 1) % n;
        m_recentColours.clear();
        m_recentColours.push_back(colours[index]);
    }
    return colours[index];
}

void GameLayer::reloadGun() {
    if (m_nextBubble) {
        deleteBubble(std::move(m_shootBubble));
        m_shootBubble = std::move(m_nextBubble);
        if (m_shootBubble->m_sprite) m_shootBubble->m_sprite->setVisible(true);
        m_shootBubble->m_staticPosition = getGunPosition();
        if (m_shootBubble->m_body) m_shootBubble->addB2Joint(getWallBody());
    } else {
        if (m_movesLeft <= 1) return;
        deleteBubble(std::move(m_shootBubble));  // the colour draw must not see it
        const int code =
            forcedOrRandom(m_firstForcedUsed, m_levelData ? m_levelData->forcedFirstBubble : 0);
        m_shootBubble = makeQueueBubble(code, getGunPosition());
    }
    loadShootLine();
}

void GameLayer::loadNewBubble() {
    if (m_nextBubble || m_movesLeft <= 1) return;
    const int code =
        forcedOrRandom(m_secondForcedUsed, m_levelData ? m_levelData->forcedSecondBubble : 0);
    m_nextBubble = makeQueueBubble(code, getNextBubblePosition());
    if (gb::Sprite* sprite = m_nextBubble->m_sprite) {
        sprite->setScale(0.1f);
        sprite->runAction(gb::Sequence::create(gb::ScaleTo::create(0.1f, 1.1f),
                                               gb::ScaleTo::create(0.1f, 1.f), nullptr));
    }
}

void GameLayer::setReloadBubble(int code) {
    if (code == 0) code = getSkillCombinationState();
    deleteBubble(std::move(m_shootBubble));
    m_shootBubble = makeQueueBubble(code, getGunPosition());
    if (code > 0) addBubbleParticle(m_shootBubble.get());
    loadShootLine();
}

void GameLayer::swap(gb::Ref*) {
    const bool stepAllows =
        m_gameStep == GameStep::Play ||
        (m_gameStep == GameStep::GuideAfterReadyGo && haveThisTutorial(8) != -1);
    if (!stepAllows || !m_shootBubble || m_shootBubble->state > 8) return;
    wmGameSound::getInst()->playEffect("res/music/ogg/swap.ogg");
    showSwapTittle();
    if (!m_nextBubble) return;
    m_shootBubble->removeB2Joint();
    m_nextBubble->removeB2Joint();
    std::swap(m_shootBubble, m_nextBubble);
    m_shootBubble->m_staticPosition = getGunPosition();
    m_nextBubble->m_staticPosition = getNextBubblePosition();
    if (m_shootBubble->m_body) m_shootBubble->addB2Joint(getWallBody());
    if (m_nextBubble->m_body) m_nextBubble->addB2Joint(getWallBody());
    loadShootLine();
    gb::NotificationCenter::getInstance()->postNotification("DidSwapBubbleNotification");
}

void GameLayer::showSwapTittle() {
    if (m_swapTitle) m_swapTitle->removeFromParentAndCleanup(true);
    m_swapTitle = nullptr;
}

void GameLayer::updateReloadBubble(float dt) {
    if (m_shootBubble) m_shootBubble->update(dt);
    if (m_nextBubble) m_nextBubble->update(dt);
}

void GameLayer::setBubbleToShootPosition() {
    if (m_shootBubble) m_shootBubble->setBubbleToStaticPosition();
}
