// Touches two ways: a targeted receiver registered with the dispatcher that claims
// fingers starting on its bubble and drags it, and a layer taking all fingers at once
// that leaves a mark wherever one lands. A scripted finger shows both without a mouse.
#include <memory>

#include "ExampleHarness.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"

namespace {

// Claims a finger that starts on the bubble (priority 0 asks before the layer) and
// swallows it, so the layer never sees a drag.
class DragReceiver : public gb::TouchDelegate {
  public:
    explicit DragReceiver(gb::Sprite* bubble) : m_bubble(bubble) {}
    bool onTouchBegan(gb::Touch* touch) override {
        return m_bubble->getBoundingBox().containsPoint(touch->getLocation());
    }
    void onTouchMoved(gb::Touch* touch) override { m_bubble->setPosition(touch->getLocation()); }

  private:
    gb::Sprite* m_bubble;
};

// Every finger nobody swallowed leaves a mark that fades away.
class MarkLayer : public gb::Layer {
  public:
    static MarkLayer* create() { return gb::createAutoreleased<MarkLayer>(); }
    void onTouchesBegan(const std::vector<gb::Touch*>& touches) override {
        for (gb::Touch* touch : touches) {
            gb::Sprite* mark = gb::Sprite::create("bubble_4.png");
            mark->setPosition(touch->getLocation());
            mark->runAction(
                gb::Sequence::create(gb::FadeOut::create(3), gb::RemoveSelf::create(), nullptr));
            addChild(mark);
        }
    }
};

std::unique_ptr<DragReceiver> g_receiver;

gb::Scene* makeScene() {
    gb::Scene* scene = gb::Scene::create();
    scene->addChild(gb::LayerColor::create(gb::Color4B(40, 60, 40, 255)), -1);
    MarkLayer* marks = MarkLayer::create();
    marks->setTouchEnabled(true);  // all at once is the default mode
    scene->addChild(marks);

    gb::Sprite* bubble = gb::Sprite::create("bubble_1.png");
    bubble->setScale(2);
    bubble->setPosition(120, 600);
    scene->addChild(bubble);
    g_receiver = std::make_unique<DragReceiver>(bubble);
    gb::TouchDispatcher* touches = gb::Director::getInstance()->getTouchDispatcher();
    touches->addTargetedDelegate(g_receiver.get(), 0, true);

    // The scripted finger: taps at three places, then drags the bubble across.
    auto frame = std::make_shared<int>(0);
    scene->schedule(
        [touches, frame](float) {
            const int f = ++*frame;
            if (f <= 30 && f % 10 == 1) {
                const gb::Vec2 at(120.f + 12 * f, 250.f + 4 * f);
                touches->dispatch(gb::TouchPhase::Began, 1, at);
                touches->dispatch(gb::TouchPhase::Ended, 1, at);
            } else if (f == 40) {
                touches->dispatch(gb::TouchPhase::Began, 2, gb::Vec2(120, 600));
            } else if (f > 40 && f <= 70) {
                touches->dispatch(gb::TouchPhase::Moved, 2, gb::Vec2(120.f + 8 * (f - 40), 600));
            } else if (f == 71) {
                touches->dispatch(gb::TouchPhase::Ended, 2, gb::Vec2(360, 600));
            }
        },
        0, "scripted finger");
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    const int status = runExample(argc, argv, "example_touches", {}, makeScene);
    if (g_receiver)
        gb::Director::getInstance()->getTouchDispatcher()->removeDelegate(g_receiver.get());
    g_receiver.reset();
    return status;
}
