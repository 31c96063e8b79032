// Actions: a sequence of moves with a callback, a spawn of a jump, turn and fade, the
// same move with three eases side by side, and each wrapped to repeat for ever.
#include <memory>
#include <string>

#include "ExampleHarness.h"
#include "engine/actions/Actions.h"
#include "engine/labels/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"

namespace {

gb::Sprite* bubble(gb::Node* parent, const char* file, float x, float y) {
    gb::Sprite* sprite = gb::Sprite::create(file);
    sprite->setPosition(x, y);
    parent->addChild(sprite);
    return sprite;
}

gb::Scene* makeScene() {
    gb::Scene* scene = gb::Scene::create();
    scene->addChild(gb::LayerColor::create(gb::Color4B(30, 40, 70, 255)), -1);
    gb::LabelTTF* laps = gb::LabelTTF::create("laps: 0", "sans", 24);
    laps->setPosition(240, 760);
    scene->addChild(laps);

    // A square walked corner to corner; the callback at the end counts the laps.
    gb::Sprite* walker = bubble(scene, "bubble_1.png", 80, 680);
    auto lapsDone = std::make_shared<int>(0);
    walker->runAction(gb::RepeatForever::create(gb::Sequence::create(
        gb::MoveBy::create(0.5f, gb::Vec2(120, 0)), gb::MoveBy::create(0.5f, gb::Vec2(0, -120)),
        gb::MoveBy::create(0.5f, gb::Vec2(-120, 0)), gb::MoveBy::create(0.5f, gb::Vec2(0, 120)),
        gb::CallFunc::create(
            [laps, lapsDone] { laps->setString("laps: " + std::to_string(++*lapsDone)); }),
        nullptr)));

    // A spawn runs its actions together: a jump while turning and fading out, then back.
    gb::Sprite* jumper = bubble(scene, "bubble_2.png", 340, 560);
    gb::FiniteTimeAction* away =
        gb::Spawn::create(gb::JumpBy::create(1.0f, gb::Vec2(60, 0), 60, 2),
                          gb::RotateBy::create(1.0f, 360), gb::FadeTo::create(1.0f, 60), nullptr);
    gb::FiniteTimeAction* back = gb::Spawn::create(gb::MoveBy::create(0.5f, gb::Vec2(-60, 0)),
                                                   gb::FadeIn::create(0.5f), nullptr);
    jumper->runAction(gb::RepeatForever::create(gb::Sequence::create(away, back, nullptr)));

    // One move, three curves: all three arrive together but travel differently.
    const char* files[] = {"bubble_3.png", "bubble_4.png", "bubble_5.png"};
    for (int i = 0; i < 3; ++i) {
        gb::Sprite* racer = bubble(scene, files[i], 60, 380 - 110 * i);
        gb::ActionInterval* move = gb::MoveBy::create(1.5f, gb::Vec2(360, 0));
        gb::ActionInterval* eased =
            i == 0   ? gb::EaseIn::create(move, 2)
            : i == 1 ? static_cast<gb::ActionInterval*>(gb::EaseOut::create(move, 2))
                     : gb::EaseExponentialIn::create(move);
        racer->runAction(gb::RepeatForever::create(
            gb::Sequence::create(eased, gb::DelayTime::create(0.25f),
                                 gb::Place::create(gb::Vec2(60, 380 - 110 * i)), nullptr)));
        racer->runAction(gb::RepeatForever::create(gb::Sequence::create(
            gb::ScaleTo::create(0.4f, 1.3f), gb::ScaleTo::create(0.4f, 1.0f), nullptr)));
    }
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    return runExample(argc, argv, "example_actions", {}, makeScene);
}
