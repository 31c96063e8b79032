#include "level/BubbleEffects.h"

#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/particles/ParticleSystem.h"
#include "common/wmGameSound.h"

void playGameEffect(const char* file) {
    // The player's sound-effects switch lives in wmGameSound.
    wmGameSound::getInst()->playEffect(file);
}

gb::Node* createHitEffect() {
    // The level loads "res/effect_bubble/Hit/Hit.ExportJson" before play; the
    // engine logs when it is not there.
    gb::Armature* hit = gb::Armature::create("Hit");
    if (!hit) return nullptr;
    hit->getAnimation()->play("Hit");
    hit->runAction(
        gb::Sequence::create(gb::DelayTime::create(0.6f), gb::RemoveSelf::create(), nullptr));
    return hit;
}

gb::Node* createParticleEffect(const char* plistFile) {
    // A system made from a file removes itself once it has played out.
    return gb::ParticleSystem::create(plistFile);
}

void addEffectAt(gb::Node* parent, gb::Node* effect, gb::Vec2 position, int z) {
    if (!parent || !effect) return;
    effect->setPosition(position);
    parent->addChild(effect, z);
}
