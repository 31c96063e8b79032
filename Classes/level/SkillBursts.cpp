/*
 * Builds short-lived sprites, armatures and particles for four bursts and times them with action
 * sequences, so no state is kept between calls. Each burst returns its hold time at once, and the
 * same value when there is no parent. Later stages such as sparks, shards and stones run as
 * callbacks inside those sequences, ahead of the node's removal, because they read its position
 * and parent. They run long after the burst has returned, so they may use only copies or what the
 * node itself gives.
 */
#include "level/SkillBursts.h"

#include <cmath>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/sprites/Sprite.h"
#include "level/BubbleEffects.h"
#include "level/BubbleSprites.h"

namespace {

// How long each burst holds the bubble's own erase sequence back.
constexpr float kRedBurst = 2.f;
constexpr float kBlueBurst = 2.f;
constexpr float kGreenBurst = 5.f;
constexpr float kYellowBurst = 5.f;
// Delay between two neighbouring flashes of the ice column: the seventh, with i = 6, starts 6 *
// 0.105 = 0.63 seconds after the first.
constexpr float kGreenStep = 0.105f;

void addParticles(gb::Node* parent, gb::Vec2 at, const char* first, const char* second, int z) {
    addEffectAt(parent, createParticleEffect(first), at, z);
    addEffectAt(parent, createParticleEffect(second), at, z);
}

// Cuts towards zero, so (12.7, -3.7) becomes (12, -3), where rounding down would give -4.
gb::Vec2 truncated(gb::Vec2 p) {
    return gb::Vec2{std::trunc(p.x), std::trunc(p.y)};
}

}  // namespace

float SkillBursts::bomb(float x, float y, gb::Node* parent, const SkillBurstArt& art) {
    if (!parent) return kRedBurst;
    gb::Sprite* blast = createFrameSprite("red_explode_01.png");
    blast->setPosition(x, y + 10.f);
    parent->addChild(blast, 1001);
    blast->runAction(
        gb::Sequence::create(framesStep(art.bombBlast), gb::RemoveSelf::create(), nullptr));
    return kRedBurst;
}

float SkillBursts::lightning(float x, float y, gb::Node* parent) {
    if (!parent) return kBlueBurst;
    gb::Armature* lightning = gb::Armature::create("Lightning");
    if (!lightning) return kBlueBurst;
    lightning->setPosition(x, y);
    parent->addChild(lightning, 1002);
    lightning->getAnimation()->play("lightning");
    // The sparks come at 1 second and the armature goes at 1.5, within the 2 seconds returned.
    // They must stay ahead of RemoveSelf, as they are added to the armature's parent.
    lightning->runAction(gb::Sequence::create(
        gb::DelayTime::create(1.f), gb::CallFuncN::create(&SkillBursts::lightningSparks),
        gb::DelayTime::create(0.5f), gb::RemoveSelf::create(), nullptr));
    return kBlueBurst;
}

// Stacks seven flashes upwards and shifts the odd ones right by one radius. With r = 20 and h = 35
// the first three stand at (x, y), (x + 20, y + 35) and (x, y + 70).
float SkillBursts::ice(float x, float y, gb::Node* parent, const SkillBurstArt& art) {
    const float r = art.radius;
    const float h = art.rowHeight;
    for (int i = 0; i < 7; ++i) iceStep(x + (i % 2 ? r : 0.f), y + i * h, parent, i, art);
    return kGreenBurst;
}

void SkillBursts::iceStep(float x, float y, gb::Node* parent, int i, const SkillBurstArt& art) {
    if (!parent) return;
    gb::Sprite* blink = createFrameSprite("green_skill_blink.png");
    blink->setPosition(x, y);
    blink->setScale(7.f);
    blink->setOpacity(0);
    parent->addChild(blink, 1002);
    blink->runAction(
        gb::Sequence::create(gb::DelayTime::create(i * kGreenStep), gb::FadeIn::create(0.05f),
                             gb::ScaleTo::create(0.15f, 0.f), gb::RemoveSelf::create(), nullptr));

    gb::Sprite* ice = createFrameSprite("green_skill_purple.png");
    ice->setPosition(x, y);
    ice->setOpacity(0);
    parent->addChild(ice, 1001);
    // The two delays cancel i out: i * 0.105 + 0.1 and (5 - i) * 0.105 + 0.5 add up to 1.125. With
    // the fade of 0.05, the pieces appear one after another but all begin to vanish at 1.175
    // seconds. For i = 6 the second delay is still 0.395; it would turn negative from i = 10.
    std::vector<gb::FiniteTimeAction*> steps = {gb::CallFunc::create(&SkillBursts::blastSound),
                                                gb::DelayTime::create(i * kGreenStep + 0.1f),
                                                gb::FadeIn::create(0.05f),
                                                gb::DelayTime::create((5 - i) * kGreenStep + 0.5f)};
    // One callback serves the whole column, so only the bottom piece carries it. It copies art,
    // because the reference may be gone when it runs.
    if (i == 0)
        steps.push_back(gb::CallFuncN::create([art](gb::Node* node) { iceShards(node, art); }));
    steps.push_back(gb::FadeOut::create(0.05f));
    steps.push_back(gb::RemoveSelf::create());
    ice->runAction(gb::Sequence::create(steps));
}

void SkillBursts::iceShards(gb::Node* node, const SkillBurstArt& art) {
    if (!node) return;
    const gb::Vec2 at = truncated(node->getPosition());
    const float r = art.radius;
    const float h = art.rowHeight;
    for (int i = 0; i < 6; ++i)
        iceShardsAt(at.x - (i % 2 ? r : 0.f), at.y + i * h, node->getParent());
    // The sound service stays quiet while effects are switched off.
    iceBreakSound();
}

void SkillBursts::blastSound() {
    playGameEffect("res/music/ogg/blast_destroy.ogg");
}

void SkillBursts::iceBreakSound() {
    playGameEffect("res/music/ogg/ice_break_0.ogg");
}

void SkillBursts::iceShardsAt(float x, float y, gb::Node* parent) {
    addParticles(parent, gb::Vec2{x, y}, "res/ice.plist", "res/fog.plist", 1003);
}

float SkillBursts::whirlwind(float x, float y, gb::Node* parent, const SkillBurstArt& art) {
    if (!parent) return kYellowBurst;
    const float r = art.radius;
    const float h = art.rowHeight;
    // The centre and its six neighbours. Around (100, 200) with r = 20 and h = 35 the neighbours
    // are at (80, 235), (120, 235), (80, 165), (120, 165), (140, 200) and (60, 200).
    const gb::Vec2 spots[7] = {{x, y},         {x - r, y + h}, {x + r, y + h}, {x - r, y - h},
                               {x + r, y - h}, {x + 2 * r, y}, {x - 2 * r, y}};
    for (int i = 0; i < 7; ++i) {
        gb::Sprite* swirl = gb::Sprite::create("res/yellow_skill_bubble.png");
        gb::Sprite* mask = gb::Sprite::create("res/yellow_skill_mask.png");
        for (gb::Sprite* s : {swirl, mask}) {
            s->setPosition(spots[i]);
            s->setOpacity(0);
            parent->addChild(s, 1001);
        }
        // Swirl and mask both end at 1.25 seconds, 0.05 + 0.45 + 0.75 against 0.75 + 0.5; change
        // one sum and the other must follow.
        swirl->runAction(
            gb::Sequence::create(gb::DelayTime::create(0.05f), gb::FadeIn::create(0.45f),
                                 gb::DelayTime::create(0.75f), gb::RemoveSelf::create(), nullptr));
        std::vector<gb::FiniteTimeAction*> steps = {gb::DelayTime::create(0.75f),
                                                    gb::FadeIn::create(0.5f)};
        if (i == 0) steps.push_back(gb::CallFuncN::create(&SkillBursts::whirlwindStones));
        steps.push_back(gb::RemoveSelf::create());
        mask->runAction(gb::Sequence::create(steps));
    }
    gb::Node* above = parent->getParent() ? parent->getParent() : parent;
    addEffectAt(above, createParticleEffect("res/wind.plist"), gb::Vec2{x, y}, 1002);
    return kYellowBurst;
}

void SkillBursts::whirlwindStones(gb::Node* node) {
    if (!node) return;
    addParticles(node->getParent(), truncated(node->getPosition()), "res/breakstone.plist",
                 "res/chimney_wind.plist", 1003);
}

void SkillBursts::lightningSparks(gb::Node* node) {
    if (!node) return;
    addParticles(node->getParent(), gb::Vec2{240.f, node->getPositionY()}, "res/patch_blue.plist",
                 "res/chimney.plist", 1003);
}
