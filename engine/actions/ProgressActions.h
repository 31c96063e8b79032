#pragma once
// Percentage over time on a node that implements ProgressTarget; on any other
// node they do nothing (and say so once in the log).
#include "engine/actions/Action.h"

namespace gb {

class ProgressTarget;

class ProgressFromTo : public ActionInterval {
  public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool init(float duration, float fromPercentage, float toPercentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float from_ = 0.f;
    float to_ = 100.f;
    bool fromCurrent_ = false;
    ProgressTarget* progress_ = nullptr;
};

// From the percentage shown when the action starts.
class ProgressTo : public ProgressFromTo {
  public:
    static ProgressTo* create(float duration, float percentage);
};

}  // namespace gb
