/*
 * Checks how a widget tree loaded from a layout file is searched and how it answers touches. The
 * fixture loads one screen into a widget layer and runs a frame; the tests then send touches in
 * scene coordinates through the director's dispatcher and compare the events that reach the
 * buttons' listeners. Page turns need frames to pass before their result shows, while scroll jumps
 * and drags take effect at once. The last test loads a faulty file and expects a null result and a
 * log line instead of a tree.
 */
#include "engine/scene/Layer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/UIPageView.h"
#include "engine/ui/UIScrollView.h"

#include "StageFixture.h"

namespace {

using gb::TouchEventType;
using gb::TouchPhase;
using Events = std::vector<TouchEventType>;

// Image-free widgets so the tests need no art: sizes come from the file.
const char* kScreen =
    R"({"root": {"type": "Panel", "name": "root", "width": 480, "height": 800, "children": [
  {"type": "Button", "name": "ok", "tag": 11, "x": 100, "y": 100, "width": 80, "height": 40},
  {"type": "Panel", "name": "box", "x": 200, "y": 200, "width": 100, "height": 100, "children": [
    {"type": "Panel", "name": "inner", "tag": 12, "children": [
      {"type": "Button", "name": "deep", "tag": 13, "x": 50, "y": 50, "width": 20, "height": 20}]}]},
  {"type": "PageView", "name": "pages", "x": 0, "y": 400, "width": 400, "height": 200, "pages": [
    {"type": "Panel", "name": "page0", "children": [
      {"type": "Button", "name": "onPage", "tag": 14, "x": 200, "y": 100, "width": 100, "height": 100}]},
    {"type": "Panel", "name": "page1", "children": [{"type": "Label", "name": "second", "tag": 15}]}]},
  {"type": "ScrollView", "name": "list", "x": 0, "y": 620, "width": 200, "height": 100, "innerHeight": 500,
   "children": [{"type": "Button", "name": "row9", "tag": 16, "x": 100, "y": 20, "width": 200, "height": 40}]}
]}})";

// The layer and the widgets are plain pointers that this fixture does not release; the scene holds
// the layer and the layer holds the tree. The event lists in heard are new for every test.
class WidgetTreeTest : public StageFixture {
  protected:
    void SetUp() override {
        StageFixture::SetUp();
        layer = gb::UILayer::create();
        scene->addChild(layer);
        std::string file = write("screen/screen.ExportJson", kScreen);
        root = gb::UILayoutReader::load(file);
        ASSERT_NE(root, nullptr);
        layer->addWidget(root);
        frames(1);
        logLines();
    }

    // The events a button's listener hears.
    Events* listen(const std::string& name) {
        auto* button = dynamic_cast<gb::UIButton*>(layer->getWidgetByName(name));
        EXPECT_NE(button, nullptr) << name;
        // A std::map keeps its elements in place when others are added, so the listener can hold
        // this pointer while further names are listened to. Clearing the list keeps the pointer
        // good; erasing the entry would not.
        auto* events = &heard[name];
        if (button)
            button->addTouchEventListener(
                [events](gb::Ref*, TouchEventType type) { events->push_back(type); });
        return events;
    }

    gb::UILayer* layer = nullptr;
    gb::Widget* root = nullptr;
    std::map<std::string, Events> heard;
};

TEST_F(WidgetTreeTest, FindsWidgetsByNameAndTagAtAnyDepth) {
    struct Case {
        const char* name;
        int tag;
    };
    // Nested panels, page view pages and a scroll view's inner container.
    const Case cases[] = {{"ok", 11},     {"inner", 12},  {"deep", 13},
                          {"onPage", 14}, {"second", 15}, {"row9", 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gb::Widget* byName = root->findByName(c.name);
        ASSERT_NE(byName, nullptr);
        EXPECT_EQ(byName->getTag(), c.tag);
        // The tag search must return the very same widget and not just one with an equal tag, so
        // pointers are compared.
        EXPECT_EQ(root->findByTag(c.tag), byName);
        EXPECT_EQ(layer->getWidgetByName(c.name), byName);
    }
    // A search that starts at a nested panel reaches the same button as one from the root, but
    // only looks below its start: "ok" is outside "box" and is not found from there.
    EXPECT_EQ(root->findByName("deep"), root->findByName("box")->findByName("deep"));
    EXPECT_EQ(root->findByName("nothing"), nullptr);
    EXPECT_EQ(root->findByTag(99), nullptr);
    EXPECT_EQ(root->findByName("root"), nullptr);  // below, not the widget itself
    EXPECT_EQ(root->findByName("box")->findByName("ok"), nullptr);
}

TEST_F(WidgetTreeTest, ReleasedOnlyWhenTheTouchEndsOnTheButton) {
    // The "ok" button covers x 60..140, y 80..120.
    struct Step {
        TouchPhase phase;
        float x, y;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        Events expected;
    };
    // What counts is where the finger lifts. Moving to x 300 leaves the button's 60 to 140, yet
    // the button keeps hearing moves; lifting out there gives Cancelled, while coming back to
    // (120, 110) and lifting gives Ended. A touch that begins at (10, 10) is never the button's,
    // so ending on it reports nothing.
    const Case cases[] = {
        {"tap",
         {{TouchPhase::Began, 100, 100}, {TouchPhase::Ended, 101, 99}},
         {TouchEventType::Began, TouchEventType::Ended}},
        {"slide off and lift",
         {{TouchPhase::Began, 100, 100},
          {TouchPhase::Moved, 300, 100},
          {TouchPhase::Ended, 300, 100}},
         {TouchEventType::Began, TouchEventType::Moved, TouchEventType::Cancelled}},
        {"slide off and back",
         {{TouchPhase::Began, 100, 100},
          {TouchPhase::Moved, 300, 100},
          {TouchPhase::Moved, 120, 110},
          {TouchPhase::Ended, 120, 110}},
         {TouchEventType::Began, TouchEventType::Moved, TouchEventType::Moved,
          TouchEventType::Ended}},
        {"start elsewhere and end on it",
         {{TouchPhase::Began, 10, 10}, {TouchPhase::Ended, 100, 100}},
         {}},
        {"cancelled by the system",
         {{TouchPhase::Began, 100, 100}, {TouchPhase::Cancelled, 100, 100}},
         {TouchEventType::Began, TouchEventType::Cancelled}},
    };
    Events* events = listen("ok");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one listener and one button, so each starts with an empty list; each
        // also ends its touch, which leaves nothing pressed for the next.
        events->clear();
        for (const Step& step : c.steps) touch(step.phase, step.x, step.y);
        EXPECT_EQ(*events, c.expected);
    }

    // Listeners that compare the event number see the same sequence.
    std::vector<int> numbers;
    // The listener takes an int instead of the enum. A tap must give 0 for Began and 2 for Ended,
    // so the order of the enum's values is part of what callers rely on.
    layer->getWidgetByName("ok")->addTouchEventListener(
        [&](gb::Ref*, int type) { numbers.push_back(type); });
    touch(TouchPhase::Began, 100, 100);
    touch(TouchPhase::Ended, 100, 100);
    EXPECT_EQ(numbers, (std::vector<int>{0, 2}));
}

TEST_F(WidgetTreeTest, ButtonsThatCannotTakeTouchesLetThemThrough) {
    // A game layer behind the widget layer gets what no widget takes.
    struct Behind : gb::Layer {
        bool onTouchBegan(gb::Touch*) override {
            // Claims each touch it is offered, so the count is the number of touches that no
            // widget took.
            ++began;
            return true;
        }
        int began = 0;
    };
    auto* behind = new Behind();
    behind->init();
    behind->autorelease();
    behind->setTouchMode(gb::TouchMode::OneByOne);
    // The priority number and the order of -1 put this layer after the widgets, so it is asked
    // only when they have passed a touch on.
    behind->setTouchPriority(10);
    behind->setTouchEnabled(true);
    scene->addChild(behind, -1);
    Events* events = listen("ok");
    gb::Widget* ok = layer->getWidgetByName("ok");

    auto tap = [&] {
        touch(TouchPhase::Began, 100, 100);
        touch(TouchPhase::Ended, 100, 100);
    };
    tap();
    EXPECT_EQ(behind->began, 0);  // the button swallowed it
    // Each case turns the button off in one way and has to undo it, because the next case checks
    // its own way alone.
    struct Case {
        const char* what;
        std::function<void()> disable, restore;
    };
    const Case cases[] = {
        {"touch disabled", [&] { ok->setTouchEnabled(false); }, [&] { ok->setTouchEnabled(true); }},
        {"hidden", [&] { ok->setVisible(false); }, [&] { ok->setVisible(true); }},
        {"parent hidden", [&] { root->setVisible(false); }, [&] { root->setVisible(true); }},
        {"disabled", [&] { ok->setEnabled(false); }, [&] { ok->setEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events->clear();
        // The count runs on through all cases, so each compares with the value before its own tap.
        int before = behind->began;
        c.disable();
        tap();
        c.restore();
        EXPECT_TRUE(events->empty());
        EXPECT_EQ(behind->began, before + 1);
    }
    // Dimmed is only a look: the button still answers.
    events->clear();
    // Brightness changes the picture to the disabled one but not the handling of touches, in
    // contrast to setEnabled(false) above.
    static_cast<gb::UIButton*>(ok)->setBright(false);
    EXPECT_EQ(static_cast<gb::UIButton*>(ok)->getCurrentLook(), gb::UIButton::Look::Disabled);
    tap();
    EXPECT_EQ(*events, (Events{TouchEventType::Began, TouchEventType::Ended}));
}

TEST_F(WidgetTreeTest, DraggingAPageTurnsItAndCancelsThePressedButton) {
    auto* pages = dynamic_cast<gb::UIPageView*>(layer->getWidgetByName("pages"));
    ASSERT_NE(pages, nullptr);
    int turned = 0;
    // The listener also checks its sender and type on every call, so a wrong event fails even when
    // the number of turns comes out right.
    pages->addEventListener([&](gb::Ref* sender, gb::PageViewEventType type) {
        EXPECT_EQ(sender, pages);
        EXPECT_EQ(type, gb::PageViewEventType::Turning);
        ++turned;
    });
    Events* onPage = listen("onPage");  // covers x 150..250, y 450..550 on page 0

    // The touch starts on the button and travels 140 to the left on a page 400 wide. Once the drag
    // counts as a page turn the page view takes the touch over: the button gets Cancelled, with no
    // Moved before it and no Ended after it.
    touch(TouchPhase::Began, 240, 500);
    touch(TouchPhase::Moved, 200, 500);
    touch(TouchPhase::Moved, 100, 500);
    touch(TouchPhase::Ended, 100, 500);
    EXPECT_EQ(*onPage, (Events{TouchEventType::Began, TouchEventType::Cancelled}));
    EXPECT_EQ(pages->getCurPageIndex(), 0);  // the glide has not arrived yet
    // The index changes, and the event is sent, only when the glide arrives, so frames have to
    // pass between the lift and the check.
    frames(30);
    EXPECT_EQ(pages->getCurPageIndex(), 1);
    EXPECT_EQ(turned, 1);

    // A short drag springs back: no turn, no event.
    touch(TouchPhase::Began, 300, 500);
    // Dragging right from page 1 heads for page 0, but 40 of 400 is too little to turn, so the
    // page returns and the index stays.
    touch(TouchPhase::Moved, 340, 500);
    touch(TouchPhase::Ended, 340, 500);
    frames(30);
    EXPECT_EQ(pages->getCurPageIndex(), 1);
    EXPECT_EQ(turned, 1);

    pages->scrollToPage(0);
    frames(30);
    EXPECT_EQ(pages->getCurPageIndex(), 0);
    // A turn asked for by code sends the same event as one made by a finger.
    EXPECT_EQ(turned, 2);
    // Back on page 0 the button is pressable again.
    onPage->clear();
    touch(TouchPhase::Began, 200, 500);
    touch(TouchPhase::Ended, 200, 500);
    EXPECT_EQ(*onPage, (Events{TouchEventType::Began, TouchEventType::Ended}));
}

TEST_F(WidgetTreeTest, ScrollViewJumpsByPercentAndClipsTouches) {
    auto* list = dynamic_cast<gb::UIScrollView*>(layer->getWidgetByName("list"));
    ASSERT_NE(list, nullptr);
    Events* row = listen("row9");  // at the bottom of the 500-high inner container
    // At the top, the row is scrolled out of the 100-high window: a tap where
    // it would be, below the view, must not reach it.
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), -400.0f);
    touch(TouchPhase::Began, 100, 240);
    touch(TouchPhase::Ended, 100, 240);
    EXPECT_TRUE(row->empty());

    list->jumpToPercentVertical(100);
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), 0.0f);
    touch(TouchPhase::Began, 100, 640);
    touch(TouchPhase::Ended, 100, 640);
    EXPECT_EQ(*row, (Events{TouchEventType::Began, TouchEventType::Ended}));
    list->jumpToPercentVertical(50);
    // The position runs evenly from -400 at 0 percent to 0 at 100 percent, so half way is -200.
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), -200.0f);

    // A vertical drag scrolls the content with the finger, clamped to the inner container.
    row->clear();
    list->jumpToPercentVertical(100);
    touch(TouchPhase::Began, 100, 640);
    touch(TouchPhase::Moved, 100, 670);  // up: the bottom is already showing
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), 0.0f);
    // The distance is taken from the last touch point and not from the start: from 670 to 530 is
    // -140, while from the first touch at 640 it would be -110. The 30 pixels lost to the clamp
    // are therefore not owed back. The finger also leaves the view at y 620 and the drag goes on.
    touch(TouchPhase::Moved, 100, 530);
    touch(TouchPhase::Ended, 100, 530);
    EXPECT_EQ(*row, (Events{TouchEventType::Began, TouchEventType::Cancelled}));
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), -140.0f);
    // 140 of the 400 pixels of travel are scrolled away from the bottom: 100 * (1 - 140 / 400) =
    // 65.
    EXPECT_FLOAT_EQ(list->getPercentVertical(), 65.0f);

    // Turning touches off stops only dragging; the jump by percent on the next line must still
    // work. The 70-pixel drag would otherwise have moved the container to -330.
    list->setTouchEnabled(false);
    list->jumpToPercentVertical(0);
    touch(TouchPhase::Began, 100, 680);
    touch(TouchPhase::Moved, 100, 750);
    touch(TouchPhase::Ended, 100, 750);
    EXPECT_FLOAT_EQ(list->getInnerContainer()->getPositionY(), -400.0f);
}

TEST_F(WidgetTreeTest, MalformedLayoutGivesNullptrAndOneLine) {
    std::string file =
        write("broken/broken.ExportJson", R"({"root": {"type": "Button", "tag": "seven"}})");
    // A wrong type in a single field rejects the whole file, so a caller has to check for null
    // before adding the result to a layer.
    EXPECT_EQ(gb::UILayoutReader::load(file), nullptr);
    expectOneFaultLine(file, "\"tag\" must be an int");
}

}  // namespace
