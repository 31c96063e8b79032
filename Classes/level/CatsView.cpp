/*
 * Moves each cat from the hanging list to the saved list when its key is freed, and sends an icon
 * to the counter for it. The lists change at once, but the saved number waits for the icon to
 * arrive, so it lags behind them. attach must come first, because cats, icons and the sound timer
 * use the layer. followBubbles works on the hanging cats alone, cheer and flyAll on the saved
 * ones.
 */
#include "level/CatsView.h"

#include <cstdio>

#include "level/BubbleEffects.h"
#include "level/BubbleSprites.h"
#include "level/LittleCat.h"
#include "level/NodeTags.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/UITextWidget.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kSaveSoundLockSeconds = 3.f;

// The n-th cat of a level hangs behind the bubbles of the rows it shares.
int catZOrder(int catCount) {
    // Integer division groups the counts in fours: 1 to 3 give -1, 4 to 7 give -2 (4 / 4 - 1 is
    // 0), 16 to 19 give -5, and from 20 on it is -1 again.
    switch (catCount / 4 - 1) {
        case 0:
            return -2;
        case 1:
            return -3;
        case 2:
            return -4;
        case 3:
            return -5;
        default:
            return -1;
    }
}

}  // namespace

CatsView::CatsView() = default;
CatsView::~CatsView() = default;

void CatsView::attach(gb::Node* layer, gb::Node* iconLayer, gb::Widget* root) {
    m_layer = layer;
    m_iconLayer = iconLayer;
    m_root = root;
}

gb::Widget* CatsView::widget(const char* name) const {
    return m_root ? m_root->findByName(name) : nullptr;
}

void CatsView::startLevel() {
    m_freeSpots = {{90, 120},  {160, 130}, {190, 120}, {296, 113}, {323, 117}, {314, 131},
                   {355, 107}, {382, 112}, {411, 116}, {387, 130}, {345, 126}, {360, 137}};
    m_catCount = 0;
    m_savedCount = 0;
    m_usedSpots.clear();
    m_soundLocked = false;
    m_celebrating = false;
}

void CatsView::hangCat(int key, gb::Vec2 position) {
    m_catCount += 1;
    auto cat = std::make_unique<LittleCat>();
    gb::Node* node = cat->initCat(CAT_HANGING, key, position, key + kHangingCatTagBase);
    if (node) m_layer->addChild(node, catZOrder(m_catCount));
    m_hanging.push_back(std::move(cat));
}

void CatsView::freeCatsAt(int key, float delay) {
    for (auto it = m_hanging.begin(); it != m_hanging.end();) {
        LittleCat* cat = it->get();
        if (cat->m_key != key) {
            ++it;
            continue;
        }
        gb::Sprite* icon = createFrameSprite("chongwu_big.png");
        icon->setPosition(cat->m_position);
        icon->setScale(0.5f);
        icon->setVisible(false);
        (m_iconLayer ? m_iconLayer : m_layer)->addChild(icon, 100);
        // After the delay the icon flies for 1 second while it grows and shrinks, then bumps for
        // 0.15 + 0.15 seconds, so the counter goes up 1.3 seconds after the delay ends. The
        // callback uses this view, which must outlive the action.
        icon->runAction(gb::Sequence::create(
            gb::DelayTime::create(delay), gb::Show::create(),
            gb::Spawn::create(gb::Sequence::create(gb::ScaleTo::create(0.5f, 1.f),
                                                   gb::ScaleTo::create(0.5f, 0.5f), nullptr),
                              gb::EaseIn::create(gb::MoveTo::create(1.f, m_iconTarget), 1.5f),
                              nullptr),
            gb::ScaleTo::create(0.15f, 0.8f), gb::ScaleTo::create(0.15f, 0.5f),
            gb::CallFunc::create([this] {
                updateSavedCatNum();
                playSavedSound();
                playSavedPartivle();
            }),
            gb::RemoveSelf::create(), nullptr));
        cat->playDownAction(delay, CatGround{m_freeSpots, m_usedSpots});
        // Out of the hanging list at once: the win test sees it now, the
        // counter when the icon arrives.
        m_saved.push_back(std::move(*it));
        // The moved-out slot is null by now. Erasing it gives the next cat, so the iterator is not
        // advanced here, and several cats on one key are all freed.
        it = m_hanging.erase(it);
    }
}

void CatsView::showCount() {
    auto* label = dynamic_cast<gb::UITextWidget*>(widget("BitmapLabel_saveTarget"));
    if (!label) return;
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", m_savedCount, m_catCount);
    label->setText(text);
}

void CatsView::updateSavedCatNum() {
    m_savedCount += 1;
    showCount();
}

void CatsView::playSavedSound() {
    // Icons that arrive within 3 seconds of a sound stay silent, though each still counts.
    if (m_soundLocked) return;
    m_soundLocked = true;
    playGameEffect("res/music/ogg/collected.ogg");
    m_layer->scheduleOnce([this](float) { m_soundLocked = false; }, kSaveSoundLockSeconds,
                          "setCanPlaySaveSound");
}

void CatsView::playSavedPartivle() {
    gb::Widget* icon = widget("Image_yinjiudechongwu");
    if (!icon) return;
    if (gb::Node* sparkle = createParticleEffect("res/effect_skill/huojian/huojian02.plist")) {
        sparkle->setAnchorPoint(gb::Vec2{0.f, 0.f});
        sparkle->setPosition(0.f, 0.f);
        icon->addChild(sparkle);
    }
}

void CatsView::followBubbles(float dt, const BubbleAt& bubbleAt) {
    for (const auto& cat : m_hanging) {
        gb::Vec2 at;
        // With no bubble found, the cat keeps its last position and skips its update for this
        // frame.
        if (!bubbleAt(cat->m_key, at)) continue;
        cat->m_position = at;
        cat->update(dt);
    }
}

void CatsView::cheer(bool highCombo) {
    // celebrate holds until startLevel, so the end of a combo does not stop the cheering after a
    // win. m_high is compared so that only cats in the other state are told to change.
    const bool high = m_celebrating || highCombo;
    for (const auto& cat : m_saved) {
        if (high && !cat->m_high)
            cat->beHigh();
        else if (!high && cat->m_high)
            cat->stopHigh();
    }
}

void CatsView::flyAll() {
    for (const auto& cat : m_saved) cat->playFly();
}
