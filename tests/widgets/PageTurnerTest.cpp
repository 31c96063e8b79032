#include "engine/ui/PageTurner.h"

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Frames until the page-turned report, or -1 within a second.
int framesUntilTurn(gb::PageTurner& pages) {
    for (int frame = 1; frame <= 60; ++frame) {
        if (pages.update(kFrame)) return frame;
    }
    return -1;
}

gb::PageTurner threePages() {
    gb::PageTurner pages;
    pages.setPageWidth(400);
    pages.setPageCount(3);
    return pages;
}

TEST(PageTurnerTest, DragsTurnOnlyPastAQuarterPageAndNeverPastTheEnds) {
    struct Case {
        int startPage;
        float drag;
        int landsOn;
    };
    const Case cases[] = {
        {0, -150, 1},  // more than a quarter to the left: next page
        {0, -90, 0},   // less: springs back
        {1, 120, 0},   // to the right: previous page
        {0, 300, 0},   // nothing before the first page
        {2, -300, 2},  // nothing after the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        gb::PageTurner pages = threePages();
        pages.scrollToPage(c.startPage, false);
        pages.update(kFrame);
        pages.beginDrag();
        pages.dragBy(c.drag / 2);
        pages.dragBy(c.drag / 2);
        pages.endDrag();
        int turnedAt = framesUntilTurn(pages);
        EXPECT_EQ(turnedAt > 0, c.landsOn != c.startPage);
        for (int i = 0; i < 30; ++i) pages.update(kFrame);
        EXPECT_EQ(pages.currentPage(), c.landsOn);
        EXPECT_FLOAT_EQ(pages.offset(), -400.0f * c.landsOn);
    }
}

TEST(PageTurnerTest, ScrollToPageReportsOnceWhenTheGlideArrives) {
    gb::PageTurner pages = threePages();
    pages.scrollToPage(2);
    EXPECT_EQ(pages.currentPage(), 0);  // still gliding
    EXPECT_EQ(framesUntilTurn(pages), 15);
    EXPECT_EQ(pages.currentPage(), 2);
    EXPECT_EQ(framesUntilTurn(pages), -1);
    pages.scrollToPage(7, false);  // clamped to the last page, already current
    EXPECT_EQ(framesUntilTurn(pages), -1);
}

}  // namespace
