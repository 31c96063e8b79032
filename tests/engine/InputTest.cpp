/*
 * Sends touches and back keys into the engine and checks which layers hear of them, and in what
 * order. Most tests stack up InputLayers, which write what they receive into the log shared with
 * the InputTest fixture, send a whole tap, and compare the log with an exact list, so a missing,
 * extra or misplaced event fails alike. Two tests use small layers of their own that keep touch
 * positions instead. Touches go straight to the TouchDispatcher except in the last test, which
 * goes through InputEntry, where raw coordinates are brought into range.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/entry/InputEntry.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"

using namespace gb;

namespace {

// Writes "<name>:<event>" for everything it receives.
class InputLayer : public Layer {
  public:
    // The log is borrowed, so it must outlive the layer. The constructor calls init() itself
    // because the tests make these layers with plain new.
    InputLayer(std::string name, std::vector<std::string>* log)
        : name_(std::move(name)), log_(log) {
        init();
    }
    // The answer onTouchBegan gives. A targeted layer that answers false hears nothing more of
    // that touch, neither its moves nor its end.
    bool claims = true;
    bool takesSecondary = false;
    // Runs after "began" is in the log and before claims is read, so a hook may still change the
    // answer, and the layer must stay alive until the hook returns.
    std::function<void()> onBegan;

    bool takesSecondaryButton() const override { return takesSecondary; }

    bool onTouchBegan(Touch*) override {
        record("began");
        if (onBegan) onBegan();
        return claims;
    }
    void onTouchMoved(Touch*) override { record("moved"); }
    void onTouchEnded(Touch*) override { record("ended"); }
    void onTouchCancelled(Touch*) override { record("cancelled"); }
    void onTouchesBegan(const std::vector<Touch*>&) override { record("began*"); }
    void onTouchesMoved(const std::vector<Touch*>&) override { record("moved*"); }
    void onTouchesEnded(const std::vector<Touch*>&) override { record("ended*"); }
    void onBackKey() override { record("back"); }

  private:
    void record(const char* event) { log_->push_back(name_ + ":" + event); }
    std::string name_;
    std::vector<std::string>* log_;
};

class InputTest : public EngineFixture {
  protected:
    // Sets up a layer and hangs it in the scene. A lower priority number is served earlier, so -10
    // comes before 0 whatever the order of adding.
    InputLayer* addLayer(const char* name, TouchMode mode, int priority, bool swallows = true) {
        InputLayer* layer = new InputLayer(name, &log);
        layer->setTouchMode(mode);
        layer->setTouchPriority(priority);
        layer->setSwallowsTouches(swallows);
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        // The scene holds the layer by now, so this gives up the reference that came from new. The
        // returned pointer is good only while the layer stays in the scene.
        layer->release();
        return layer;
    }
    // One complete touch: down, a move of two points to the right, up. It ends under the id it
    // began with, so the next tap starts afresh.
    void tap(int id = 1) {
        TouchDispatcher* touches = director->getTouchDispatcher();
        touches->dispatch(TouchPhase::Began, id, Vec2(10.f, 10.f));
        touches->dispatch(TouchPhase::Moved, id, Vec2(12.f, 10.f));
        touches->dispatch(TouchPhase::Ended, id, Vec2(12.f, 10.f));
    }
    std::vector<std::string> log;
};

TEST_F(InputTest, TargetedReceiversGoByPriorityAndSwallowingHidesTheTouch) {
    struct Case {
        std::string name;
        bool firstClaims;
        bool firstSwallows;
        std::vector<std::string> expected;
    };
    // A is asked first in each case. When it claims without swallowing, both layers get every
    // phase, A before B. When it declines, its swallow flag counts for nothing and B gets the
    // whole touch.
    const std::vector<Case> cases = {
        {"claims and swallows", true, true, {"A:began", "A:moved", "A:ended"}},
        {"claims without swallowing",
         true,
         false,
         {"A:began", "B:began", "A:moved", "B:moved", "A:ended", "B:ended"}},
        {"declines", false, true, {"A:began", "B:began", "B:moved", "B:ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The scene holds the only reference to the last case's layers, so this frees them; left
        // in place, they would write into this case's log.
        scene->removeAllChildren();
        // B swallows, so the standard layer C never sees the touch here.
        addLayer("B", TouchMode::OneByOne, 0);
        // With -100 C has the lowest number of the three and is still silent: targeted layers are
        // served before standard ones, whatever the priorities say.
        addLayer("C", TouchMode::AllAtOnce, -100);
        InputLayer* a = addLayer("A", TouchMode::OneByOne, -10, c.firstSwallows);
        a->claims = c.firstClaims;
        tap();
        EXPECT_EQ(log, c.expected);
    }
}

// A is set to swallow but declines, so the touch passes on to S. The starred names show that a
// standard layer gets its touches through the calls that take a list.
TEST_F(InputTest, StandardLayersGetWhatNobodySwallowed) {
    InputLayer* a = addLayer("A", TouchMode::OneByOne, 0);
    a->claims = false;
    addLayer("S", TouchMode::AllAtOnce, 0);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"A:began", "S:began*", "S:moved*", "S:ended*"}));
}

// The mouse's right button reaches only the receivers that give it a meaning
// (the level editor erases with it); everyone else never sees it, so a right
// click fires no shot and taps no button.
TEST_F(InputTest, TheSecondaryButtonReachesOnlyReceiversThatTakeIt) {
    addLayer("A", TouchMode::OneByOne, -10);
    addLayer("S", TouchMode::AllAtOnce, 0);
    tap(kSecondaryButtonTouch);
    EXPECT_TRUE(log.empty());
    // E stands behind A, which claims and swallows. It still gets the right button, because A is
    // passed over for that touch and so cannot swallow it.
    InputLayer* taker = addLayer("E", TouchMode::OneByOne, 0);
    taker->takesSecondary = true;
    tap(kSecondaryButtonTouch);
    EXPECT_EQ(log, (std::vector<std::string>{"E:began", "E:moved", "E:ended"}));
    log.clear();
    // Back to id 1: A is first again and swallows the touch, so neither E nor S logs anything.
    tap();  // the left button and fingers as before
    EXPECT_EQ(log, (std::vector<std::string>{"A:began", "A:moved", "A:ended"}));
}

TEST_F(InputTest, OnlyVisibleLayersOnStageReceiveInput) {
    InputLayer* hidden = addLayer("H", TouchMode::OneByOne, -20);
    hidden->setVisible(false);
    // The nested layer is itself visible and has both kinds of input enabled; only its parent is
    // hidden. Visibility therefore has to be checked up the whole chain of parents.
    Node* hiddenParent = Node::create();
    scene->addChild(hiddenParent);
    hiddenParent->setVisible(false);
    InputLayer* nested = new InputLayer("N", &log);
    nested->setTouchMode(TouchMode::OneByOne);
    nested->setTouchEnabled(true);
    nested->setKeypadEnabled(true);
    hiddenParent->addChild(nested);
    nested->release();
    // Enabled for touches and keys but never added to the scene, so enabling alone must not bring
    // it input.
    InputLayer* offStage = new InputLayer("O", &log);
    offStage->setTouchEnabled(true);
    offStage->setKeypadEnabled(true);
    InputLayer* shown = addLayer("V", TouchMode::OneByOne, 0);
    shown->setKeypadEnabled(true);
    tap();
    director->dispatchBackKey();
    EXPECT_EQ(log, (std::vector<std::string>{"V:began", "V:moved", "V:ended", "V:back"}));
    // No parent ever held this layer, so the reference from new is the last one and is given up
    // here.
    offStage->release();
}

TEST_F(InputTest, AReceiverMayRemoveItselfAndOthersWhileATouchIsDelivered) {
    InputLayer* first = addLayer("A", TouchMode::OneByOne, -10);
    InputLayer* second = addLayer("B", TouchMode::OneByOne, 0);
    first->claims = false;
    // A declines, so B would be next in line, but the hook frees it before its turn. N joins ahead
    // of both and still gets nothing of the running touch, not even its move or end. The hook must
    // not run twice, as its captured pointer to B is dangling afterwards; A has left the scene by
    // the second tap.
    first->onBegan = [&] {
        second->removeFromParent();  // freed now
        first->removeFromParent();
        addLayer("N", TouchMode::OneByOne, -20);  // joins for the next touch
    };
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"A:began"}));
    log.clear();
    tap(2);
    EXPECT_EQ(log, (std::vector<std::string>{"N:began", "N:moved", "N:ended"}));
}

TEST_F(InputTest, TouchesReportTheirPathAndStrayEventsAreIgnored) {
    struct PathLayer : Layer {
        Vec2 start, previous, location;
        bool onTouchBegan(Touch*) override { return true; }
        void onTouchMoved(Touch* t) override {
            start = t->getStartLocation();
            previous = t->getPreviousLocation();
            location = t->getLocation();
        }
    };
    PathLayer* layer = new PathLayer();
    layer->init();
    layer->setTouchMode(TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    layer->release();
    TouchDispatcher* touches = director->getTouchDispatcher();
    // Id 9 has no Began, so its events must neither reach the layer nor open a touch. The count of
    // one further down is touch 3 alone.
    touches->dispatch(TouchPhase::Moved, 9, Vec2(1.f, 1.f));  // never went down
    touches->dispatch(TouchPhase::Ended, 9, Vec2(1.f, 1.f));
    touches->dispatch(TouchPhase::Began, 3, Vec2(10.f, 20.f));
    touches->dispatch(TouchPhase::Moved, 3, Vec2(15.f, 25.f));
    touches->dispatch(TouchPhase::Moved, 3, Vec2(30.f, 40.f));
    // After two moves the start is still the point of Began, while the previous location is that
    // of the first move, (15, 25), and not the start.
    EXPECT_EQ(layer->start, Vec2(10.f, 20.f));
    EXPECT_EQ(layer->previous, Vec2(15.f, 25.f));
    EXPECT_EQ(layer->location, Vec2(30.f, 40.f));
    EXPECT_EQ(touches->getActiveTouchCount(), 1u);
    // Touch 3 was never lifted, so without this it would stay active when the test ends.
    touches->cancelAllTouches();
    EXPECT_EQ(touches->getActiveTouchCount(), 0u);
}

// Unlike a touch, the back key is not used up by the first layer that hears it: A and B both log
// the first press. C never enabled the keypad, and B drops out once it is switched off.
TEST_F(InputTest, BackKeyReachesEveryLayerThatEnabledIt) {
    InputLayer* a = addLayer("A", TouchMode::AllAtOnce, 0);
    InputLayer* b = addLayer("B", TouchMode::AllAtOnce, 0);
    addLayer("C", TouchMode::AllAtOnce, 0);
    a->setKeypadEnabled(true);
    b->setKeypadEnabled(true);
    director->dispatchBackKey();
    b->setKeypadEnabled(false);
    director->dispatchBackKey();
    EXPECT_EQ(log, (std::vector<std::string>{"A:back", "B:back", "A:back"}));
}

}  // namespace

TEST_F(InputTest, TouchesFarOffTheScreenAreBroughtWithinOneScreenOfIt) {
    struct WhereLayer : Layer {
        std::vector<Vec2> seen;
        bool onTouchBegan(Touch* t) override {
            seen.push_back(t->getLocation());
            return true;
        }
        void onTouchMoved(Touch* t) override { seen.push_back(t->getLocation()); }
        void onTouchEnded(Touch* t) override { seen.push_back(t->getLocation()); }
    };
    WhereLayer* layer = new WhereLayer();
    layer->init();
    layer->setTouchMode(TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    layer->release();

    const float inf = std::numeric_limits<float>::infinity();
    // Finite but huge, infinite and not a number, then one point only a little off the screen,
    // which must come through unchanged.
    const Vec2 given[] = {{3e38f, -3e9f}, {inf, -inf}, {std::nanf(""), 100.0f}, {-30.0f, 850.0f}};
    InputEntry::touch(TouchPhase::Began, 1, Vec2(100.0f, 100.0f));
    for (const Vec2& point : given) InputEntry::touch(TouchPhase::Moved, 1, point);
    InputEntry::touch(TouchPhase::Ended, 1, Vec2(static_cast<float>(1e39), 3e9f));

    const Size visible = director->getVisibleSize();
    const Vec2 origin = director->getVisibleOrigin();
    // One Began, four moves and one Ended make six, so a bad point is corrected and delivered, not
    // dropped. This is an ASSERT because an element is read by index below.
    ASSERT_EQ(layer->seen.size(), 6u);
    // The range runs from one screen before the visible area to one screen past it, hence -1 to 2
    // times its size. A NaN fails each of these comparisons, so they also prove that none gets
    // through.
    for (const Vec2& at : layer->seen) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        EXPECT_GE(at.x - origin.x, -visible.width);
        EXPECT_LE(at.x - origin.x, 2.0f * visible.width);
        EXPECT_GE(at.y - origin.y, -visible.height);
        EXPECT_LE(at.y - origin.y, 2.0f * visible.height);
    }
    // Index 0 is the Began, so index 4 is the fourth given point. It is only shifted by the
    // visible origin, which shows that InputEntry takes points relative to that origin.
    EXPECT_EQ(layer->seen[4], origin + Vec2(-30.0f, 850.0f)) << "just off the screen stays put";
}
