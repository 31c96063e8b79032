#pragma once
// A little cat: it hangs on a board bubble, jumps down to the ground when that
// bubble bursts or falls, and reacts to the play from there.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace gb {
class Armature;
class Node;
enum class MovementEventType;
}  // namespace gb

enum CAT_TYPE {
    CAT_HANGING = 1,  // starts with "idle"
    CAT_RESCUE = 2,   // starts with "rescue"
};

// Where freed cats sit: the free spots, and the ones already taken.
struct CatGround {
    std::vector<gb::Vec2>& free;
    std::vector<gb::Vec2>& used;
};

class LittleCat : public gb::Ref {
  public:
    LittleCat();
    ~LittleCat() override;

    // The cat's node, for the caller to add to the layer; null (and the cat
    // plays no movement) when the animation file is not loaded.
    gb::Node* initCat(CAT_TYPE type, int key, gb::Vec2 position, int tag);
    // Fidgets now and then and stays where its bubble is drawn.
    virtual void update(float dt);
    void removeCat();

    // A ground spot: a free one at random, taken from the free list; with none
    // free, a taken one shifted a little to one side.
    gb::Vec2 getDownPoint(CatGround ground);
    // The jump off the bubble and the drop to a ground spot, after `delay`.
    void playDownAction(float delay, CatGround ground);
    // Reactions of a landed cat; a cat still on its way does nothing.
    void playFly();
    void beHigh();
    void stopHigh();

    void playRes();
    void playSound();
    void playAnimEnd();
    void playArmatureAnimEnd(gb::Armature* armature, gb::MovementEventType type,
                             const std::string& movement);

    static constexpr float kShiftOnTakenSpot = 14.f;

    int m_key = -1;
    float m_idleTimer = 0.f;
    gb::Armature* m_armature = nullptr;  // retained while the cat has it
    gb::Vec2 m_position;
    bool m_landed = false;
    bool m_high = false;

  private:
    void play(const char* movement);
};
