// Progress timers (a bar filling left to right and a radial sweep, driven by progress
// actions) and a menu of two sprite items: one restarts the bar, one the sweep.
#include "ExampleHarness.h"
#include "engine/actions/Actions.h"
#include "engine/labels/LabelTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/sprites/Sprite.h"

namespace {

gb::MenuItemSprite* button(const char* file, const char* caption, gb::MenuItem::Callback callback) {
    gb::Sprite* pressed = gb::Sprite::create(file);
    pressed->setColor(gb::Color3B(160, 160, 160));  // darker while the finger is down
    gb::MenuItemSprite* item =
        gb::MenuItemSprite::create(gb::Sprite::create(file), pressed, std::move(callback));
    gb::LabelTTF* label = gb::LabelTTF::create(caption, "sans", 20);
    label->setPosition(item->getContentSize().width / 2, -16);
    item->addChild(label);
    return item;
}

gb::Scene* makeScene() {
    gb::Scene* scene = gb::Scene::create();
    scene->addChild(gb::LayerColor::create(gb::Color4B(30, 50, 60, 255)), -1);

    // A bar grows from its midpoint along the axes whose change rate is 1.
    gb::ProgressTimer* bar =
        gb::ProgressTimer::create(gb::Sprite::create("denglujiemianjindutiao.png"));
    bar->setType(gb::ProgressTimer::Bar);
    bar->setMidpoint(gb::Vec2(0, 0.5f));
    bar->setBarChangeRate(gb::Vec2(1, 0));
    bar->setPosition(240, 640);
    scene->addChild(bar);
    bar->runAction(gb::ProgressTo::create(1.5f, 100));

    // A radial sweep clockwise from twelve o'clock.
    gb::ProgressTimer* sweep = gb::ProgressTimer::create(gb::Sprite::create("bubble_5.png"));
    sweep->setType(gb::ProgressTimer::Radial);
    sweep->setScale(3);
    sweep->setPosition(240, 440);
    scene->addChild(sweep);
    sweep->runAction(gb::RepeatForever::create(gb::Sequence::create(
        gb::ProgressFromTo::create(2, 0, 100), gb::DelayTime::create(0.5f), nullptr)));

    // A menu takes single touches ahead of ordinary layers; items sit relative to it.
    gb::Menu* menu = gb::Menu::create(
        button("bubble_1.png", "bar",
               [bar](gb::Ref*) {
                   bar->stopAllActions();
                   bar->runAction(gb::ProgressFromTo::create(1.5f, 0, 100));
               }),
        button("bubble_2.png", "sweep", [sweep](gb::Ref*) { sweep->setPercentage(0); }), nullptr);
    menu->alignItemsHorizontally(80);
    menu->setPosition(240, 200);
    scene->addChild(menu);
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    return runExample(argc, argv, "example_progress_menu", {}, makeScene);
}
