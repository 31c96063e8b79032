#pragma once
// The level's physics world: zero gravity, a ceiling body that carries the
// board's springs and the ceiling edge, and a wall body with the left wall,
// floor and right wall (the queued bubbles hang on it).
#include <box2d/box2d.h>

#include <memory>

class BubbleWorld {
  public:
    static constexpr float kTimeStep = 1.f / 60.f;
    static constexpr int kVelocityIterations = 3;
    static constexpr int kPositionIterations = 2;
    static constexpr float kBoardWidthMetres = 24.f;  // 480 points
    static constexpr float kFloorMetres = 5.25f;      // 105 points

    BubbleWorld();
    ~BubbleWorld();
    BubbleWorld(const BubbleWorld&) = delete;
    BubbleWorld& operator=(const BubbleWorld&) = delete;

    b2World* world() const { return m_world.get(); }
    b2Body* ceilingBody() const { return m_ceilingBody; }
    b2Body* wallBody() const { return m_wallBody; }
    b2Fixture* ceilingFixture() const { return m_ceilingFixture; }
    // The floor runs through the cannon: every shot starts on it.
    b2Fixture* floorFixture() const { return m_floorFixture; }

    // Rebuilds the four edges for a screen of this height (points) and puts
    // the ceiling body back at the origin.
    void resetEdges(float screenHeight);

    void step() { m_world->Step(kTimeStep, kVelocityIterations, kPositionIterations); }

  private:
    std::unique_ptr<b2World> m_world;
    b2Body* m_ceilingBody = nullptr;
    b2Body* m_wallBody = nullptr;
    b2Fixture* m_ceilingFixture = nullptr;
    b2Fixture* m_floorFixture = nullptr;
};

// The world of the newest level layer, where new bodies are made. Bodies and
// joints are destroyed through their own world, which may be an older one.
extern b2World* gWorld;
