// The shots of a turn on their own: how they are counted down as they leave
// the screen or land, when the turn is resolved, and the combo it leaves.
#include <gtest/gtest.h>

#include "board/Board.h"
#include "level/ShotFlight.h"
#include "level/bubble.h"

TEST(ShotFlightTest, TheComboAfterATurnFollowsWhatTheTurnBurst) {
    const struct {
        const char* what;
        int combo;
        size_t bursts;
        bool kept;
        int expected;
    } cases[] = {
        {"a group adds one", 2, 3, false, 3},
        {"a pair adds one", 2, 2, false, 3},
        {"a lone burst breaks it", 2, 1, true, 0},
        {"nothing breaks it", 2, 0, false, 0},
        {"nothing, after a super bubble's passes", 2, 0, true, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShotFlight::nextCombo(c.combo, c.bursts, c.kept), c.expected) << c.what;
}

// A whirlwind's three shots over a board with no free cell: one leaves the
// screen, one lands and bursts for want of a cell, one flies on; the turn is
// resolved once, on the frame the last of them is.
TEST(ShotFlightTest, ATurnIsResolvedOnceWhenItsLastShotLeavesOrLands) {
    Board board;
    ShotFlight flight;
    int placed = 0;
    ShotFlightHooks hooks;
    hooks.withinScreen = [](gb::Vec2 at) { return at.y >= 0.f; };
    hooks.holdingBody = [] { return nullptr; };
    hooks.landedAt = [&](bubble*, int, std::vector<int>&) { ++placed; };
    hooks.comboGrows = [] {};
    flight.connectHooks(&board, std::move(hooks));
    std::vector<int> keys;

    bubble* shots[3];
    for (bubble*& shot : shots) {
        shot = new bubble();
        shot->state = 1;
        shot->m_position = {100.f, 100.f};
        flight.track(shot);
    }
    flight.beginTurn(false, true);
    flight.markShooting(false);
    ASSERT_EQ(flight.shotsLeft(), 3);

    shots[0]->m_position = {100.f, -50.f};  // off the bottom of the screen
    flight.moveToLanded(shots[1]);
    EXPECT_FALSE(flight.resolveFrame(keys));
    EXPECT_EQ(flight.shotsLeft(), 1);
    EXPECT_EQ(placed, 0) << "no cell took it";
    EXPECT_TRUE(flight.waitingToLand().empty());
    EXPECT_EQ(flight.inFlight().size(), 1u);
    EXPECT_FALSE(flight.comboKept()) << "a shot still on the screen";

    shots[2]->m_position = {100.f, -50.f};
    EXPECT_TRUE(flight.resolveFrame(keys));
    EXPECT_TRUE(flight.turnEndScheduled());
    EXPECT_FALSE(flight.resolveFrame(keys)) << "resolved once";
    flight.closeTurn();
    EXPECT_FALSE(flight.turnUnderway());
}
