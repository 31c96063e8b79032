// Keys other than the back key: the topmost layer that takes a key ends its delivery, and
// what no layer takes goes to the focus ring, which moves between the buttons of the
// topmost layer that has any and taps the one it holds.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/entry/InputEntry.h"
#include "engine/input/BackKeyDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Widget.h"

using namespace gb;

namespace {

class KeyLayer : public Layer {
  public:
    KeyLayer(std::string name, std::vector<std::string>* log, bool takes)
        : name_(std::move(name)), log_(log), takes_(takes) {
        init();
        setKeypadEnabled(true);
    }
    bool onGameKey(Key key, KeyPhase phase) override {
        log_->push_back(name_ + ":" + keyName(key) + (phase == KeyPhase::Pressed ? "+" : "-"));
        return takes_;
    }
    void onBackKey() override { log_->push_back(name_ + ":back"); }

  private:
    std::string name_;
    std::vector<std::string>* log_;
    bool takes_;
};

using KeyDispatch = EngineFixture;

TEST_F(KeyDispatch, AKeyGoesToTheTopmostLayerThatTakesItAndTheRestToTheFallback) {
    std::vector<std::string> log;
    auto* level = new KeyLayer("level", &log, true);
    auto* popup = new KeyLayer("popup", &log, false);
    scene->addChild(level);
    scene->addChild(popup);
    level->release();
    popup->release();
    director->getBackKeyDispatcher()->setFallback([&](Key key, KeyPhase) {
        log.push_back(std::string("fallback:") + keyName(key));
        return true;
    });
    InputEntry::key(Key::Swap, KeyPhase::Pressed);
    level->setVisible(false);  // hidden layers take no input
    InputEntry::key(Key::Fire, KeyPhase::Pressed);
    InputEntry::backKey();
    director->getBackKeyDispatcher()->setFallback(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"popup:swap+", "level:swap+", "popup:fire+",
                                             "fallback:fire", "popup:back"}));
}

// A button of `size` points centred at `at`, counting its presses.
Widget* button(Node* parent, Vec2 at, std::vector<std::string>* log, const std::string& name) {
    Widget* w = Widget::create();
    w->setName(name);
    w->setContentSize(Size(60, 40));
    w->setAnchorPoint(Vec2(0.5f, 0.5f));
    w->setPosition(at);
    w->setTouchEnabled(true);
    w->addTouchEventListener([log, name](Ref*, TouchEventType type) {
        if (type == TouchEventType::Ended) log->push_back(name);
    });
    parent->addChild(w);
    return w;
}

class FocusRingTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ring = std::make_unique<FocusRing>([this]() -> Node* { return scene; });
        ring->install();
        screen = Layer::create();
        scene->addChild(screen);
        // An L of buttons: two on a row at the top, one under the left one.
        button(screen, Vec2(100, 700), &taps, "top-left");
        button(screen, Vec2(380, 700), &taps, "top-right");
        button(screen, Vec2(100, 300), &taps, "low-left");
        Widget* hidden = button(screen, Vec2(380, 300), &taps, "hidden");
        hidden->setVisible(false);
        Widget* off = button(screen, Vec2(240, 500), &taps, "disabled");
        off->setEnabled(false);
        button(screen, Vec2(240, -200), &taps, "below the screen");
    }
    void TearDown() override {
        ring.reset();
        EngineFixture::TearDown();
    }
    std::string focusedName() const {
        auto* w = dynamic_cast<Widget*>(ring->focused());
        return w ? w->getName() : "";
    }
    void press(Key key) {
        InputEntry::key(key, KeyPhase::Pressed);
        InputEntry::key(key, KeyPhase::Released);
    }

    std::unique_ptr<FocusRing> ring;
    Layer* screen = nullptr;
    std::vector<std::string> taps;
};

TEST_F(FocusRingTest, ArrowsMoveBetweenTheButtonsThatTakeTouchesAndEnterTapsTheFocusedOne) {
    EXPECT_EQ(ring->candidates().size(), 3u);
    const struct {
        Key key;
        const char* focused;
    } moves[] = {
        {Key::Right, "top-left"},      // the first press only shows the ring
        {Key::Right, "top-right"},     //
        {Key::Right, "top-right"},     // nothing further right
        {Key::FocusDown, "low-left"},  // nothing straight below: the nearest ahead
        {Key::Up, "top-left"},         //
        {Key::Left, "top-left"},       //
        {Key::FocusDown, "low-left"},  //
        {Key::FocusUp, "top-left"},    //
    };
    for (const auto& move : moves) {
        press(move.key);
        EXPECT_EQ(focusedName(), move.focused) << keyName(move.key);
    }
    ASSERT_NE(ring->ringNode(), nullptr);
    EXPECT_TRUE(ring->ringNode()->isVisible());
    EXPECT_EQ(ring->ringNode()->getParent(), scene);
    press(Key::Confirm);
    press(Key::Fire);
    EXPECT_EQ(taps, (std::vector<std::string>{"top-left", "top-left"}));
}

TEST_F(FocusRingTest, APopupOnTopHoldsTheFocusUntilItGoes) {
    press(Key::Right);
    ASSERT_EQ(focusedName(), "top-left");
    Layer* popup = Layer::create();
    scene->addChild(popup, 10);
    button(popup, Vec2(240, 400), &taps, "popup-ok");
    EXPECT_EQ(focusedName(), "");  // the screen's button is not on offer under the popup
    press(Key::Confirm);           // shows the ring on the popup's button
    press(Key::Confirm);
    EXPECT_EQ(taps, std::vector<std::string>{"popup-ok"});
    popup->removeFromParentAndCleanup(true);
    frames(1);
    EXPECT_EQ(focusedName(), "");
    EXPECT_FALSE(ring->ringNode()->isVisible());
    press(Key::Confirm);  // the ring comes back on the screen, tapping nothing yet
    EXPECT_EQ(taps, std::vector<std::string>{"popup-ok"});
    EXPECT_EQ(focusedName(), "top-left");
}

}  // namespace
