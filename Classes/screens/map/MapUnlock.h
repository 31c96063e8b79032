#pragma once
// After the newest level was won the arrow walks the dots to the next level,
// which unlocks and opens by itself; a level that brings a new prop first
// shows the new-prop popup and flies the prop's picture onto it.
#include <vector>

#include "profile/TutorialData.h"

struct MapState;
class MapLevels;
namespace gb {
class Widget;
}

class MapUnlock {
  public:
    MapUnlock(MapState& state, MapLevels& levels) : m_state(state), m_levels(levels) {}

    // The walk to the level numbered `levelNumber`.
    void walkArrowTo(int levelNumber);
    // Each step of the walk: a dot, then the unlock, then the level opens.
    void stepWalk(float dt);
    void resetWalkClock() { m_stepTime = 0.0f; }
    // The new-prop popup of the newest level, once: at the end of the unlock
    // walk, which then opens the newest level, and whenever the map is built,
    // so that an announcement missed by leaving early still comes (then only a
    // level asked for opens after it).
    void offerNewProp(bool thenOpenNewest = true);
    // The new-prop popup closed: the prop's picture flies, then the level opens.
    void afterNewPropPopup();

  private:
    void burstOpen(gb::Widget* button);
    void openPendingNewProp();
    void flyNewProp(int kind, bool thenOpenLevel);

    MapState& m_state;
    MapLevels& m_levels;
    std::vector<gb::Widget*> m_stepDots;  // in the scroll view's tree
    bool m_stepPhase = false;
    float m_stepTime = 0.0f;
    TutorialData m_pendingGuide;
    int m_pendingSpriteKind = 0;
    bool m_openNewestAfter = true;
};
