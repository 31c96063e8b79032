#pragma once
// One bubble: a board cell (empty cells too), a queued bubble or a shot. It
// owns its body and spring in the level's world; its sprite belongs to the
// scene graph and is only pointed at. The layer creates and deletes bubbles.
#include <box2d/box2d.h>

#include <vector>

#include "board/BubbleCodes.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace gb {
class Node;
class Sprite;
}  // namespace gb
class GameLayer;

class bubble : public gb::Ref {
  public:
    bubble();
    ~bubble() override;

    gb::Vec2 m_position;        // where it is drawn now
    gb::Vec2 m_direction;       // unit vector of a shot
    gb::Vec2 m_staticPosition;  // its home: cell centre, cannon or next spot
    int m_phase = 0;            // 0 new or queued, 2 flying, 3 on the board, 5 bonus shot
    int state = 0;              // the bubble code
    std::vector<int> m_colourCycle;
    int m_colourIndex = 0;
    int m_currentColour = 0;
    int m_chainState = 0;
    int m_reduceMovesState = 0;
    int m_addMovesState = 0;
    int m_addEnergyState = 0;
    BUBBLE_FILTER_TYPE m_filterType = FILTER_SAME_COLOUR;
    gb::Sprite* m_sprite = nullptr;
    b2Body* m_body = nullptr;
    b2DistanceJoint* m_joint = nullptr;
    int m_mapKey = -1;
    bool m_hasCat = false;
    bool m_noColourSpread = false;
    bool m_hitCeiling = false;
    float m_bonusBurstTime = 1.f;
    float m_bonusElapsed = 0.f;
    bool m_isShot = false;
    int m_eraseMark = 0;

    // The configuration's "bubbleRadius" in points; 0 without a configuration.
    static float configuredRadius();

    // Sprite and position.
    void addSprite(gb::Sprite* sprite);
    void removeSprite();
    void setBubbleToStaticPosition();
    void update(float dt);
    void setFilterTypeByState();
    void changeRandomColor();

    // Physics.
    void addB2Body(bool isSensor);
    void addB2Joint(b2Body* anchor);
    void removeB2Joint();
    void removeB2Body();
    void setB2BodyAwakeActive(bool awake, bool active);

    // Animations; each does nothing without a sprite.
    void changeBubble(int code, float delay, GameLayer* layer, b2Body* anchor);
    void playHitEffect();
    void playUnlockAction(float delay);
    void playUnlock(gb::Sprite* chip, float delay);
    void playDownAction(float delay, gb::Vec2 target);
    void playSeparateAction(float delay, int score, bool first);
    void playEraseAnim(float delay, bool withSound);

    // Burst animations of the skill bubbles at (x, y) in `parent` (the node
    // holding the bubble's sprite). Each returns how long the burst waits
    // before the bubble's own erase sequence.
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
