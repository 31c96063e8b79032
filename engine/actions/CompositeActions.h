#pragma once
// Waiting, chaining and repeating. Composites retain their children.
#include <cstddef>
#include <vector>

#include "engine/actions/Action.h"

namespace gb {

class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);  // autoreleased
    bool init(float duration) { return initWithDuration(duration); }
};

// Runs its children one after the other. The time left over when one child
// ends goes to the next in the same frame, so instant children that follow
// each other all run in one frame.
class Sequence : public ActionInterval {
  public:
    // Sequence::create(a, b, c, nullptr): the list ends at the first nullptr.
    template <typename... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        return createWithList({first, static_cast<FiniteTimeAction*>(more)...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions) {
        return createWithList(actions);
    }
    static Sequence* createWithList(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    std::vector<FiniteTimeAction*> actions_;
    std::vector<double> starts_;
    size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its children together; lasts as long as the longest.
class Spawn : public ActionInterval {
  public:
    template <typename... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        return createWithList({first, static_cast<FiniteTimeAction*>(more)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions) {
        return createWithList(actions);
    }
    static Spawn* createWithList(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    std::vector<FiniteTimeAction*> actions_;
    std::vector<bool> finished_;
};

// Runs its child `times` times back to back.
class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool init(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    FiniteTimeAction* inner_ = nullptr;
    unsigned int times_ = 1;
    unsigned int completed_ = 0;
    bool innerStarted_ = false;
};

// Restarts its child whenever it ends, carrying the leftover time; never done.
class RepeatForever : public Action {
  public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return inner_; }

  private:
    ActionInterval* inner_ = nullptr;
};

}  // namespace gb
