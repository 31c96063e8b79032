#pragma once
// The cannon's bubble and the one waiting beside it. Both hang on springs
// from the wall body, so moving one to the other spot is a change of its
// home. The queue makes, moves and drops them; what the board holds (the
// colours to draw from) and the wall body it asks of its owner.
#include <functional>
#include <memory>

#include "level/ShotColourDraw.h"
#include "engine/base/Types.h"

class b2Body;
class bubble;
namespace gb {
class Node;
}  // namespace gb

struct CannonHooks {
    // A colour drawn from the board for a new queue bubble.
    std::function<int()> drawColour;
    // The body the queue bubbles' springs hang from.
    std::function<b2Body*()> wallBody;
};

class CannonQueue {
  public:
    static constexpr gb::Vec2 kGunSpot{240.f, 105.f};
    static constexpr gb::Vec2 kNextSpot{125.f, 105.f};

    // `layer` takes the bubbles' sprites.
    void attach(gb::Node* layer, CannonHooks hooks);

    bubble* gun() const { return m_gun.get(); }
    bubble* next() const { return m_next.get(); }
    // The gun bubble's code; 0 with the cannon empty.
    int gunCode() const;
    ShotColourDraw& colourDraw() { return m_colours; }

    // A bubble at `spot` with its sprite, sensor body and spring (none of
    // these for code 0).
    std::unique_ptr<bubble> makeBubble(int code, gb::Vec2 spot) const;
    // Fills the cannon from the next bubble or, with more than one move left,
    // with a new one (the level's forced first bubble once). False when the
    // cannon was left as it was.
    bool reload(int movesLeft, int forcedFirst);
    // A new next bubble (the level's forced second bubble once) when there is
    // none and more than one move is left.
    void loadNext(int movesLeft, int forcedSecond);
    // A new gun bubble of `code` in place of the old one, which is dropped.
    void replaceGun(int code);
    // The gun bubble can be swapped away: a bubble of code 8 or below.
    bool canSwapGun() const;
    // The two exchange places; false when there is no next bubble.
    bool swapBubbles();
    // Takes a bubble out of the queue for the caller to own.
    std::unique_ptr<bubble> releaseGun();
    std::unique_ptr<bubble> releaseNext();
    // Drops both bubbles, the next one first (sprite, body and spring go with them).
    void dropBubbles();
    void dropGun();
    // A new level: the forced bubbles are due again.
    void resetForLevel();
    void setBubblesVisible(bool visible);
    void updateBubbles(float dt);
    // The gun bubble is drawn at its home again.
    void gunToHome();
    // The swap hint goes away, if one is shown.
    void removeSwapHint();

  private:
    int forcedOrDrawn(bool& forcedUsed, int forcedCode);

    gb::Node* m_layer = nullptr;
    CannonHooks m_hooks;
    std::unique_ptr<bubble> m_gun;
    std::unique_ptr<bubble> m_next;
    ShotColourDraw m_colours;
    bool m_firstForcedUsed = false;
    bool m_secondForcedUsed = false;
    gb::Node* m_swapHint = nullptr;
};
