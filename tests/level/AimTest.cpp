// Touches aim and fire; the aim line's dots.
#include <cmath>

#include "LevelFixture.h"
#include "common/kbUtil.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/sprites/Sprite.h"

namespace {

int visibleDots(const std::vector<gb::Sprite*>& dots) {
    int n = 0;
    for (const gb::Sprite* dot : dots) n += dot->isVisible() ? 1 : 0;
    return n;
}

std::vector<gb::Vec2> dotPositions(const std::vector<gb::Sprite*>& dots) {
    std::vector<gb::Vec2> out;
    for (const gb::Sprite* dot : dots)
        if (dot->isVisible()) out.push_back(dot->getPosition());
    return out;
}

}  // namespace

// Below y 210 lies the cannon bar; a touch there does not aim. The screen
// fitting truncates y to whole points first, so 209.9 is 209.
TEST_F(LevelTest, TouchesAimFromY210Up) {
    play({{fullRow(2)}});
    auto* touches = director->getTouchDispatcher();
    for (float y : {209.9f, 210.f, 210.7f}) {
        SCOPED_TRACE(y);
        touches->dispatch(gb::TouchPhase::Began, 0, gb::Vec2{300.f, y});
        EXPECT_EQ(layer->aimLine().isTouching(), y >= 210.f);
        EXPECT_EQ(layer->aimLine().aimPoint().y, y >= 210.f ? 210.f : 0.f);
        touches->dispatch(gb::TouchPhase::Cancelled, 0, gb::Vec2{300.f, y});
        EXPECT_FALSE(layer->aimLine().isTouching());
    }
}

TEST_F(LevelTest, AMoveWithinFourPointsKeepsTheAim) {
    play({{fullRow(2)}});
    layer->ccTouchesBegan({300.f, 400.f});
    layer->ccTouchesMoved({304.f, 396.f});
    EXPECT_EQ(layer->aimLine().aimPoint(), (gb::Vec2{300.f, 400.f}));
    layer->ccTouchesMoved({305.f, 400.f});
    EXPECT_EQ(layer->aimLine().aimPoint(), (gb::Vec2{305.f, 400.f}));
}

// A release fires only 168 ms or more after the last accepted shot.
TEST_F(LevelTest, AReleaseWithinTheCoolDownDoesNotFire) {
    for (int64_t since : {0, 100, 167, 168, 500}) {
        SCOPED_TRACE(since);
        play({{fullRow(2)}});
        layer->aimLine().acceptShotAt(kbUtil::millisecondNow() - since);
        layer->ccTouchesBegan({240.f, 500.f});
        layer->ccTouchesEnded({240.f, 500.f});
        EXPECT_EQ(layer->shotFlight().firedThisLevel(), since >= 168 ? 1 : 0);
        EXPECT_EQ(layer->shotFlight().turnUnderway(), since >= 168);
        TearDown();
        SetUp();
    }
}

// Without the aim-line prop the line stops at the first wall; with it the
// line is mirrored there. It never has more than 50 dots.
TEST_F(LevelTest, TheAimLineEndsAtTheWallOrBouncesWithTheProp) {
    play({{fullRow(2)}});
    struct Case {
        const char* what;
        gb::Vec2 aim;
        bool bounce;
    } cases[] = {
        {"to the left wall", {100.f, 300.f}, false},
        {"mirrored at the left wall", {100.f, 300.f}, true},
        {"flat, many bounces, on a tall board", {470.f, 215.f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer->hideLine();
        layer->aimLine().setBounce(c.bounce);
        const bool tall = std::string(c.what).find("tall") != std::string::npos;
        if (tall) {
            for (auto [k, b] : layer->boardBubbles()) b->state = 0;
            layer->moveBoardBy(2000.f);
        }
        layer->ccTouchesBegan(c.aim);
        layer->drawLine(0.f);
        const std::vector<gb::Vec2> dots = dotPositions(layer->aimLine().mainDots());
        // The flight's walls and ceiling, a shot's radius (17) inside the edges.
        const AimBoard flight = layer->aimBoard();
        ASSERT_FALSE(dots.empty());
        EXPECT_EQ(layer->aimLine().mainDots().size(), 50u);
        EXPECT_LE(dots.size(), 50u);
        bool turned = false;
        for (size_t i = 0; i < dots.size(); ++i) {
            EXPECT_GE(dots[i].x, flight.leftWall - 1e-3f);
            EXPECT_LE(dots[i].x, flight.rightWall + 1e-3f);
            EXPECT_LE(dots[i].y, flight.ceiling + 1e-3f);
            if (i >= 2 && (dots[i].x - dots[i - 1].x) * (dots[i - 1].x - dots[i - 2].x) < 0)
                turned = true;
        }
        EXPECT_EQ(turned, c.bounce);
        if (!c.bounce) {
            EXPECT_FLOAT_EQ(dots.back().x, flight.leftWall) << "it ends on the wall";
        }
        if (tall) {
            EXPECT_EQ(dots.size(), 50u);
        }
    }
}

// The line stops where the shot first touches a bubble: at the first frame of
// its flight nearer than the contact distance, 2 x 20 - 3.
TEST_F(LevelTest, TheAimLineStopsAtABubble) {
    Level level;
    level.rows.assign(8, {});
    level.rows[7] = fullRow(3);
    play(level);
    layer->ccTouchesBegan({240.f, 600.f});
    layer->drawLine(kFrame);
    const std::vector<gb::Vec2> dots = dotPositions(layer->aimLine().mainDots());
    ASSERT_FALSE(dots.empty());
    const float lowestRow = cell(key(7, 6))->m_position.y;
    EXPECT_GT(dots.back().y, lowestRow - 37.f);
    EXPECT_LE(dots.back().y, lowestRow - 37.f + layer->aimBoard().stepPerFrame + 1e-3f);
}

// The line flows: every dot moves by the same part of a step.
TEST_F(LevelTest, TheDotsFlowAlongTheLine) {
    play({{fullRow(2)}});
    layer->ccTouchesBegan({240.f, 600.f});
    layer->drawLine(kFrame);
    const std::vector<gb::Vec2> before = dotPositions(layer->aimLine().mainDots());
    layer->drawLine(0.25f);
    const std::vector<gb::Vec2> after = dotPositions(layer->aimLine().mainDots());
    ASSERT_GE(before.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(after[i].y - before[i].y, 0.25f * 30.f, 1e-3);
    layer->ccTouchesCancelled();
    layer->drawLine(kFrame);
    EXPECT_EQ(visibleDots(layer->aimLine().mainDots()), 0);
    EXPECT_FALSE(layer->aimLine().isShown());
}

// The whirlwind's side lines leave about 29.9 degrees to either side and
// never point below the lowest aim line.
TEST_F(LevelTest, AWhirlwindShowsTwoSideLines) {
    play({{fullRow(2)}});
    layer->setReloadBubble(17);
    ASSERT_EQ(layer->aimLine().leftDots().size(), 50u);
    const gb::Vec2 right = layer->sideDirection({0.f, 400.f}, -GameLayer::kSideTurnRadians);
    const gb::Vec2 left = layer->sideDirection({0.f, 400.f}, GameLayer::kSideTurnRadians);
    EXPECT_NEAR(std::atan2(right.x, right.y) * 180.f / 3.14159265f, 29.9f, 0.1f);
    EXPECT_NEAR(std::atan2(left.x, left.y) * 180.f / 3.14159265f, -29.9f, 0.1f);
    // Aimed flat to the right, the right side line is lifted to y 210.
    const gb::Vec2 lifted = layer->sideDirection({200.f, 10.f}, -GameLayer::kSideTurnRadians);
    EXPECT_GT(lifted.y, 0.f);
    layer->ccTouchesBegan({240.f, 600.f});
    layer->drawLine(kFrame);
    EXPECT_GT(visibleDots(layer->aimLine().leftDots()), 0);
    EXPECT_GT(visibleDots(layer->aimLine().rightDots()), 0);
}
