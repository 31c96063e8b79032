/*
 * A row of equally sized pages that slides sideways inside a clipped panel. PageTurner holds the
 * paging state; drags and layout feed it, and its offset is copied to row_ after each change that
 * must show at once, otherwise by updateWidget.
 */
#include "engine/ui/UIPageView.h"

#include <algorithm>
#include <cmath>

namespace gb {

UIPageView* UIPageView::create() {
    return createAutoreleased<UIPageView>();
}

bool UIPageView::init() {
    if (!UIPanel::init()) return false;
    setClippingEnabled(true);
    setTouchEnabled(true);
    setUpdatesEachFrame(true);  // the page glides to its place
    row_ = Node::create();
    addChild(row_);
    return true;
}

UIPageView::~UIPageView() {
    for (Widget* page : pages_) page->release();
}

void UIPageView::addPage(Widget* page) {
    // A page is listed once, so its single retain matches the single release in removePage or the
    // destructor.
    if (!page || std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
    page->retain();
    pages_.push_back(page);
    row_->addChild(page);
    layoutPages();
}

void UIPageView::removePage(Widget* page) {
    auto found = std::find(pages_.begin(), pages_.end(), page);
    if (found == pages_.end()) return;
    pages_.erase(found);
    page->removeFromParent();
    page->release();
    layoutPages();
}

Widget* UIPageView::getPage(int index) const {
    return index >= 0 && index < static_cast<int>(pages_.size()) ? pages_[index] : nullptr;
}

void UIPageView::scrollToPage(int index) {
    turner_.scrollToPage(index);
}

void UIPageView::setContentSize(const Size& size) {
    UIPanel::setContentSize(size);
    layoutPages();
}

void UIPageView::layoutPages() {
    // A size can be set before init has made the row.
    if (!row_) return;
    const Size& size = getContentSize();
    turner_.setPageWidth(size.width);
    turner_.setPageCount(static_cast<int>(pages_.size()));
    // With a width of 400, page 2 stands at x 800 and a row offset of -800 brings it into view.
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setAnchorPoint(Vec2(0, 0));
        pages_[i]->setContentSize(size);
        pages_[i]->setPosition(size.width * static_cast<float>(i), 0);
    }
    row_->setPositionX(turner_.offset());
}

void UIPageView::updateWidget(float dt) {
    bool turned = turner_.update(dt);
    row_->setPositionX(turner_.offset());
    if (turned && listener_) {
        RefGuard guard(this);
        // Calling a copy lets the listener replace itself while it runs.
        PageViewListener listener = listener_;
        listener(this, PageViewEventType::Turning);
    }
}

// Claims a drag that began on a child once it has moved sideways by more than the threshold;
// vertical movement does not count. While a drag is already on, a second finger is refused.
bool UIPageView::interceptTouch(TouchEventType phase, Touch* touch) {
    if (phase != TouchEventType::Moved || turner_.isDragging()) return false;
    float dx = touch->getLocation().x - touch->getStartLocation().x;
    if (std::fabs(dx) <= kDragThreshold) return false;
    turner_.beginDrag();
    // The whole distance since the start is applied, so the row catches up with the finger; after
    // that onTouchMoved adds only deltas.
    turner_.dragBy(dx);
    row_->setPositionX(turner_.offset());
    return true;
}

bool UIPageView::onTouchBegan(Touch* touch) {
    turner_.beginDrag();
    return true;
}

void UIPageView::onTouchMoved(Touch* touch) {
    turner_.dragBy(touch->getDelta().x);
    row_->setPositionX(turner_.offset());
}

void UIPageView::onTouchEnded(Touch* touch) {
    turner_.endDrag();
}

void UIPageView::onTouchCancelled(Touch* touch) {
    // A cancelled drag also settles on a page, so the row is not left between two.
    turner_.endDrag();
}

}  // namespace gb
