// The board's scrolling on its own: which way a board in play moves, and when
// the intro ends.
#include <gtest/gtest.h>

#include "level/BoardScroll.h"

namespace {

// Builds a stand whose top line lies topLineDrop below the board's top at 725: a drop of 0 puts
// them level, 40 puts the line at 685.
BoardStand stand(float lowest, float topLineDrop) {
    BoardStand s;
    s.lowestAboveLine = lowest;
    s.radius = 20.f;
    s.hasTopLine = true;
    s.boardTop = 725.f;
    s.topLineY = s.boardTop - topLineDrop;
    return s;
}

}  // namespace

// Positive distances move the board up, negative ones down. With room below, the speed shrinks
// with the height left: 295 of the 590 between 210 and 800 is one half, giving -10 for the frame.
// The jump back of 35 for a drop of 40 is not scaled by the frame time, and a drop of 3.95 is let
// be.
TEST(BoardScroll, ABoardInPlayMovesByWhereItStands) {
    struct Case {
        const char* what;
        BoardStand stand;
        bool whirlwinds;
        DeadLineState state;
        float distance;  // in one frame of 0.1 s, screen 800, lowest aim 210
    } cases[] = {
        {"room below: down, slower as it nears", stand(295.f, 0.f), false, DeadLineState::RoomBelow,
         -0.1f * 10.f * 295.f / 590.f * 20.f},
        {"too low: up", stand(50.f, 0.f), false, DeadLineState::TooLow, 0.1f * 200.f},
        {"too low while the whirlwinds fly: still", stand(50.f, 0.f), true, DeadLineState::TooLow,
         0.f},
        {"in the band: still", stand(120.f, 0.f), false, DeadLineState::InBand, 0.f},
        {"top edge in view: back at once", stand(130.f, 40.f), false, DeadLineState::TopLineInView,
         35.f},
        {"top edge a hair off: still", stand(120.f, 3.95f), false, DeadLineState::InBand, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BoardScroll::standing(c.stand), c.state);
        EXPECT_NEAR(BoardScroll::playDistance(c.state, 0.1f, c.stand, 800.f, 210.f, c.whirlwinds),
                    c.distance, 1e-3);
    }
    EXPECT_FLOAT_EQ(
        BoardScroll::playDistance(DeadLineState::Lost, 0.1f, stand(50.f, 0.f), 800.f, 210.f, false),
        20.f)
        << "a lost level's board rises";
}

// Seven rows fit in view, so of 12 rows 5 have to rise. The limit is strict: at exactly 5 the
// intro still runs, at 5.01 it is over.
TEST(BoardScroll, TheIntroEndsWithAllButSevenRowsRisenOrAtOnceForAShortLevel) {
    EXPECT_TRUE(BoardScroll::startsInView(7));
    EXPECT_FALSE(BoardScroll::startsInView(8));
    EXPECT_FALSE(BoardScroll::introOver(5.f, 12));
    EXPECT_TRUE(BoardScroll::introOver(5.01f, 12));
    EXPECT_FLOAT_EQ(BoardScroll::introDistance(0.1f, 5), 5.f * BoardScroll::introDistance(0.1f, 1))
        << "a tap makes the intro five times faster";
}
