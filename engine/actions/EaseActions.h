#pragma once
// Rate curves wrapped around an interval action (which they retain).
//   EaseIn:             t^rate
//   EaseOut:            t^(1/rate)
//   EaseExponentialIn:  (2^(10(t-1)) - 2^-10) / (1 - 2^-10)
// The exponential curve is shifted and stretched so that it starts at exactly 0
// and ends at exactly 1, and the wrapped action lands on its end value.
#include "engine/actions/Action.h"

namespace gb {

class ActionEase : public ActionInterval {
  public:
    bool init(ActionInterval* inner);
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_; }

  protected:
    virtual float ease(float t) const = 0;

    ActionInterval* inner_ = nullptr;
};

class EaseIn : public ActionEase {
  public:
    static EaseIn* create(ActionInterval* action, float rate);  // autoreleased
    bool init(ActionInterval* action, float rate);

  protected:
    float ease(float t) const override;

  private:
    float rate_ = 1.f;
};

class EaseOut : public ActionEase {
  public:
    static EaseOut* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);

  protected:
    float ease(float t) const override;

  private:
    float rate_ = 1.f;
};

class EaseExponentialIn : public ActionEase {
  public:
    static EaseExponentialIn* create(ActionInterval* action);

  protected:
    float ease(float t) const override;
};

}  // namespace gb
