#pragma once
// What the player sees of a win: the "finish" banner, the rainbow sweep, and
// the moves left over flying up as bonus bubbles that burst for points. It
// only shows; the level's flow says when each part starts.
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Types.h"

namespace gb {
class Node;
class Sprite;
}  // namespace gb

class bubble;

class WinShow {
  public:
    // `scorePoints` credits a burst bonus bubble's points where it burst.
    WinShow(gb::Node* layer, std::function<void(int points, gb::Vec2 at)> scorePoints);

    // The banner grows in; `onShown` runs once it has been seen.
    void showFinishBanner(std::function<void()> onShown);
    // The rainbow sweeps across; the banner goes with it.
    void sweepRainbow();

    // A bubble of the cannon becomes a bonus bubble.
    void addBonusShot(std::unique_ptr<bubble> b);
    // The moves beyond the two in the cannon become bonus bubbles too.
    void addBonusForMoves(int movesLeft);
    // Throws the bonus bubbles up and sets when each bursts.
    void launchBonus();
    // Moves the bonus bubbles on and bursts those whose time has come; true
    // once none is left.
    bool updateBonus(float dt);
    // Takes the bonus bubbles away unburst (a level that is left).
    void dropBonus();
    const std::vector<std::unique_ptr<bubble>>& bonusBubbles() const { return m_bonusBubbles; }

  private:
    gb::Node* m_layer;
    std::function<void(int, gb::Vec2)> m_scorePoints;
    // The bonus bubbles; each is owned here until it bursts.
    std::vector<std::unique_ptr<bubble>> m_bonusBubbles;
    gb::Sprite* m_finishBanner = nullptr;
};
