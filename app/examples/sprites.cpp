// Sprites three ways: a whole image file, frames of a sprite sheet (kept together in a
// batch node), and a frame animation played from the sheet's frames.
#include <cstdio>

#include "ExampleHarness.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteBatchNode.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace {

gb::Scene* makeScene() {
    gb::Scene* scene = gb::Scene::create();

    // A file name gives a sprite of the whole image, anchored at its centre.
    gb::Sprite* background = gb::Sprite::create("game_bg0.jpg");
    background->setPosition(240, 400);
    scene->addChild(background, -1);

    // A sheet's list registers every frame by name; sprites then show one rectangle of
    // the sheet image, and a batch node keeps them in one run of that texture.
    auto* frames = gb::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("res/bubbles.plist");
    gb::SpriteBatchNode* row = gb::SpriteBatchNode::create("res/bubbles.png");
    scene->addChild(row);
    for (int i = 1; i <= 7; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "bubble_%d.png", i);
        gb::Sprite* bubble = gb::Sprite::createWithSpriteFrameName(name);
        bubble->setPosition(60 * i, 600);
        row->addChild(bubble, 0, i);
    }

    // The same frame flipped, tinted and drawn additively.
    gb::Sprite* tinted = gb::Sprite::createWithSpriteFrameName("bubble_3.png");
    tinted->setFlipX(true);
    tinted->setColor(gb::Color3B(255, 120, 120));
    tinted->setScale(2);
    tinted->setPosition(140, 130);
    scene->addChild(tinted);
    gb::Sprite* glowing = gb::Sprite::createWithSpriteFrameName("bubble_3.png");
    glowing->setBlendAdditive(true);
    glowing->setScale(2);
    glowing->setPosition(340, 130);
    scene->addChild(glowing);

    // A frame animation: 26 frames of another sheet, 1/30 s each, for ever.
    frames->addSpriteFramesWithFile("res/red_explode_anis.plist");
    gb::Animation* explode = gb::Animation::create();
    for (int i = 1; i <= 26; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "red_explode_%02d.png", i);
        explode->addSpriteFrameWithName(name);
    }
    explode->setDelayPerUnit(1.0f / 30);
    gb::Sprite* burst = gb::Sprite::createWithSpriteFrameName("red_explode_01.png");
    burst->setPosition(240, 380);
    burst->setScale(1.5f);
    burst->runAction(gb::RepeatForever::create(gb::Animate::create(explode)));
    scene->addChild(burst);
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    return runExample(argc, argv, "example_sprites", {}, makeScene);
}
