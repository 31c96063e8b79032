#pragma once
// Actions change a node over time. The action manager steps them once per
// frame; an action runs on one target at a time (composites restart their
// children, so a child must not be shared between two running composites).
//
// Timing is frame-exact: elapsed time is kept in double precision and an
// interval counts as complete within kTimeEpsilon of its duration, so thirty
// frames of 1/60 s finish a 0.5 s action on the thirtieth frame, exactly on its
// end value.
#include "engine/base/Ref.h"

namespace gb {

class Node;

class Action : public Ref {
  public:
    static constexpr int kInvalidTag = -1;
    // Slack in seconds when deciding that a duration has been reached.
    static constexpr double kTimeEpsilon = 1e-5;

    // Called by the action manager when the action starts on a target.
    virtual void startWithTarget(Node* target);
    // Called when the action ends or is removed; the target is forgotten.
    // Safe to call more than once.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) {}
    // Applies progress t in [0, 1].
    virtual void update(float t) {}
    virtual bool isDone() const { return true; }

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

  protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

  private:
    int tag_ = kInvalidTag;
};

class FiniteTimeAction : public Action {
  public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

  protected:
    float duration_ = 0.f;
};

// An action that spreads update(0..1) over its duration.
class ActionInterval : public FiniteTimeAction {
  public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

  protected:
    double elapsed_ = 0.0;
};

// An action that does its whole work in the frame it is stepped.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

  private:
    bool done_ = false;
};

}  // namespace gb
