#pragma once
// What the end of a turn does with the keys of one landed shot, for tests that
// look at what a burst leaves behind.
#include <algorithm>
#include <vector>

#include "level/GameLayer.h"

// Decides the shot at `key`, bursts what it takes (after the lead of its
// specials) and returns that lead; -1 when the shot bursts nothing.
inline float burstShotAt(GameLayer* layer, int key) {
    if (!layer->getEraseBubbles(key)) return -1.f;
    const float delay = layer->countEraseDeley(layer->m_eraseList);
    layer->doEraseBubble(delay, layer->needChnageColor(layer->m_eraseList), false);
    return delay;
}

inline std::vector<int> sorted(std::vector<int> keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}
