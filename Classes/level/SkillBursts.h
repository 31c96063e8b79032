#pragma once
// The bursts of the four skill bubbles: the bomb's blast, the row's
// lightning, the column's ice and the whirlwind. Each plays on nodes of its
// own, since the bubble itself is deleted as soon as its burst has started,
// and returns how long it holds the bubble's own erase sequence back.
namespace gb {
class Animation;
class Node;
}  // namespace gb

// What the bursts need of the board they play on.
struct SkillBurstArt {
    float radius = 0.f;     // a bubble's
    float rowHeight = 0.f;  // between two rows of the board
    gb::Animation* bombBlast = nullptr;
};

class SkillBursts {
  public:
    // At (x, y) in `parent`, the layer holding the bubble sprites.
    static float bomb(float x, float y, gb::Node* parent, const SkillBurstArt& art);
    // The lightning runs along the row at height y, from x (the board's middle).
    static float lightning(float x, float y, gb::Node* parent);
    static float ice(float x, float y, gb::Node* parent, const SkillBurstArt& art);
    // One of the column's seven flashes, i from the bottom.
    static void iceStep(float x, float y, gb::Node* parent, int i, const SkillBurstArt& art);
    static float whirlwind(float x, float y, gb::Node* parent, const SkillBurstArt& art);

    // What the flashes leave when they end, at the node that ends.
    static void iceShards(gb::Node* node, const SkillBurstArt& art);
    static void iceShardsAt(float x, float y, gb::Node* parent);
    static void whirlwindStones(gb::Node* node);
    static void lightningSparks(gb::Node* node);

    static void blastSound();
    static void iceBreakSound();
};
