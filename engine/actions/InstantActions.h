/*
 * Declares actions that do their work in one step instead of over a duration. Each type pairs a
 * static create() with an init() that stores whatever the step needs, and overrides update() to
 * carry it out on the target or through a callback.
 */
#pragma once
#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace gb {

class Show : public ActionInstant {
  public:
    static Show* create();  // autoreleased, like every create() below
    // There is nothing to store, so this cannot fail.
    bool init() { return true; }
    void update(float t) override;
};

class Hide : public ActionInstant {
  public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
};

class Place : public ActionInstant {
  public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    void update(float t) override;

  private:
    // Applied as an absolute position, replacing the one the target has.
    Vec2 position_;
};

class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void()> callback);
    bool init(std::function<void()> callback);
    void update(float t) override;

  private:
    // Held by value, so whatever the callable captured lives as long as the action does.
    std::function<void()> callback_;
};

// The callback receives the action's target.
class CallFuncN : public ActionInstant {
  public:
    static CallFuncN* create(std::function<void(Node*)> callback);
    bool init(std::function<void(Node*)> callback);
    void update(float t) override;

  private:
    std::function<void(Node*)> callback_;
};

// Removes the target from its parent, with cleanup.
class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create();
    bool init() { return true; }
    void update(float t) override;
};

}  // namespace gb
