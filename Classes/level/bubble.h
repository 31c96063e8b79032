#pragma once
// One bubble as the level shows it: a board cell (empty cells too), a queued
// bubble or a shot, the cell's data with its sprite and its body. It owns its
// body and spring in the level's world; its sprite belongs to the scene graph
// and is only pointed at. The layer creates and deletes bubbles.
#include <box2d/box2d.h>

#include <functional>
#include <memory>

#include "board/BubbleCell.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace gb {
class Animation;
class Node;
class Sprite;
}  // namespace gb
class bubble;
struct SkillBurstArt;

// The hooks a bubble's animations call in the level that plays them: the
// level fills them when it starts and empties them when it goes.
struct BubbleHooks {
    // A burst has started: the level follows up by the kind it burst as.
    std::function<void(bubble&, int kind)> burstStarted;
    // A whirlwind bursts; true for the first of its shot (only that one is heard).
    std::function<bool()> whirlwindBursts;
    // A falling bubble reached the floor and shows its points there.
    std::function<void(int points, gb::Vec2 at)> fallLanded;
    // The end-of-level bonus plays: the board's own bubbles fall silently.
    std::function<bool()> boardIsQuiet;
    // The board's row height and the bomb's blast, for the skill bursts.
    std::function<float()> rowHeight;
    std::function<gb::Animation*()> bombBlast;
};

class bubble : public gb::Ref, public BubbleCell {
  public:
    bubble();
    ~bubble() override;

    static BubbleHooks& hooks();

    gb::Vec2 m_direction;  // unit vector of a shot
    gb::Sprite* m_sprite = nullptr;
    b2Body* m_body = nullptr;
    b2DistanceJoint* m_joint = nullptr;
    float m_bonusBurstTime = 1.f;
    float m_bonusElapsed = 0.f;

    // The configuration's "bubbleRadius" in points; 0 without a configuration.
    static float configuredRadius();

    // Sprite and position.
    void addSprite(gb::Sprite* sprite);
    void removeSprite();
    void setBubbleToStaticPosition();
    void update(float dt);

    // Physics.
    void addB2Body(bool isSensor);
    void addB2Joint(b2Body* anchor);
    void removeB2Joint();
    void removeB2Body();
    void setB2BodyAwakeActive(bool awake, bool active);

    // Animations; each does nothing without a sprite.
    // The new sprite goes into `parent` (the level) at the board's z-order.
    void changeBubble(int code, float delay, gb::Node* parent, b2Body* anchor);
    // The drawing half of changeBubble, once the cell has turned from `oldCode`.
    void showRecolour(int oldCode, float delay, gb::Node* parent, b2Body* anchor);
    void playHitEffect();
    void playUnlockAction(float delay);
    void playUnlock(gb::Sprite* chip, float delay);
    void playDownAction(float delay, gb::Vec2 target);
    void playSeparateAction(float delay, int score, bool first);
    void playEraseAnim(float delay, bool withSound);
    // The burst of a bubble of kind `kind` (its kind may have changed since
    // the rules decided: a lock opens as it bursts).
    void playBurstAs(int kind, float delay, bool withSound);

    // Burst animations of the skill bubbles at (x, y) in `parent` (the node
    // holding the bubble's sprite), played by SkillBursts. Each returns how
    // long the burst waits before the bubble's own erase sequence.
    float skillRed(float x, float y, gb::Node* parent);
    float skillBlue(float x, float y, gb::Node* parent);
    float skillGreen(float x, float y, gb::Node* parent);
    float skillYellow(float x, float y, gb::Node* parent);
    // Step i (0..6) of the column's ice, one row further up each step.
    void skillGreenDown(float x, float y, gb::Node* parent, int i);
    // Effects the burst animations set off on their own nodes (static for
    // the same reason as the callbacks below).
    static void greenSkillEffects(gb::Node* node);
    static void greenSkillEffects2(float x, float y, gb::Node* parent);
    static void yellowSkillEffects(gb::Node* node);
    static void buleSkillEffects(gb::Node* node);
    // What the bursts need of the board now.
    static SkillBurstArt burstArt();

    // Action callbacks, run on the bubble's sprite. They are static because a
    // bursting or falling bubble is deleted while its sprite still animates:
    // they may touch only the node they run on.
    static void playAnimEnd(gb::Node* node);
    static void removeChild(gb::Node* node);
    static void showScore(gb::Node* node);
    static void addDropParticle(gb::Node* node);
    static void playChangeColorSound();
    static void playBlast_destroySound();
    static void playWindSound();
    static void playElectrcitySound();
    static void playBombSound();
    static void playEraseSound();
    static void playIceBreakSound();
    static void playSeparateSound(gb::Node* node);

    // Uniform in [-1, 1) from the game's one random stream.
    static float randomUnit();
};

// The level's board holds only bubbles (its cell maker makes them), so its
// cells are bubbles.
inline bubble* asBubble(BubbleCell* cell) {
    return static_cast<bubble*>(cell);
}
inline std::unique_ptr<bubble> asBubble(std::unique_ptr<BubbleCell> cell) {
    return std::unique_ptr<bubble>(asBubble(cell.release()));
}
