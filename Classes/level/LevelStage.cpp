/*
 * Builds the fixed scenery as children of a given node and hands back plain pointers to the parts
 * the level works with later. The parent keeps the nodes alive, so those pointers hold only while
 * the nodes stay in it. The blast animation is not a node and lives by its own retain instead.
 */
#include "level/LevelStage.h"

#include <cstdio>
#include <vector>

#include "engine/labels/LabelBMFont.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteBatchNode.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "level/BubbleSprites.h"

CannonCorner buildCannonCorner(gb::Node* parent, gb::Vec2 gun, gb::Vec2 next,
                               std::function<void(gb::Ref*)> onSwap) {
    CannonCorner corner;
    corner.topLine = createFrameSprite("topLine.png");
    corner.topLine->setAnchorPoint(gb::Vec2{0.f, 0.f});
    corner.topLine->setPosition(0.f, 720.f);
    parent->addChild(corner.topLine, -5);

    // Both points are hidden nodes: they carry a position and draw nothing.
    corner.gunPoint = gb::Node::create();
    corner.gunPoint->setPosition(gun);
    corner.gunPoint->setVisible(false);
    parent->addChild(corner.gunPoint);
    corner.nextPoint = gb::Node::create();
    corner.nextPoint->setPosition(next);
    corner.nextPoint->setVisible(false);
    parent->addChild(corner.nextPoint);
    corner.swapButton = gb::MenuItemSprite::create(
        createFrameSprite("swap.png"), createFrameSprite("swap.png"), std::move(onSwap));
    corner.swapButton->setPosition(126.f, 130.f);
    // With the menu at the origin, the button's position reads as the parent's own coordinates.
    // Order -12 puts it behind the seat at -10.
    gb::Menu* swapMenu = gb::Menu::create(corner.swapButton, nullptr);
    swapMenu->setPosition(0.f, 0.f);
    parent->addChild(swapMenu, -12);
    corner.seat = createFrameSprite("seat.png");
    corner.seat->setPosition(125.f, 70.f);
    parent->addChild(corner.seat, -10);
    corner.movesLabel = gb::LabelBMFont::create("0", "last_bubble_font.fnt");
    // Without the font the corner is returned with a null movesLabel, so its users must check it.
    if (corner.movesLabel) {
        corner.movesLabel->setPosition(124.f, 150.f);
        parent->addChild(corner.movesLabel, -10);
    }
    return corner;
}

StageDecor buildStageDecor(gb::Node* parent) {
    StageDecor decor;
    if (gb::ParticleSystem* stars = gb::ParticleSystem::create("res/flying_stars2.plist"))
        parent->addChild(stars);
    if (gb::ParticleSystem* petal = gb::ParticleSystem::create("res/petal.plist")) {
        petal->setScale(0.35f);
        petal->setPosition(80.f, 150.f);
        parent->addChild(petal);
    }
    auto* frames = gb::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("res/red_explode_anis.plist");
    std::vector<gb::SpriteFrame*> explode;
    for (int i = 1; i <= 26; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "red_explode_%02d.png", i);
        // A frame that is not in the list is skipped, which shortens the blast; the full 26 frames
        // at 0.055 s last 1.43 s.
        if (gb::SpriteFrame* frame = frames->getSpriteFrameByName(name)) explode.push_back(frame);
    }
    decor.bombBlast = gb::Animation::createWithSpriteFrames(explode, 0.055f);
    // No node holds the animation yet, so without this it would be freed once its autorelease ran
    // out.
    decor.bombBlast->retain();
    decor.bubbleBatch = gb::SpriteBatchNode::create("res/bubbles.png", 29);
    if (decor.bubbleBatch) {
        decor.bubbleBatch->setPosition(0.f, 0.f);
        parent->addChild(decor.bubbleBatch, 1);
    }
    return decor;
}
