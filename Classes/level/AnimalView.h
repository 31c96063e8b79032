#pragma once
// The player's animal beside the cannon: its skeleton, in the suit it wears,
// and the movements it plays; after a toss or a cheer it settles by itself.
#include <functional>
#include <string>

#include "engine/base/Types.h"

namespace gb {
class Armature;
class Node;
}  // namespace gb

class AnimalView {
  public:
    // `highSpirits` tells whether the animal settles into "high" rather than
    // "idle" (a long combo).
    AnimalView(gb::Node* level, std::function<bool()> highSpirits);

    // The selected animal, replacing one already there, below the cannon at
    // `gun` (the HUD's slide-in lifts it into place).
    void loadNextToCannon(gb::Vec2 gun);
    // Plays a movement, in the worn suit's version when it has one.
    void playMovement(const std::string& movement);
    // A toss plays and has not finished.
    bool isTossing() const { return m_isTossing; }

  private:
    gb::Armature* armature() const;

    gb::Node* m_level;
    std::function<bool()> m_highSpirits;
    bool m_isTossing = false;
};
