// The little cats of a level: freeing them, their icons flying to the rescue
// counter, and what the freed ones do on the ground.
#include <algorithm>
#include <cstdio>

#include "level/BubbleEffects.h"
#include "level/BubbleSprites.h"
#include "level/GameLayer.h"
#include "level/LittleCat.h"
#include "level/bubble.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/UITextWidget.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kSaveSoundLockSeconds = 3.f;

}  // namespace

void GameLayer::removeCatByMapKey(int key, float delay) {
    for (auto it = m_hangingCats.begin(); it != m_hangingCats.end();) {
        LittleCat* cat = it->get();
        if (cat->m_key != key) {
            ++it;
            continue;
        }
        gb::Sprite* icon = createFrameSprite("chongwu_big.png");
        icon->setPosition(cat->m_position);
        icon->setScale(0.5f);
        icon->setVisible(false);
        (m_uiLayer ? m_uiLayer : this)->addChild(icon, 100);
        icon->runAction(gb::Sequence::create(
            gb::DelayTime::create(delay), gb::Show::create(),
            gb::Spawn::create(gb::Sequence::create(gb::ScaleTo::create(0.5f, 1.f),
                                                   gb::ScaleTo::create(0.5f, 0.5f), nullptr),
                              gb::EaseIn::create(gb::MoveTo::create(1.f, m_savedCatTarget), 1.5f),
                              nullptr),
            gb::ScaleTo::create(0.15f, 0.8f), gb::ScaleTo::create(0.15f, 0.5f),
            gb::CallFunc::create([this] {
                updateSavedCatNum();
                playSavedSound();
                playSavedPartivle();
            }),
            gb::RemoveSelf::create(), nullptr));
        cat->playDownAction(delay, CatGround{m_catSpots, m_usedCatSpots});
        // Out of the hanging list at once: the win test sees it now, the
        // counter when the icon arrives.
        m_savedCats.push_back(std::move(*it));
        it = m_hangingCats.erase(it);
    }
}

void GameLayer::showSavedCats() {
    auto* label = dynamic_cast<gb::UITextWidget*>(findWidget("BitmapLabel_saveTarget"));
    if (!label) return;
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", m_savedCatCount, m_catCount);
    label->setText(text);
}

void GameLayer::updateSavedCatNum() {
    m_savedCatCount += 1;
    showSavedCats();
}

void GameLayer::playSavedSound() {
    if (m_saveSoundLock) return;
    m_saveSoundLock = true;
    playGameEffect("res/music/ogg/collected.ogg");
    scheduleOnce([this](float) { m_saveSoundLock = false; }, kSaveSoundLockSeconds,
                 "setCanPlaySaveSound");
}

void GameLayer::playSavedPartivle() {
    gb::Widget* icon = findWidget("Image_yinjiudechongwu");
    if (!icon) return;
    if (gb::Node* sparkle = createParticleEffect("res/effect_skill/huojian/huojian02.plist")) {
        sparkle->setAnchorPoint(gb::Vec2{0.f, 0.f});
        sparkle->setPosition(0.f, 0.f);
        icon->addChild(sparkle);
    }
}

void GameLayer::updateLittleCats(float dt) {
    for (const auto& cat : m_hangingCats) {
        const BubbleCell* cell = m_board.cell(cat->m_key);
        if (!cell || cell->state <= 0) continue;
        cat->m_position = cell->m_position;
        cat->update(dt);
    }
    advanceWinOnceCatsFreed();
    // From the final drop on, the freed cats celebrate the win.
    if (gameStep() == GameStep::DropWait || gameStep() == GameStep::Bonus) m_catsCelebrate = true;
    updateSaveCats(dt);
}

void GameLayer::updateSaveCats(float) {
    const bool high = m_catsCelebrate || m_comboCount >= 5;
    for (const auto& cat : m_savedCats) {
        if (high && !cat->m_high)
            cat->beHigh();
        else if (!high && cat->m_high)
            cat->stopHigh();
    }
}

void GameLayer::littleCatAction(int kind) {
    if (kind != 1) return;
    for (const auto& cat : m_savedCats) cat->playFly();
}
