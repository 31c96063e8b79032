// Menus through the director's touch dispatcher, and frame animations stepped by the
// director at 1/60 s.
#include <algorithm>
#include <functional>

#include "RenderFixture.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/menu/Menu.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"

namespace {

using gb::TouchPhase;

// Gives each test a fresh scene on the shared director and drives it by hand: touches go in
// through dispatch() and time through mainLoop(). The menu tests play touch sequences on a 40 x 20
// button and count callbacks and the touches other layers receive. The animation tests note which
// frame a sprite shows after each step and compare the list with a computed one. Director and
// texture cache are reached as singletons, so the scene is swapped before and after a test and the
// cache is destroyed at the end.
class OnStage : public ::testing::Test {
  protected:
    void SetUp() override {
        // Written before any sprite asks for it by name. Its size sets the bounds that the touch
        // coordinates in the tests rely on.
        gbtest::writePng(assets.path("button.png"), 40, 20, [](int, int) {
            return gbtest::Rgba{200, 0, 0, 255};
        });
        scene = gb::Scene::create();
        director->replaceScene(scene);
        director->mainLoop(1.0f / 60);
    }
    void TearDown() override {
        // The test's scene is replaced and a step run before the cache goes, so that nodes using
        // cached textures are let go first.
        director->replaceScene(gb::Scene::create());
        director->mainLoop(1.0f / 60);
        gb::TextureCache::destroyInstance();
    }
    void touch(TouchPhase phase, float x, float y) {
        // The same 0 goes with every phase, so that a Began and what follows it belong to one
        // touch.
        director->getTouchDispatcher()->dispatch(phase, 0, gb::Vec2(x, y));
    }

    gbtest::TempAssets assets;
    gb::Director* director = gb::Director::getInstance();
    // Not retained here; use it only while it is the director's scene, which ends in TearDown.
    gb::Scene* scene = nullptr;
};

// A layer below the menu that records what reaches it.
class Catcher : public gb::Layer {
  public:
    int began = 0;
    // The comma counts the touch and then returns true, which claims it.
    bool onTouchBegan(gb::Touch*) override { return ++began, true; }
};

// A touch belongs to the item only if it began there, and fires only if it also ends there.
// Beginning at x = 215 is 5 left of the item, so ending on its centre does nothing, while sliding
// to 300 and back to 255 fires because 255 lies within 220..260.
TEST_F(OnStage, MenuItemFiresOnlyWhenReleasedOnIt) {
    struct Step {
        TouchPhase phase;
        float x, y;
    };
    // The item covers 220..260 x 390..410 (a 40 x 20 image at the centre 240, 400).
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int fired;
        // Also tells whether the first touch hit the item, which is why it decides how many
        // touches the layer below should see.
        bool selectedAfterFirst;
    } cases[] = {
        {"tap", {{TouchPhase::Began, 240, 400}, {TouchPhase::Ended, 241, 401}}, 1, true},
        {"slid off",
         {{TouchPhase::Began, 225, 395},
          {TouchPhase::Moved, 300, 395},
          {TouchPhase::Ended, 300, 395}},
         0,
         true},
        {"slid off and back",
         {{TouchPhase::Began, 225, 395},
          {TouchPhase::Moved, 300, 395},
          {TouchPhase::Moved, 255, 405},
          {TouchPhase::Ended, 255, 405}},
         1,
         true},
        {"cancelled", {{TouchPhase::Began, 240, 400}, {TouchPhase::Cancelled, 240, 400}}, 0, true},
        {"began beside", {{TouchPhase::Began, 215, 400}, {TouchPhase::Ended, 240, 400}}, 0, false},
    };
    for (const Case& c : cases) {
        int fired = 0;
        gb::MenuItemSprite* item = gb::MenuItemSprite::create(gb::Sprite::create("button.png"),
                                                              gb::Sprite::create("button.png"),
                                                              [&](gb::Ref*) { ++fired; });
        gb::Menu* menu = gb::Menu::create(item, nullptr);
        // Built by hand because Catcher declares no create() of its own. autorelease() gives up
        // the reference from new, so from addChild on the scene keeps the layer alive.
        Catcher* below = new Catcher();
        below->init();
        below->autorelease();
        below->setTouchMode(gb::TouchMode::OneByOne);
        below->setTouchEnabled(true);
        scene->addChild(below);
        scene->addChild(menu);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            touch(c.steps[i].phase, c.steps[i].x, c.steps[i].y);
            // Checked right after Began, since by the end of each case the item is no longer
            // selected.
            if (i == 0) {
                EXPECT_EQ(item->isSelected(), c.selectedAfterFirst) << c.what;
                EXPECT_EQ(item->getSelectedImage()->isVisible(), c.selectedAfterFirst) << c.what;
            }
        }
        EXPECT_EQ(fired, c.fired) << c.what;
        EXPECT_FALSE(item->isSelected()) << c.what;
        // Touches on the item are swallowed; others go on to the layer below.
        EXPECT_EQ(below->began, c.selectedAfterFirst ? 0 : 1) << c.what;
        // Takes this case's menu away before the next one sends touches; its callback refers to a
        // `fired` that ends with this pass.
        scene->removeAllChildren();
    }
}

TEST_F(OnStage, MenuBehindAHigherPriorityLayerGetsNothing) {
    int fired = 0;
    gb::Menu* menu =
        gb::Menu::create(gb::MenuItemSprite::create(gb::Sprite::create("button.png"), nullptr,
                                                    [&](gb::Ref*) { ++fired; }),
                         nullptr);
    Catcher* blocker = new Catcher();
    blocker->init();
    blocker->autorelease();
    blocker->setTouchMode(gb::TouchMode::OneByOne);
    // Lower numbers are served first, so one less than the menu's priority puts the blocker ahead
    // of it.
    blocker->setTouchPriority(gb::Menu::kDefaultTouchPriority - 1);
    blocker->setTouchEnabled(true);
    scene->addChild(menu);
    scene->addChild(blocker);
    touch(TouchPhase::Began, 240, 400);
    touch(TouchPhase::Ended, 240, 400);
    EXPECT_EQ(blocker->began, 1);
    EXPECT_EQ(fired, 0);
}

// Which of `frames` the sprite shows (-1: another one) after each of `steps` frames.
std::vector<int> framesShown(gb::Director* director, gb::Sprite* sprite,
                             const std::vector<gb::SpriteFrame*>& frames, int steps) {
    std::vector<int> shown;
    for (int step = 0; step < steps; ++step) {
        // The step comes before the look, so entry 0 is the state after 1/60 s and not the
        // starting one.
        director->mainLoop(1.0f / 60);
        // Frames are matched by pointer; an equal frame in another object would count as -1.
        const auto at = std::find(frames.begin(), frames.end(), sprite->getSpriteFrame());
        shown.push_back(at == frames.end() ? -1 : int(at - frames.begin()));
    }
    return shown;
}

// A parent drives the animation through update() alone; it must still advance, on the
// same frame boundaries as when it runs by itself.
TEST_F(OnStage, AnimateInsideCompositesFollowsItsParentsTime) {
    gb::Texture2D* texture = gb::TextureCache::getInstance()->addImage("button.png");
    std::vector<gb::SpriteFrame*> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(gb::SpriteFrame::create(texture, gb::Rect(0, 0, 10 + i, 10)));
    // Frame shown after n steps of 1/60 s for 0.1 s frames, played once from step `from`.
    auto once = [](int n, int from) { return n < from ? -1 : std::min(2, (n - from) / 6); };
    struct Case {
        const char* name;
        std::function<gb::Action*(gb::Animate*)> wrap;
        std::function<int(int)> expected;
    };
    // A 0.1 s frame lasts 6 steps. Alone, steps 1 to 5 show frame 0, 6 to 11 frame 1, and from 12
    // on frame 2 stays. After the delay, steps 1 to 5 give -1, step 6 must already show frame 0,
    // and frames 1 and 2 follow at steps 12 and 18.
    const Case cases[] = {
        {"alone", [](gb::Animate* a) { return a; }, [&](int n) { return once(n, 0); }},
        {"sequence after a delay",
         [](gb::Animate* a) {
             return gb::Sequence::create(gb::DelayTime::create(0.1f), a, nullptr);
         },
         [&](int n) { return once(n, 6); }},
        {"spawn with a longer action",
         [](gb::Animate* a) { return gb::Spawn::create(a, gb::DelayTime::create(0.6f), nullptr); },
         [&](int n) { return once(n, 0); }},
    };
    // Held here: each case's sprite and actions go away before the next one starts.
    gb::Animation* animation = gb::Animation::createWithSpriteFrames(frames, 0.1f, 1);
    animation->retain();
    for (const Case& c : cases) {
        gb::Sprite* sprite = gb::Sprite::createWithTexture(texture);
        scene->addChild(sprite);
        sprite->runAction(c.wrap(gb::Animate::create(animation)));
        std::vector<int> expected;
        // Forty steps outlast even the 0.6 s spawn, which is over at step 36, so the last frame
        // must also remain once the whole action has ended.
        for (int n = 1; n <= 40; ++n) expected.push_back(c.expected(n));
        EXPECT_EQ(framesShown(director, sprite, frames, 40), expected) << c.name;
        sprite->removeFromParent();
    }
    animation->release();
}

TEST_F(OnStage, AnimateShowsEachFrameForItsDelayAndCanRestore) {
    gb::Texture2D* texture = gb::TextureCache::getInstance()->addImage("button.png");
    std::vector<gb::SpriteFrame*> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(gb::SpriteFrame::create(texture, gb::Rect(0, 0, 10 + i, 10)));
    // Two loops of three 0.1 s frames make 0.6 s, or 36 steps; the 37th checks that nothing
    // changes afterwards.
    gb::Animation* animation = gb::Animation::createWithSpriteFrames(frames, 0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    gb::Sprite* sprite = gb::Sprite::createWithTexture(texture);
    // Read before the action runs, because the animation replaces the sprite's frame.
    gb::SpriteFrame* original = sprite->getSpriteFrame();
    scene->addChild(sprite);
    sprite->runAction(gb::Animate::create(animation));

    // After step i, (i + 1) / 60 s have passed: each frame stays for six steps, twice.
    const std::vector<int> shown = framesShown(director, sprite, frames, 37);
    std::vector<int> expected;
    // Here i counts from 0: i = 5 is the sixth step and gives 6 / 6 = 1, i = 17 gives 3 % 3 = 0 as
    // the second loop begins, and i = 34 gives 5 % 3 = 2.
    for (int i = 0; i < 35; ++i) expected.push_back(((i + 1) / 6) % 3);
    expected.push_back(-1);  // 0.6 s: the action ends and puts the original frame back
    expected.push_back(-1);
    EXPECT_EQ(shown, expected);
    // The -1 entries only say that none of the three frames is shown; this proves it is the very
    // frame from before.
    EXPECT_EQ(sprite->getSpriteFrame(), original);
}

}  // namespace
