#pragma once
// Tells the game layer when a flying shot touches a bubble, the ceiling or a
// wall. Runs inside the world step: it only flags and moves list entries.
#include <box2d/box2d.h>

class GameLayer;
class bubble;

class MyContactListener : public b2ContactListener {
  public:
    ~MyContactListener() override = default;
    void init(GameLayer* layer) { m_layer = layer; }
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact*) override {}
    void checkIsDeadLine(bubble* b, b2Fixture* fixture);

  private:
    GameLayer* m_layer = nullptr;
};
