/*
 * Shows a combo in two ways: sound, banner and praise play once and are gone, while the screen
 * effects are kept in members and build up as the combo grows. A kept effect is added only while
 * its pointer is null, so addEffects can be called again in the same combo; removeEffects clears
 * the pointers for the next one. The background picture stays on the layer throughout, and its
 * opacity tells whether it is hidden (0) or fully shown (255). attach must run before a banner or
 * an effect is shown.
 */
#include "level/ComboView.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "level/BubbleEffects.h"
#include "level/BubbleSprites.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelAtlas.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"

namespace {

// The layer keeps these until the combo ends, so they must not remove
// themselves; the effect files carry no position of their own.
gb::Node* addComboParticles(gb::Node* layer, const char* plist, gb::Vec2 position) {
    gb::ParticleSystem* effect = gb::ParticleSystem::create(plist);
    if (!effect) return nullptr;
    effect->setAutoRemoveOnFinish(false);
    effect->setPosition(position);
    layer->addChild(effect);
    return effect;
}

// Takes the pointer by reference so that the caller's member becomes null and the effect can be
// added again.
void removeComboParticles(gb::Node*& effect) {
    if (effect) effect->removeFromParentAndCleanup(true);
    effect = nullptr;
}

}  // namespace

int ComboView::bonusFor(int combo, int turnScore) {
    // A combo of 3 with 100 points gives 200. From a combo of 6 on the factor stays at 5, so 100
    // points give 500; a combo of 1 gives 0.
    return turnScore * std::min(combo - 1, 5);
}

float ComboView::bannerScale(int combo) {
    if (combo <= 3) return 1.1f;
    if (combo <= 5) return 1.2f;
    if (combo <= 8) return 1.3f;
    if (combo <= 10) return 1.4f;
    return 1.5f;
}

void ComboView::attach(gb::Node* layer, gb::Sprite* background) {
    m_layer = layer;
    m_background = background;
    if (m_background) {
        m_background->setOpacity(0);
        m_layer->addChild(m_background, -60);
    }
}

void ComboView::playPopSound(int combo) {
    char sound[48];
    // The number stops at 5, so a combo of 7 plays PopCombo5.
    std::snprintf(sound, sizeof sound, "res/music/ogg/PopCombo%d.ogg", std::min(combo, 5));
    playGameEffect(sound);
}

void ComboView::showBanner(int combo, int bonus) {
    const gb::Size win = gb::Director::getInstance()->getWinSize();
    gb::Sprite* banner = createFrameSprite("combo.png");
    banner->setPosition(win.width * 0.5f, win.height * 0.5f + 85.f);
    m_layer->addChild(banner, 10086);
    // The banner lives for 1.025 seconds (0.2 + 0.2 + 0.5 + 0.125) and takes the number and bonus
    // labels with it, as they are its children.
    banner->runAction(
        gb::Sequence::create(gb::ScaleTo::create(0.2f, bannerScale(combo)),
                             gb::ScaleTo::create(0.2f, 0.8f), gb::DelayTime::create(0.5f),
                             gb::ScaleTo::create(0.125f, 0.f), gb::RemoveSelf::create(), nullptr));
    const gb::Size size = banner->getContentSize();

    char text[24];
    // One less than the combo is shown: a combo of 2 reads 1.
    std::snprintf(text, sizeof text, "%d", combo - 1);
    gb::LabelAtlas* number = gb::LabelAtlas::create(text, "combo_number.png", 78, 100, '0');
    number->setPosition((size.width - number->getContentSize().width) / 2,
                        -size.height - number->getBoundingBox().size.height / 2 - 20.f);
    banner->addChild(number);

    m_layer->runAction(gb::Sequence::create(
        gb::DelayTime::create(0.5f), gb::CallFunc::create([this] { playPraise(); }), nullptr));
    if (gb::ParticleSystem* stars = gb::ParticleSystem::create("res/combo_star.plist")) {
        stars->setPosition(banner->getPositionX(), banner->getPositionY() - 90.f);
        stars->setAutoRemoveOnFinish(true);
        stars->setEmissionRate(166.f);
        m_layer->addChild(stars);
    }

    // The slash is the character just before '0' and the first one of this atlas, so it draws the
    // picture's first glyph and the digits use those after it.
    std::snprintf(text, sizeof text, "/%d", bonus);
    if (bonus > 0) {
        gb::LabelAtlas* label = gb::LabelAtlas::create(text, "font_score_yellow.png", 30, 40, '/');
        label->setPosition((size.width - label->getContentSize().width) / 2,
                           -3.f * size.height - 20.f);
        banner->addChild(label);
    }
}

void ComboView::playPraise() {
    static const char* const kPraise[4] = {
        "res/music/ogg/EN03_Wow Echo UP.ogg", "res/music/ogg/EN03_Great Echo UP.ogg",
        "res/music/ogg/EN03_Perfect Echo UP.ogg", "res/music/ogg/EN03_Wonderful Echo UP.ogg"};
    // Draws 0 to 3, and again while the result equals the last one. As the memory starts at 0, the
    // first praise of a level is one of 1 to 3.
    int k = static_cast<int>(lrand48() % 4);
    while (k == m_lastPraise) k = static_cast<int>(lrand48() % 4);
    m_lastPraise = k;
    playGameEffect(kPraise[k]);
}

void ComboView::addEffects(int combo, const std::function<void()>& pastEight) {
    const gb::Size win = gb::Director::getInstance()->getWinSize();
    const gb::Vec2 centre{win.width * 0.5f, win.height * 0.5f};
    if (!m_glow)
        m_glow = addComboParticles(m_layer, "res/effect_minssion/COMBO02/combo02.plist", centre);
    if (combo > 5 && !m_sideLeft && !m_sideRight) {
        m_sideLeft =
            addComboParticles(m_layer, "res/effect_minssion/COMBO/combo.plist", {0.f, centre.y});
        m_sideRight = addComboParticles(m_layer, "res/effect_minssion/COMBO/combo.plist",
                                        {win.width, centre.y});
    }
    if (combo > 8) {
        // The fade starts only from fully hidden, so a call during or after it starts no second
        // one. pastEight, however, runs on every call with a combo above 8.
        if (m_background && m_background->getOpacity() == 0)
            m_background->runAction(gb::FadeIn::create(0.5f));
        if (pastEight) pastEight();
    }
    if (combo > 10 && !m_crown)
        // Where the banner shows.
        m_crown = addComboParticles(m_layer, "res/effect_minssion/xxx/xxx.plist",
                                    centre + gb::Vec2{0.f, 85.f});
}

void ComboView::removeEffects() {
    removeComboParticles(m_glow);
    if (m_sideLeft && m_sideRight) {
        removeComboParticles(m_sideLeft);
        removeComboParticles(m_sideRight);
    }
    if (m_background && m_background->getOpacity() == 255)
        m_background->runAction(gb::FadeOut::create(0.5f));
    removeComboParticles(m_crown);
}
