#pragma once
// The few effects bubbles share: sounds, the "Hit" flash and particle bursts.
#include "engine/base/Types.h"

namespace gb {
class Node;
}

// Every bubble sound goes through the game's sound service, so switching
// sound effects off silences them.
void playGameEffect(const char* file);

// The "Hit" flash, removing itself after 0.6 s; null when it cannot be made.
gb::Node* createHitEffect();

// A self-removing particle burst; null when the file cannot be read.
gb::Node* createParticleEffect(const char* plistFile);

// Adds one effect to `parent` at `position`; tolerates a null effect.
void addEffectAt(gb::Node* parent, gb::Node* effect, gb::Vec2 position, int z = 0);
