/*
 * Plays the win sequence on the layer: banner, rainbow, then bonus bubbles that fly and burst.
 * Bubbles enter m_bonusBubbles through addBonusShot and addBonusForMoves; launchBonus then throws
 * the whole list and gives each its burst time, so it belongs after the last add and before the
 * first updateBonus. updateBonus is called repeatedly with the elapsed time and erases bubbles as
 * they burst, until it returns true.
 */
#include "level/WinShow.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "common/VisibleRect.h"
#include "level/BubbleEffects.h"
#include "level/BubbleSprites.h"
#include "level/NodeTags.h"
#include "level/bubble.h"
#include "engine/actions/Actions.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr int kBonusPoints = 500;
// Sweep, hold and fade of the rainbow, 2 seconds together. These repeat the durations in
// sweepRainbow and have to change with them, or the banner goes at another moment than the
// rainbow.
constexpr float kRainbowShowing = 0.25f + 1.5f + 0.25f;

float randomFraction() {
    return static_cast<float>(lrand48()) / 2147483648.f;
}

}  // namespace

WinShow::WinShow(gb::Node* layer, std::function<void(int, gb::Vec2)> scorePoints)
    : m_layer(layer), m_scorePoints(std::move(scorePoints)) {}

void WinShow::showFinishBanner(std::function<void()> onShown) {
    m_finishBanner = createFrameSprite("finish.png");
    m_finishBanner->setPosition(VisibleRect::center());
    m_finishBanner->setScale(0.1f);
    m_finishBanner->setVisible(false);
    m_layer->addChild(m_finishBanner, 100);
    // Two sequences run side by side and share the 0.3 second wait. This one fades the banner in
    // and calls onShown after 1.2 seconds; the other grows it and plays the sound at 0.7 seconds.
    m_finishBanner->runAction(gb::Sequence::create(
        gb::DelayTime::create(0.3f), gb::Show::create(), gb::FadeIn::create(0.4f),
        gb::DelayTime::create(0.5f), gb::CallFunc::create(std::move(onShown)), nullptr));
    m_finishBanner->runAction(gb::Sequence::create(
        gb::DelayTime::create(0.3f), gb::ScaleTo::create(0.4f, 1.f),
        gb::CallFunc::create([] { playGameEffect("res/music/ogg/Finish2_Echo.ogg"); }),
        gb::DelayTime::create(0.5f), nullptr));
}

void WinShow::sweepRainbow() {
    gb::ProgressTimer* rainbow = gb::ProgressTimer::create(createFrameSprite("rainbow.png"));
    rainbow->setType(gb::ProgressTimer::Bar);
    rainbow->setMidpoint(gb::Vec2{0.f, 0.f});
    rainbow->setBarChangeRate(gb::Vec2{1.f, 0.f});
    rainbow->setPosition(VisibleRect::center());
    rainbow->setPercentage(0.f);
    m_layer->addChild(rainbow, 10);
    rainbow->runAction(gb::Sequence::create(
        gb::ProgressTo::create(0.25f, 100.f),
        gb::CallFunc::create([] { playGameEffect("res/music/ogg/Last_Pang.ogg"); }),
        gb::DelayTime::create(1.5f), gb::FadeOut::create(0.25f), gb::RemoveSelf::create(),
        nullptr));
    if (!m_finishBanner) return;
    // The pointer is cleared before RemoveSelf, so m_finishBanner does not outlast the node.
    m_finishBanner->runAction(
        gb::Sequence::create(gb::DelayTime::create(kRainbowShowing),
                             gb::CallFunc::create([this] { m_finishBanner = nullptr; }),
                             gb::RemoveSelf::create(), nullptr));
}

void WinShow::addBonusShot(std::unique_ptr<bubble> b) {
    // Set before the body is rebuilt: addB2Body reads the phase to choose radius, bounce and
    // damping.
    b->m_phase = BubblePhase::Bonus;
    b->removeB2Joint();
    b->addB2Body(false);
    if (b->m_sprite) b->m_sprite->setLocalZOrder(2);
    m_bonusBubbles.push_back(std::move(b));
}

void WinShow::addBonusForMoves(int movesLeft) {
    // Ten moves left give i from 0 to 7, eight bubbles; two or fewer give none.
    for (int i = 0; i <= movesLeft - 3; ++i) {
        auto b = std::make_unique<bubble>();
        b->m_mapKey = i;
        b->m_phase = BubblePhase::Bonus;
        b->state = i % 7 + 1;
        b->m_staticPosition = gb::Vec2{240.f + bubble::randomUnit() * 20.f, 200.f};
        b->m_position = b->m_staticPosition;
        b->setFilterTypeByState();
        gb::Sprite* sprite = createBubbleSprite(b->state);
        m_layer->addChild(sprite, 2);
        b->addSprite(sprite);
        b->addB2Body(false);
        b->update(0.f);
        m_bonusBubbles.push_back(std::move(b));
    }
}

void WinShow::launchBonus() {
    for (auto& b : m_bonusBubbles) {
        b2Body* body = b->m_body;
        if (!body) continue;
        body->SetAngularVelocity(0.f);
        body->SetLinearVelocity(b2Vec2(0.f, 0.f));
        if (body->GetType() != b2_dynamicBody) continue;
        // Sideways the impulse lies between -30 and 30, upwards between 60 and 80, so a throw
        // always starts upwards.
        const float u = bubble::randomUnit();
        const float v = randomFraction();
        body->ApplyLinearImpulse(b2Vec2(u * 30.f, v * 20.f + 60.f), body->GetWorldCenter(), true);
    }
    const size_t n = m_bonusBubbles.size();
    // Spreads the sounding tag over the list: twelve bubbles give a step of 3 and four tagged,
    // three give a step of 1 and all tagged.
    const size_t every = std::max<size_t>(1, n / 4);
    for (size_t i = 0; i < n; ++i) {
        bubble* b = m_bonusBubbles[i].get();
        b->m_bonusBurstTime = static_cast<float>(lrand48() % 75) * 0.01f + 0.75f;
        b->m_bonusElapsed = 0.f;
        if (i % every == 0 && b->m_sprite) b->m_sprite->setTag(kSoundingBonusTag);
    }
}

bool WinShow::updateBonus(float dt) {
    for (auto it = m_bonusBubbles.begin(); it != m_bonusBubbles.end();) {
        bubble* b = it->get();
        b->update(dt);
        b->m_bonusElapsed += dt;
        if (b->m_bonusElapsed < b->m_bonusBurstTime) {
            ++it;
            continue;
        }
        b->playEraseAnim(0.f, true);
        m_scorePoints(kBonusPoints, b->m_position);
        if (b->m_sprite)
            addEffectAt(m_layer, createParticleEffect("res/effect_bubble/yanhua/yanhua.plist"),
                        b->m_sprite->getPosition(), 10000);
        b->m_sprite = nullptr;  // its burst animation removes it
        b->removeB2Body();
        it = m_bonusBubbles.erase(it);
    }
    return m_bonusBubbles.empty();
}

void WinShow::dropBonus() {
    for (auto& b : m_bonusBubbles) {
        // Clearing the list deletes the bubbles, and the bubble destructor has no code to remove
        // body or sprite, so both go first.
        b->removeB2Body();
        b->removeSprite();
    }
    m_bonusBubbles.clear();
}
