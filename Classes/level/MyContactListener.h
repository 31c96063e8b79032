#pragma once
// Tells the level when a flying shot touches a bubble, the ceiling or a wall.
// Runs inside the world step: the level's hooks only flag and move list
// entries.
#include <box2d/box2d.h>

#include <functional>

class bubble;

class MyContactListener : public b2ContactListener {
  public:
    struct Hooks {
        // Contacts count only while a shot is under way.
        std::function<bool()> isShooting;
        // A flying shot touched a bubble resting on the board.
        std::function<void(bubble* boardBubble, bubble* shot)> shotTouched;
        // A flying shot reached the ceiling: it lands where it is.
        std::function<void(bubble* shot)> shotHitCeiling;
        std::function<b2Fixture*()> ceilingFixture;
        std::function<b2Body*()> wallBody;
        // The floor's edge, which a shot touches as it leaves the cannon.
        std::function<b2Fixture*()> floorFixture;
    };

    ~MyContactListener() override = default;
    void init(Hooks hooks) { m_hooks = std::move(hooks); }
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact*) override {}
    void checkIsDeadLine(bubble* b, b2Fixture* fixture);

  private:
    Hooks m_hooks;
};
