// The aim line's geometry and touch rules, on plain values: no layer, no board.
#include <gtest/gtest.h>

#include <cmath>

#include "level/AimGeometry.h"
#include "level/AimLine.h"

namespace {

// A board 400 wide and 600 high from (40, 200), bubbles of radius 20.
AimBoard openBoard() {
    AimBoard board;
    board.inner = gb::Rect{60.f, 220.f, 360.f, 560.f};
    board.radius = 20.f;
    board.hasCells = true;
    board.topHome = 780.f;
    board.rowHeight = 35.f;
    board.columns = 10;
    board.rows = 17;
    // A shot of radius 17 between walls at 40 and 440 and below the ceiling
    // at 800, touching bubbles at 37; the floor runs through the cannon.
    board.leftWall = 57.f;
    board.rightWall = 423.f;
    board.ceiling = 783.f;
    board.floor = 105.f + 17.f;
    board.contact = 37.f;
    board.stepPerFrame = AimGeometry::shotStepPerFrame(20.f);
    return board;
}

}  // namespace

TEST(AimGeometryTest, TheDistanceToASegmentIsMeasuredToItsNearestPoint) {
    const gb::Vec2 a{0.f, 0.f}, b{10.f, 0.f};
    const struct {
        gb::Vec2 p;
        float distance;
    } cases[] = {
        {{5.f, 3.f}, 3.f},    // beside the middle
        {{-3.f, 4.f}, 5.f},   // before a
        {{13.f, -4.f}, 5.f},  // past b
        {{10.f, 0.f}, 0.f},   // on b
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(AimGeometry::segmentDistance(a, b, c.p), c.distance);
    // A segment of no length is its point.
    EXPECT_FLOAT_EQ(AimGeometry::segmentDistance(a, a, {3.f, 4.f}), 5.f);
}

// One step past a side wall: without bounce the line ends there (the point
// stays); with bounce it is mirrored and the step turns round. Above the top
// it always ends; below the board, climbing, it goes on.
TEST(AimGeometryTest, AStepEndsOrIsMirroredAtTheWalls) {
    const gb::Rect inner = openBoard().inner;  // x 60..420, y 220..780
    const struct {
        const char* what;
        gb::Vec2 from, step;
        bool bounce;
        gb::Vec2 to, stepAfter;
    } cases[] = {
        {"inside", {100.f, 300.f}, {10.f, 20.f}, false, {110.f, 320.f}, {10.f, 20.f}},
        {"right wall, no bounce",
         {415.f, 300.f},
         {10.f, 20.f},
         false,
         {415.f, 300.f},
         {10.f, 20.f}},
        {"right wall, bounce", {415.f, 300.f}, {10.f, 20.f}, true, {415.f, 320.f}, {-10.f, 20.f}},
        {"left wall, bounce", {65.f, 300.f}, {-10.f, 20.f}, true, {65.f, 320.f}, {10.f, 20.f}},
        {"top, bounce", {200.f, 775.f}, {0.f, 30.f}, true, {200.f, 775.f}, {0.f, 30.f}},
        {"climbing from the cannon",
         {240.f, 105.f},
         {0.f, 30.f},
         false,
         {240.f, 135.f},
         {0.f, 30.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gb::Vec2 step = c.step;
        EXPECT_EQ(AimGeometry::stepFrom(inner, c.from, step, c.bounce), c.to);
        EXPECT_EQ(step, c.stepAfter);
    }
}

TEST(AimGeometryTest, TheLineStopsAtTheFirstBubbleInItsWay) {
    AimBoard board = openBoard();
    const gb::Vec2 gun{240.f, 105.f};
    const auto open = AimGeometry::tracePoints(board, gun, {0.f, 1.f}, 0.f, false);
    ASSERT_FALSE(open.empty());
    // Up to the last frame below the ceiling: the shot lands from there.
    EXPECT_GT(open.back().y, 783.f - board.stepPerFrame);
    EXPECT_LT(open.back().y, 783.f);
    // A bubble in row 5 (home 780 - 5 * 35 = 605) right above the cannon: the
    // line ends at the first frame of the flight that touches it.
    board.bubbles = {{5 * 10 + 4, {240.f, 605.f}}};
    const auto blocked = AimGeometry::tracePoints(board, gun, {0.f, 1.f}, 0.f, false);
    ASSERT_FALSE(blocked.empty());
    EXPECT_GT(blocked.back().y, 605.f - 37.f);
    EXPECT_LE(blocked.back().y, 605.f - 37.f + board.stepPerFrame);
    // Water is flown through, by all but a super bubble's line.
    board.water = board.bubbles;
    board.bubbles.clear();
    EXPECT_EQ(AimGeometry::tracePoints(board, gun, {0.f, 1.f}, 0.f, false).back(), open.back());
    EXPECT_EQ(AimGeometry::tracePoints(board, gun, {0.f, 1.f}, 0.f, false, 50, true).back(),
              blocked.back());
    board.water.clear();
    // A bubble at 21 from the line is touched (the old line passed it); one
    // farther than the contact distance does not stop it.
    board.bubbles = {{5 * 10 + 4, {240.f + 21.f, 605.f}}};
    EXPECT_LT(AimGeometry::tracePoints(board, gun, {0.f, 1.f}, 0.f, false).size(), open.size());
    board.bubbles = {{5 * 10 + 4, {240.f + 38.f, 605.f}}};
    EXPECT_EQ(AimGeometry::tracePoints(board, gun, {0.f, 1.f}, 0.f, false).size(), open.size());
}

// The world stops a shot within the step that reaches the ceiling, but the
// shot keeps the place of the frame before, and takes its cell from there;
// a step into a corner meets the wall or the ceiling, whichever comes first.
TEST(AimGeometryTest, AtTheCeilingTheShotStopsWhereItStoodTheFrameBefore) {
    const AimBoard board = openBoard();
    const float s = std::sqrt(0.5f);
    const struct {
        const char* what;
        gb::Vec2 from, direction;
        bool bounce;
        gb::Vec2 stop;
        bool hitCeiling, metWall;
        size_t corners;
    } cases[] = {
        {"straight up", {240.f, 705.f}, {0.f, 1.f}, false, {240.f, 745.f}, true, false, 2},
        {"the ceiling before the wall",
         {70.f, 775.f},
         {-s, s},
         true,
         {70.f, 775.f},
         true,
         false,
         2},
        {"the wall, then the ceiling within the step",
         {65.f, 760.f},
         {-s, s},
         true,
         {65.f, 760.f},
         true,
         true,
         2},
        {"the wall without the prop", {65.f, 760.f}, {-s, s}, false, {57.f, 768.f}, false, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AimPath path = AimGeometry::flightPath(board, c.from, c.direction, c.bounce);
        EXPECT_NEAR(path.stop.x, c.stop.x, 1e-3f);
        EXPECT_NEAR(path.stop.y, c.stop.y, 1e-3f);
        EXPECT_EQ(path.hitCeiling, c.hitCeiling);
        EXPECT_EQ(path.metWall, c.metWall);
        EXPECT_EQ(path.corners.size(), c.corners);
    }
}

// The phase shifts every dot by the same part of a step; a list is never
// longer than the dots it is given.
TEST(AimGeometryTest, ThePhaseShiftsTheDotsAndTheLineHasAtMostItsDots) {
    const AimBoard board = openBoard();
    const auto still = AimGeometry::tracePoints(board, {240.f, 105.f}, {0.f, 1.f}, 0.f, false);
    const auto moved = AimGeometry::tracePoints(board, {240.f, 105.f}, {0.f, 1.f}, 0.5f, false);
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(moved[i].y - still[i].y, 15.f);
    EXPECT_EQ(AimGeometry::tracePoints(board, {240.f, 105.f}, {0.f, 1.f}, 0.f, false, 3).size(),
              3u);
}

// Side lines of a whirlwind: about 29.9 degrees either way, never below the
// lowest aim line.
TEST(AimGeometryTest, SideAimsTurnAbout30DegreesAndStayAboveTheBar) {
    const float turn = AimGeometry::kSideTurnRadians;
    const gb::Vec2 right = AimGeometry::turnedAim({0.f, 400.f}, -turn, 105.f);
    const gb::Vec2 left = AimGeometry::turnedAim({0.f, 400.f}, turn, 105.f);
    EXPECT_NEAR(std::atan2(right.x, right.y) * 180.f / 3.14159265f, 29.9f, 0.1f);
    EXPECT_NEAR(std::atan2(left.x, left.y) * 180.f / 3.14159265f, -29.9f, 0.1f);
    const gb::Vec2 lifted = AimGeometry::turnedAim({200.f, 10.f}, -turn, 105.f);
    EXPECT_GT(lifted.y, 0.f);
    EXPECT_NEAR(std::hypot(lifted.x, lifted.y), 1.f, 1e-5f);
}

TEST(AimLineTest, TouchesAimAboveTheBarAndSmallMovesKeepTheAim) {
    AimLine aim;
    EXPECT_FALSE(aim.touchBegan({300.f, 209.f}, false));
    EXPECT_FALSE(aim.touchBegan({300.f, 400.f}, true)) << "paused";
    EXPECT_FALSE(aim.isTouching());
    EXPECT_TRUE(aim.touchBegan({300.f, 400.f}, false));
    EXPECT_FALSE(aim.touchMoved({304.f, 396.f}, false));
    EXPECT_EQ(aim.aimPoint(), (gb::Vec2{300.f, 400.f}));
    EXPECT_TRUE(aim.touchMoved({305.f, 400.f}, false));
    EXPECT_EQ(aim.aimPoint(), (gb::Vec2{305.f, 400.f}));
    EXPECT_FALSE(aim.touchEnded({305.f, 400.f}, true)) << "a shot under way";
    EXPECT_FALSE(aim.isTouching());
    EXPECT_TRUE(aim.touchEnded({310.f, 420.f}, false));
    EXPECT_EQ(aim.shootTarget(), (gb::Vec2{310.f, 420.f}));
}

// A shot leaves only 168 ms after the last; the line stays away as long, and
// comes back (Started) once the finger is still down after it.
TEST(AimLineTest, TheCoolDownHoldsBothTheShotAndTheLine) {
    AimLine aim;
    const int64_t t = 1'000'000;
    ASSERT_TRUE(aim.acceptShotAt(t));
    for (int64_t since : {0, 100, 167}) EXPECT_FALSE(aim.acceptShotAt(t + since)) << since;
    aim.touchBegan({240.f, 500.f}, false);
    EXPECT_EQ(aim.advanceLine(0.1f, t + 167, true), AimLine::LineFrame::Off);
    EXPECT_EQ(aim.advanceLine(0.1f, t + 168, true), AimLine::LineFrame::Started);
    EXPECT_EQ(aim.advanceLine(0.1f, t + 200, true), AimLine::LineFrame::Held);
    aim.touchCancelled();
    EXPECT_EQ(aim.advanceLine(0.1f, t + 220, true), AimLine::LineFrame::Lifted);
    EXPECT_FALSE(aim.isShown());
    EXPECT_EQ(aim.advanceLine(0.1f, t + 240, true), AimLine::LineFrame::Off);
    EXPECT_TRUE(aim.acceptShotAt(t + 168));
}
