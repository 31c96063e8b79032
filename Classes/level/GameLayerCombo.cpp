// Turns in a row that burst bubbles: the banner, its bonus, the praise and the
// screen effects of long combos.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "level/BubbleEffects.h"
#include "level/BubbleSprites.h"
#include "profile/GameConfig.h"
#include "level/GameLayer.h"
#include "profile/GlobalData.h"
#include "common/Navigator.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelAtlas.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"

namespace {

// The guide shown once, the first time a combo runs past 8.
constexpr int kLongComboGuide = 74;

float bannerScale(int combo) {
    if (combo <= 3) return 1.1f;
    if (combo <= 5) return 1.2f;
    if (combo <= 8) return 1.3f;
    if (combo <= 10) return 1.4f;
    return 1.5f;
}

// The layer keeps these until the combo ends, so they must not remove
// themselves; the effect files carry no position of their own.
gb::Node* addEffect(gb::Node* layer, const char* plist, gb::Vec2 position) {
    gb::ParticleSystem* effect = gb::ParticleSystem::create(plist);
    if (!effect) return nullptr;
    effect->setAutoRemoveOnFinish(false);
    effect->setPosition(position);
    layer->addChild(effect);
    return effect;
}

void removeEffect(gb::Node*& effect) {
    if (effect) effect->removeFromParentAndCleanup(true);
    effect = nullptr;
}

}  // namespace

void GameLayer::showCombo(int) {
    if (m_comboCount > 0) {
        char sound[48];
        std::snprintf(sound, sizeof sound, "res/music/ogg/PopCombo%d.ogg",
                      std::min(m_comboCount, 5));
        playGameEffect(sound);
    }
    if (m_comboCount > 1) {
        const gb::Size win = gb::Director::getInstance()->getWinSize();
        gb::Sprite* banner = createFrameSprite("combo.png");
        banner->setPosition(win.width * 0.5f, win.height * 0.5f + 85.f);
        addChild(banner, 10086);
        banner->runAction(gb::Sequence::create(
            gb::ScaleTo::create(0.2f, bannerScale(m_comboCount)), gb::ScaleTo::create(0.2f, 0.8f),
            gb::DelayTime::create(0.5f), gb::ScaleTo::create(0.125f, 0.f), gb::RemoveSelf::create(),
            nullptr));
        const gb::Size size = banner->getContentSize();

        char text[24];
        std::snprintf(text, sizeof text, "%d", m_comboCount - 1);
        gb::LabelAtlas* number = gb::LabelAtlas::create(text, "combo_number.png", 78, 100, '0');
        number->setPosition((size.width - number->getContentSize().width) / 2,
                            -size.height - number->getBoundingBox().size.height / 2 - 20.f);
        banner->addChild(number);

        runAction(gb::Sequence::create(gb::DelayTime::create(0.5f),
                                       gb::CallFunc::create([this] { playComboSound(); }),
                                       nullptr));
        if (gb::ParticleSystem* stars = gb::ParticleSystem::create("res/combo_star.plist")) {
            stars->setPosition(banner->getPositionX(), banner->getPositionY() - 90.f);
            stars->setAutoRemoveOnFinish(true);
            stars->setEmissionRate(166.f);
            addChild(stars);
        }

        // The bonus is the turn's own points, not multiplied by the suit.
        const int bonus = m_turnScore * std::min(m_comboCount - 1, 5);
        std::snprintf(text, sizeof text, "/%d", bonus);
        if (bonus > 0) {
            gb::LabelAtlas* label =
                gb::LabelAtlas::create(text, "font_score_yellow.png", 30, 40, '/');
            label->setPosition((size.width - label->getContentSize().width) / 2,
                               -3.f * size.height - 20.f);
            banner->addChild(label);
        }
        m_score += bonus;
    }
    if (m_comboCount < 4)
        removeComboEffect();
    else
        addComboEffect();
    m_turnScore = 0;
}

void GameLayer::playComboSound() {
    static const char* const kPraise[4] = {
        "res/music/ogg/EN03_Wow Echo UP.ogg", "res/music/ogg/EN03_Great Echo UP.ogg",
        "res/music/ogg/EN03_Perfect Echo UP.ogg", "res/music/ogg/EN03_Wonderful Echo UP.ogg"};
    int k = static_cast<int>(lrand48() % 4);
    while (k == m_lastPraise) k = static_cast<int>(lrand48() % 4);
    m_lastPraise = k;
    playGameEffect(kPraise[k]);
}

void GameLayer::addComboEffect() {
    const gb::Size win = gb::Director::getInstance()->getWinSize();
    const gb::Vec2 centre{win.width * 0.5f, win.height * 0.5f};
    if (!m_comboGlow)
        m_comboGlow = addEffect(this, "res/effect_minssion/COMBO02/combo02.plist", centre);
    if (m_comboCount > 5 && !m_comboSideLeft && !m_comboSideRight) {
        m_comboSideLeft = addEffect(this, "res/effect_minssion/COMBO/combo.plist", {0.f, centre.y});
        m_comboSideRight =
            addEffect(this, "res/effect_minssion/COMBO/combo.plist", {win.width, centre.y});
    }
    if (m_comboCount > 8) {
        if (m_comboBackground && m_comboBackground->getOpacity() == 0)
            m_comboBackground->runAction(gb::FadeIn::create(0.5f));
        GlobalData& profile = GlobalData::getSingleton();
        if (!profile.isGuideShown(kLongComboGuide)) {
            Navigator* nav = Navigator::active();
            GameConfig* config = GameConfig::getInst();
            if (nav && config) nav->openGuide(config->getALevelTutorialData(kLongComboGuide));
            profile.setGuideShown(kLongComboGuide);
        }
    }
    if (m_comboCount > 10 && !m_comboCrown)
        // Where the banner shows.
        m_comboCrown =
            addEffect(this, "res/effect_minssion/xxx/xxx.plist", centre + gb::Vec2{0.f, 85.f});
}

void GameLayer::removeComboEffect() {
    removeEffect(m_comboGlow);
    if (m_comboSideLeft && m_comboSideRight) {
        removeEffect(m_comboSideLeft);
        removeEffect(m_comboSideRight);
    }
    if (m_comboBackground && m_comboBackground->getOpacity() == 255)
        m_comboBackground->runAction(gb::FadeOut::create(0.5f));
    removeEffect(m_comboCrown);
}
