#pragma once

namespace gb {

// Anything that shows a percentage (progress timers, loading bars) and can be
// driven by ProgressTo / ProgressFromTo.
class ProgressTarget {
  public:
    virtual ~ProgressTarget() = default;
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;
};

}  // namespace gb
