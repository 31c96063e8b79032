#pragma once
// A level layer with a small board: a configuration of 12 columns and a
// bubble radius of 20 points (40-point cells on the 480-point board), a screen
// 800 points high (board top at 725).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../services/TempDir.h"
#include "profile/GameConfig.h"
#include "level/GameLayer.h"
#include "profile/LevelData.h"
#include "level/bubble.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"

class BoardTest : public ::testing::Test {
  protected:
    static constexpr int kColumns = 12;

    void SetUp() override {
        assets.write("res/config", R"({"col": 12, "bubbleRadius": 20})");
        gb::FileUtils& files = gb::FileUtils::instance();
        files.reset();
        files.addRoot(assets.path());
        files.addSearchPath("res/");
        config = std::make_unique<GameConfig>();
        config->init();
        ASSERT_EQ(config->getCol(), kColumns);

        layer = GameLayer::create();
        ASSERT_NE(layer, nullptr);
        layer->retain();
        layer->onEnter();  // actions run only on nodes in a running tree
        layer->m_screenHeight = 800.f;
        layer->resetWord();
    }
    void TearDown() override {
        layer->onExit();
        layer->release();
        config.reset();
        gb::FileUtils::instance().reset();
        for (const std::string& name : framesAdded)
            gb::SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
    }

    // Builds the board from grid rows (row 0 on top); `moves` pads the row count.
    void build(std::vector<std::vector<int>> rows, int moves = 4) {
        level.totalLineNum = static_cast<int>(rows.size());
        level.targetbubble = moves;
        level.targetGrids = std::move(rows);
        for (auto& row : level.targetGrids) row.resize(kColumns, 0);
        layer->m_levelData = &level;
        ASSERT_TRUE(layer->initializeBubbleMap(gb::Rect{{0.f, 200.f}, {480.f, 525.f}}, 40.f));
        layer->clearMap();
        layer->board().setLineCount(layer->board().rows());
        ASSERT_TRUE(layer->initBubbleStateMap(layer->board().rows()));
    }

    bubble* cell(int key) { return layer->bubbleAt(key); }
    static int key(int row, int column) { return row * kColumns + column; }

    // Puts 40 x 40 frames of these names into the frame cache (removed again
    // after the test), so sprites made from them show something.
    void addFrames(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            gb::Texture2D* texture = gb::Texture2D::createWithImage(gb::Image(40, 40), name);
            gb::SpriteFrameCache::getInstance()->addSpriteFrame(
                gb::SpriteFrame::createWithTexture(texture), name);
            framesAdded.push_back(name);
        }
    }
    static bool shows(const gb::Sprite* sprite, const std::string& frameName) {
        gb::SpriteFrame* frame =
            gb::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        return sprite && frame && sprite->getSpriteFrame() == frame;
    }

    // A shot flying from `from` (points) with `velocity` (m/s).
    bubble* fire(int code, gb::Vec2 from, b2Vec2 velocity) {
        auto* shot = new bubble();
        shot->state = code;
        shot->setFilterTypeByState();
        shot->m_position = from;
        shot->m_phase = BubblePhase::Flying;
        shot->m_isShot = true;
        shot->addB2Body(code == BUBBLE_SUPER);
        shot->m_body->SetLinearVelocity(velocity);
        layer->shotFlight().track(shot);
        layer->shotFlight().markShooting(false);
        return shot;
    }

    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            layer->stepWorld();
            for (bubble* b : layer->shotFlight().inFlight()) b->update(1.f / 60.f);
            for (bubble* b : layer->shotFlight().waitingToLand()) b->update(1.f / 60.f);
        }
    }

    TempDir assets;
    std::unique_ptr<GameConfig> config;
    std::vector<std::string> framesAdded;
    GameLayer* layer = nullptr;
    LevelData level;
};
