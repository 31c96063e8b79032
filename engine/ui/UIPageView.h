#pragma once
// Pages side by side, one shown at a time. A horizontal drag of more than a
// quarter page turns to the neighbour; the listener hears "turning" each time
// the current page changes.
#include <functional>
#include <vector>

#include "engine/ui/PageTurner.h"
#include "engine/ui/UIPanel.h"

namespace gb {

enum class PageViewEventType { Turning = 0 };

class UIPageView : public UIPanel {
  public:
    using PageViewListener = std::function<void(Ref* sender, PageViewEventType type)>;

    static UIPageView* create();
    bool init() override;

    // The page takes the view's size and its place in the row.
    void addPage(Widget* page);
    void removePage(Widget* page);
    const std::vector<Widget*>& getPages() const { return pages_; }
    Widget* getPage(int index) const;
    int getCurPageIndex() const { return turner_.currentPage(); }
    void scrollToPage(int index);
    void addEventListener(PageViewListener listener) { listener_ = std::move(listener); }

    void setContentSize(const Size& size) override;
    void updateWidget(float dt) override;

    bool isScrollContainer() const override { return true; }
    bool interceptTouch(TouchEventType phase, Touch* touch) override;
    bool clipsChildren() const override { return true; }
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    std::string getDescription() const override { return "UIPageView"; }
    ~UIPageView() override;

  private:
    void layoutPages();

    Node* row_ = nullptr;         // holds the pages; moves as they scroll
    std::vector<Widget*> pages_;  // retained
    PageTurner turner_;
    PageViewListener listener_;
};

}  // namespace gb
