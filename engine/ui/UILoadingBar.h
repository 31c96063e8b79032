#pragma once
// A bar image shown up to a percentage, growing from the left or the right.
#include "engine/ui/LayoutData.h"
#include "engine/ui/Widget.h"

namespace gb {

class Sprite;

class UILoadingBar : public Widget {
  public:
    enum class Direction { LeftToRight, RightToLeft };

    static UILoadingBar* create();

    void loadTexture(const std::string& name, bool isFrame = false);
    void setPercent(float percent);  // clamped to 0..100
    float getPercent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;
    std::string getDescription() const override { return "UILoadingBar"; }

    ~UILoadingBar() override;

  private:
    Sprite* bar_ = nullptr;  // retained, drawn cropped by the bar itself
    float percent_ = 100;
    Direction direction_ = Direction::LeftToRight;
};

}  // namespace gb
