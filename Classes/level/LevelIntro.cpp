/*
 * Moves the level's HUD off screen and back, and plays the "ready" and "go" signs, with timed
 * engine actions. rememberHomes must run first, since hideHud and slideHudIn work from the
 * positions it stored and not from where the parts stand now. The parts are kept as plain pointers
 * without a retain, so they must outlive their use here. The timed callbacks capture this object,
 * which has to live until the actions on the runner or parent have ended.
 */
#include "level/LevelIntro.h"

#include "common/VisibleRect.h"
#include "common/kbUtil.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Widget.h"
#include "level/BubbleEffects.h"
#include "level/BubbleSprites.h"
#include "profile/PropTable.h"

void LevelIntro::rememberHomes(const Parts& parts) {
    // A missing part is stored as null with a zero home, so index i means the same part in both
    // lists and the i < 4 test in hideHud picks the lanterns.
    m_nodes.clear();
    m_homes.assign(8, gb::Vec2{});
    for (int i = 0; i < 8; ++i) {
        m_nodes.push_back(parts.slides[i]);
        if (parts.slides[i]) m_homes[i] = parts.slides[i]->getPosition();
    }
    m_animalHome = parts.animalHome;
    m_topPanel = parts.topPanel;
    if (m_topPanel) m_topHome = m_topPanel->getPosition();
}

void LevelIntro::hideHud() {
    // The lanterns leave sideways, the lower parts downwards.
    const float dx[4] = {-200.f, -200.f, 200.f, 200.f};
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        gb::Node* node = m_nodes[i];
        if (!node) continue;
        // Counted from the stored home, so a second call pushes nothing further out: a first
        // lantern with home x 60 lands on -140 both times.
        const gb::Vec2 home = m_homes[i];
        node->setPosition(i < 4 ? home + gb::Vec2{dx[i], 0.f} : home - gb::Vec2{0.f, 200.f});
    }
    if (m_topPanel) m_topPanel->setPosition(m_topHome + gb::Vec2{0.f, 80.f});
    for (int kind = 0; kind < kPropKinds; ++kind) {
        if (gb::Widget* icon = m_hooks.propIcon ? m_hooks.propIcon(kind) : nullptr) {
            icon->setVisible(false);
            icon->setScale(0.1f);
        }
    }
    if (m_hooks.setCannonBubblesVisible) m_hooks.setCannonBubblesVisible(false);
}

void LevelIntro::slideHudIn(gb::Node* runner, gb::Node* animal, float seconds) {
    for (size_t i = 0; i < m_nodes.size(); ++i)
        if (m_nodes[i]) m_nodes[i]->runAction(gb::MoveTo::create(seconds, m_homes[i]));
    if (m_topPanel) m_topPanel->runAction(gb::MoveTo::create(seconds, m_topHome));
    for (int kind = 0; kind < kPropKinds; ++kind) {
        gb::Widget* icon = m_hooks.propIcon ? m_hooks.propIcon(kind) : nullptr;
        if (icon && m_hooks.propOffered && m_hooks.propOffered(kind))
            kbUtil::scacleAndRotation(icon, seconds);
    }
    if (animal) {
        animal->runAction(gb::MoveTo::create(seconds, m_animalHome));
        if (m_hooks.animalIdle) m_hooks.animalIdle();
    }
    // The wait runs on the runner beside the slides: with seconds at 0.5 the bubbles show after
    // 0.7 s.
    runner->runAction(gb::Sequence::create(gb::DelayTime::create(seconds + 0.2f),
                                           gb::CallFunc::create([this] {
                                               if (m_hooks.showCannonBubbles)
                                                   m_hooks.showCannonBubbles();
                                           }),
                                           nullptr));
}

float LevelIntro::playReady(gb::Node* parent) {
    gb::Sprite* ready = createFrameSprite("ready.png");
    ready->setPosition(VisibleRect::center());
    ready->setScale(0.1f);
    ready->setVisible(false);
    parent->addChild(ready, 10);
    ready->runAction(gb::Sequence::create(
        gb::DelayTime::create(0.3f), gb::Show::create(), gb::FadeIn::create(0.4f),
        gb::DelayTime::create(0.5f), gb::FadeOut::create(0.5f), gb::RemoveSelf::create(), nullptr));
    // Runs in parallel with the sequence above and shares its timing: fade and growth end together
    // at 0.7 s, when the sound starts, and both finish at 1.7 s as the sprite is removed.
    ready->runAction(gb::Sequence::create(
        gb::DelayTime::create(0.3f), gb::ScaleTo::create(0.4f, 1.f),
        gb::CallFunc::create([] { playGameEffect("res/music/ogg/Ready2.ogg"); }),
        gb::DelayTime::create(0.5f), gb::ScaleTo::create(0.5f, 0.8f), nullptr));
    // The sum of the delays above, 1.7 s; playReadyGo times "go" by it, so the two must change
    // together.
    return 0.3f + 0.4f + 0.5f + 0.5f;
}

void LevelIntro::playGo(gb::Node* parent) {
    playGameEffect("res/music/ogg/Go2.ogg");
    gb::Armature* go = gb::Armature::create("go");
    // The sound has started by now, and playReadyGo still reaches its hook, because its waits do
    // not depend on the armature.
    if (!go) return;
    go->setPosition(VisibleRect::center());
    parent->addChild(go, 10);
    go->getAnimation()->play("go");
    go->runAction(
        gb::Sequence::create(gb::DelayTime::create(2.1f), gb::RemoveSelf::create(), nullptr));
}

void LevelIntro::playReadyGo(gb::Node* parent) {
    const float length = playReady(parent);
    // The last wait matches the 2.1 s that playGo leaves its armature on screen, so readyGoOver
    // runs at 1.7 + 0.35 + 2.1 = 4.15 s.
    parent->runAction(
        gb::Sequence::create(gb::DelayTime::create(length), gb::DelayTime::create(0.35f),
                             gb::CallFunc::create([this, parent] { playGo(parent); }),
                             gb::DelayTime::create(2.1f), gb::CallFunc::create([this] {
                                 if (m_hooks.readyGoOver) m_hooks.readyGoOver();
                             }),
                             nullptr));
}
