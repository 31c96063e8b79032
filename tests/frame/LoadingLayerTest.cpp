/*
 * Puts the title screen up from the shipped assets and plays it by hand: frames are stepped at
 * 1/60 s, so durations are checked as frame counts, and touches go straight to the dispatcher in
 * world coordinates. What a tap or key did is read from the recorded host and audio calls and from
 * the state of the button. A test that shows the screen again first ends the director and runs one
 * more frame.
 */
#include "FrameFixture.h"

#include <algorithm>

#include "profile/GlobalData.h"
#include "control/HostCallbackHandler.h"
#include "screens/popups/kbLoadingLayer.h"
#include "common/wmGameSound.h"
#include "backends/sdl/SdlCodecs.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HostCall.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/Widget.h"

namespace {
// The title screen at launch from the shipped asset tree, before its bar is full;
// no controller, so no map scene is prepared.
struct LoadingLayerTest : FreshStoreTest {
    gb::Director* director = gb::Director::getInstance();
    // Belongs to the scene it was added to, so it is good only until the director ends; show()
    // sets it anew.
    kbLoadingLayer* loading = nullptr;

    void SetUp() override {
        FreshStoreTest::SetUp();
        useShippedAssets({"res/", "startLayer/"});
        wmGameSound::getInst()->reloadSwitches();
        // The record of host calls is static and may hold calls from an earlier test, so it is
        // emptied here.
        gb::HostCall::takeRecorded();
    }
    void TearDown() override {
        // The frame after end() lets the director finish with the scene while the asset paths and
        // the store are still there.
        director->end();
        director->mainLoop(1.0f / 60);
        // The carrier is static and would carry over into later tests; 4 is a value for which the
        // menu buttons call no host method.
        HostCallbackHandler::setOperator("4");
        gb::FileUtils::instance().reset();
        FreshStoreTest::TearDown();
    }
    void show() {
        loading = kbLoadingLayer::create();
        ASSERT_NE(loading, nullptr);
        ASSERT_TRUE(loading->start());
        // The scene becomes the running one within this frame, which later frame counts must
        // include.
        director->mainLoop(1.0f / 60);
        ASSERT_EQ(director->getRunningScene(), loading->getParent());
    }
    gb::Widget* widget(const char* name) {
        // Settles on the first UI layer whose first child is a widget and returns that tree's
        // answer, null included.
        for (gb::Node* child : loading->getChildren())
            if (dynamic_cast<gb::UILayer*>(child) && child->getChildrenCount() > 0)
                if (auto* root = dynamic_cast<gb::Widget*>(child->getChildren()[0]))
                    return root->findByName(name);
        return nullptr;
    }
    void tap(gb::Node* node) {
        gb::Size size = node->getContentSize();
        // The centre is taken in the node's own space and converted, so the tap lands right
        // wherever the layout has put the node.
        gb::Vec2 point = node->convertToWorldSpace(gb::Vec2(size.width / 2, size.height / 2));
        director->getTouchDispatcher()->dispatch(gb::TouchPhase::Began, 1, point);
        director->getTouchDispatcher()->dispatch(gb::TouchPhase::Ended, 1, point);
    }
    template <class T>
    static T* find(gb::Node* node) {
        // Depth first, with the node itself before its children, so the first match in child order
        // wins.
        if (auto* hit = dynamic_cast<T*>(node)) return hit;
        for (gb::Node* child : node->getChildren())
            if (T* hit = find<T>(child)) return hit;
        return nullptr;
    }
    std::vector<std::string> hostMethods() {
        std::vector<std::string> methods;
        // Taking empties the record, so each call returns only the methods since the last one.
        for (const auto& call : gb::HostCall::takeRecorded()) methods.push_back(call.method);
        return methods;
    }
};
}  // namespace

TEST_F(LoadingLayerTest, MenuButtonsReachTheHostOnlyForCarrierThree) {
    struct Case {
        const char* carrier;
        std::vector<std::string> expected;
    };
    // The buttons exist and are tapped for all three carriers; what differs is whether the host
    // hears of it, and in which order.
    const Case cases[] = {{"3", {"MoreGame", "HelpGame", "AboutGame"}}, {"4", {}}, {"0", {}}};
    for (const Case& c : cases) {
        // Set before show(), so the screen is both built and tapped under this carrier.
        HostCallbackHandler::setOperator(c.carrier);
        show();
        for (const char* name : {"Button_moreGame", "Button_helpGame", "Button_aboutGame"}) {
            gb::Widget* button = widget(name);
            ASSERT_NE(button, nullptr) << name;
            tap(button);
        }
        EXPECT_EQ(hostMethods(), c.expected) << "carrier " << c.carrier;
        director->end();
        director->mainLoop(1.0f / 60);
    }
}

TEST_F(LoadingLayerTest, ContinueWaitsForTheBarAndTheBackKeyAsksToExit) {
    show();
    gb::Widget* login = widget("Button_login");
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(login->isVisible());
    tap(login);
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(director->getRunningScene(), loading->getParent()) << "an early tap must do nothing";
    EXPECT_FALSE(loading->isLoaded());

    // The bar fills in 1.8 s with an exponential ease-in; the button opens with it.
    gb::ProgressTimer* bar = find<gb::ProgressTimer>(loading);
    ASSERT_NE(bar, nullptr);
    int frames = 2;  // shown, then the early tap's frame
    float halfWay = -1;
    // 1.8 s at 60 frames a second is 108 frames, so frame 54 is half way. The limit of 150 ends
    // the loop if the bar never fills.
    while (frames < 150 && !loading->isLoaded()) {
        director->mainLoop(1.0f / 60);
        if (++frames == 54) halfWay = bar->getPercentage();
    }
    EXPECT_NEAR(frames, 108, 2) << "the bar takes 1.8 s";
    // The usual exponential ease-in, 2^(10(t - 1)), gives about 3 percent at t = 0.5, where a
    // linear bar would show 50.
    EXPECT_LT(halfWay, 10.0f) << "half the time gives far less than half the bar";
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100.0f);
    EXPECT_TRUE(login->isVisible());
    // Throws away host calls made so far, so that the back key's ExitGame must stand alone in the
    // next list.
    hostMethods();

    takeAudioCalls();
    director->dispatchBackKey();
    EXPECT_EQ(hostMethods(), std::vector<std::string>{"ExitGame"});
    auto audio = takeAudioCalls();
    EXPECT_TRUE(std::any_of(audio.begin(), audio.end(), [](const std::string& call) {
        return call.find("Click.ogg") != std::string::npos;
    })) << "the click sound plays first";
}

// "Tap anywhere": on a tall phone, the layout's own shape and a wide window alike, and
// after the window changes its shape, every corner of the visible window is the button.
TEST_F(LoadingLayerTest, ContinueButtonCoversTheWholeVisibleWindowOfAnyShape) {
    struct Shape {
        float width, height;
    };
    const Shape shapes[] = {{1080, 2340}, {480, 800}, {1280, 720}};
    auto coversEveryCorner = [&](gb::Widget* login) {
        const gb::Vec2 origin = director->getVisibleOrigin();
        const gb::Size size = director->getVisibleSize();
        // Nine points, at 1, 50 and 99 percent of each axis, take in the corners, the middles of
        // the edges and the centre. They are offset by the visible origin, which need not be zero.
        for (float fx : {0.01f, 0.5f, 0.99f})
            for (float fy : {0.01f, 0.5f, 0.99f}) {
                const gb::Vec2 point(origin.x + size.width * fx, origin.y + size.height * fy);
                EXPECT_TRUE(login->hitTest(point)) << "visible " << size.width << "x" << size.height
                                                   << ", tap at " << point.x << "," << point.y;
            }
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(testing::Message() << "frame " << shape.width << "x" << shape.height);
        director->setFrameSize(shape.width, shape.height);
        show();
        gb::Widget* login = widget("Button_login");
        ASSERT_NE(login, nullptr);
        coversEveryCorner(login);
        // The reference's distance from the array start is its index, so this picks the next shape
        // and wraps from the last to the first.
        const Shape& other = shapes[(&shape - shapes + 1) % 3];
        director->setFrameSize(other.width, other.height);
        // The new size is checked after a frame has run with it.
        director->mainLoop(1.0f / 60);
        coversEveryCorner(login);
        // A real tap near a far corner, once the bar is full, enters the game.
        for (int frames = 0; frames < 150 && !loading->isLoaded(); ++frames)
            director->mainLoop(1.0f / 60);
        ASSERT_TRUE(login->isTouchEnabled());
        const gb::Size size = director->getVisibleSize();
        const bool top = &shape != shapes;
        // The first shape is tapped two units inside the bottom right corner, the other two inside
        // the top right.
        const gb::Vec2 corner(size.width - 2, top ? size.height - 2 : 2);
        // The tap leaves the loading scene, which may free the button at once.
        gb::RefGuard keepLogin(login);
        director->getTouchDispatcher()->dispatch(gb::TouchPhase::Began, 1, corner);
        director->getTouchDispatcher()->dispatch(gb::TouchPhase::Ended, 1, corner);
        // The button turns its own touch off once it is used, which is how the test knows that the
        // tap arrived.
        EXPECT_FALSE(login->isTouchEnabled()) << "the tap did not reach the button";
        director->end();
        director->mainLoop(1.0f / 60);
    }
}
