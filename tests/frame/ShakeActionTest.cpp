/*
 * Runs ShakeAction on a node of a running scene and samples its position after each sixtieth of a
 * second. One test follows a whole shake, the other stops it midway; both expect the node back at
 * its start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "NodeOnStage.h"
#include "common/ShakeAction.h"

namespace {
struct ShakeTest : NodeOnStage {
    void SetUp() override {
        // A fixed seed keeps the random offsets, and so the number of moves, the same on each run.
        srand48(7);
        NodeOnStage::SetUp();
        // Has to follow the base SetUp, which creates the node.
        node->setPosition(100, 200);
    }
};
}  // namespace

// The shot's shake: 0.2 s, 3.3 points, at most every 0.1 of progress. Offsets grow
// with the progress and never pass it; the node ends where it started.
TEST_F(ShakeTest, ShakesWithinTheGrowingStrengthAndComesBack) {
    node->runAction(ShakeAction::createWithStrength(0.2f, 3.3f, 1.5f, 0.1f));
    int moves = 0;
    gb::Vec2 last = node->getPosition();
    // 0.2 s is 12 frames, so this stops one short of the end. At frame 6 the progress is 0.5 and x
    // may be off by 1.65 at most.
    for (int frame = 1; frame < 12; ++frame) {
        director->mainLoop(1.0f / 60);
        gb::Vec2 offset = node->getPosition() - gb::Vec2(100, 200);
        float progress = frame / 12.0f;
        EXPECT_LE(std::fabs(offset.x), 3.3f * progress + 1e-4f) << frame;
        EXPECT_LE(std::fabs(offset.y), 1.5f * progress + 1e-4f) << frame;
        if (node->getPosition().x != last.x || node->getPosition().y != last.y) ++moves;
        last = node->getPosition();
    }
    EXPECT_GE(moves, 3) << "it shakes";
    EXPECT_LT(moves, 11) << "not on every frame: the accumulator must reach the interval";
    for (int frame = 0; frame < 3; ++frame) director->mainLoop(1.0f / 60);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_FLOAT_EQ(node->getPositionY(), 200);
}

TEST_F(ShakeTest, StoppedEarlyPutsTheNodeBack) {
    node->runAction(ShakeAction::create(1.0f, 10.0f, 0.0f));
    // A third of the one-second shake, so the action is still running when stopped.
    for (int frame = 0; frame < 20; ++frame) director->mainLoop(1.0f / 60);
    EXPECT_NE(node->getPositionX(), 100);
    node->stopAllActions();
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_FLOAT_EQ(node->getPositionY(), 200);
}
