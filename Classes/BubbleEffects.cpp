/*
 * Passes sound files to the shared audio engine and places effect nodes under a parent.
 */
#include "BubbleEffects.h"

#include "engine/audio/AudioEngine.h"
#include "engine/scene/Node.h"

void playGameEffect(const char* file) {
    gb::AudioEngine::getInstance()->playEffect(file);
}

gb::Node* createHitEffect() {
    return nullptr;
}

gb::Node* createParticleEffect(const char* plistFile) {
    (void)plistFile;
    return nullptr;
}

void addEffectAt(gb::Node* parent, gb::Node* effect, gb::Vec2 position, int z) {
    // Null is accepted for either node, so a create function's result can be passed in unchecked.
    if (!parent || !effect) return;
    effect->setPosition(position);
    parent->addChild(effect, z);
}
