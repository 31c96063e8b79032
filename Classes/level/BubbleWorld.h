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

    // The side walls run on above the ceiling's resting height, where the
    // ceiling stands once the board has risen, but not as edges: taller
    // edges would change the order in which the world pairs up every
    // contact, and with it how each board settles. A flying shot that meets
    // a side wall up there is turned back as an edge turns it, its speed
    // along the wall kept. Call after each step; true when it turned.
    bool turnAboveWallTops(b2Body* shot) const;

  private:
    std::unique_ptr<b2World> m_world;
    b2Body* m_ceilingBody = nullptr;
    b2Body* m_wallBody = nullptr;
    b2Fixture* m_ceilingFixture = nullptr;
    b2Fixture* m_floorFixture = nullptr;
    float m_wallTop = 0.f;  // metres
};

// The world of the newest level layer, where new bodies are made. Bodies and
// joints are destroyed through their own world, which may be an older one.
extern b2World* gWorld;
