#pragma once
// A clipped window onto a larger inner container that the finger drags.
// Percentages run from 0 (the top of the inner container shows) to 100 (its
// bottom shows), and from 0 (left) to 100 (right).
#include "engine/ui/LayoutData.h"
#include "engine/ui/UIPanel.h"

namespace gb {

class UIScrollView : public UIPanel {
  public:
    static UIScrollView* create();
    bool init() override;

    UIPanel* getInnerContainer() const { return inner_; }
    // Never smaller than the view.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return inner_->getContentSize(); }
    void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection getDirection() const { return direction_; }

    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    float getPercentVertical() const;

    void setContentSize(const Size& size) override;

    bool isScrollContainer() const override { return true; }
    bool interceptTouch(TouchEventType phase, Touch* touch) override;
    bool clipsChildren() const override { return true; }
    bool onTouchBegan(Touch* touch) override { return true; }
    void onTouchMoved(Touch* touch) override;

    std::string getDescription() const override { return "UIScrollView"; }

  private:
    // Inner position kept within the range that leaves no gap in the view.
    void moveInnerTo(Vec2 position);
    float lowestInnerY() const;
    float lowestInnerX() const;

    UIPanel* inner_ = nullptr;
    ScrollDirection direction_ = ScrollDirection::Vertical;
};

}  // namespace gb
