// The frame, the board's scrolling, the dead line and the game steps.
#include "LevelFixture.h"
#include "level/LittleCat.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/sprites/Sprite.h"

namespace {

// Twelve rows; a cat keeps the level in play.
LevelTest::Level tallLevel() {
    LevelTest::Level level;
    level.rows.assign(12, LevelTest::fullRow(1));
    // The rows have to exist before this line indexes into them, and the cat takes the place of
    // the first bubble in the top row.
    level.rows[0][0] = 51;
    return level;
}

float topLineY(GameLayer* layer) {
    return layer->m_topLine->getPositionY();
}

}  // namespace

// A long frame moves the game by at most 0.1 s, but the world always steps
// exactly 1/60 s.
TEST_F(LevelTest, ALongFrameAdvancesTheGameByATenthButPhysicsByOneStep) {
    start(tallLevel());
    ASSERT_EQ(layer->gameStep(), GameStep::Intro);
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(50.f, 50.f);
    b2Body* probe = layer->getWorld()->CreateBody(&def);
    probe->SetLinearVelocity(b2Vec2(0.f, 6.f));

    const float top = topLineY(layer);
    layer->update(0.5f);
    EXPECT_FLOAT_EQ(topLineY(layer) - top, 0.1f * 200.f);  // the intro rises 200 points a second
    EXPECT_FLOAT_EQ(probe->GetPosition().y, 50.f + 6.f / 60.f);
    layer->getWorld()->DestroyBody(probe);
}

TEST_F(LevelTest, ATapDuringTheIntroScrollsItFiveTimesFaster) {
    start(tallLevel());
    float before = topLineY(layer);
    frame();
    const float slow = topLineY(layer) - before;
    EXPECT_NEAR(slow, 200.f / 60, 1e-3);

    // Both phases go through the real dispatcher, with the same touch id and point, so the layer
    // receives a tap as it does in play.
    auto* touches = director->getTouchDispatcher();
    touches->dispatch(gb::TouchPhase::Began, 0, gb::Vec2{240.f, 400.f});
    touches->dispatch(gb::TouchPhase::Ended, 0, gb::Vec2{240.f, 400.f});
    EXPECT_EQ(layer->m_introSpeed, 5);
    // Read again after the tap, so that only the one frame at the new speed is measured: 16.67
    // points against 3.33.
    before = topLineY(layer);
    frame();
    EXPECT_NEAR(topLineY(layer) - before, 5 * slow, 1e-3);
}

// The intro ends when the grid's last seven rows are in view: then the cells
// on screen hang on the ceiling and ready-go starts.
TEST_F(LevelTest, TheIntroEndsWithTheLastSevenRowsInView) {
    start(tallLevel());
    int frames = 1;
    while (layer->gameStep() == GameStep::Intro && frames < 600) {
        frame();
        ++frames;
    }
    ASSERT_EQ(layer->gameStep(), GameStep::ReadyGo);
    const float rowHeight = layer->board().rowHeight();
    // Five rows of 12 rise at 200 points a second.
    EXPECT_NEAR(frames, (5 * rowHeight) / (200.f / 60), 2);
    for (auto [k, b] : layer->boardBubbles()) {
        if (b->state == 0) continue;
        EXPECT_EQ(b->m_body != nullptr, b->m_staticPosition.y < layer->m_screenHeight) << k;
    }
    // Ready-go plays and hands over to play.
    frame(260);
    EXPECT_EQ(layer->gameStep(), GameStep::Play);
}

TEST_F(LevelTest, AShortLevelEndsItsIntroAtOnce) {
    Level level;
    level.rows = {fullRow(2), fullRow(3)};
    start(level);
    EXPECT_EQ(layer->gameStep(), GameStep::ReadyGo);
    EXPECT_NE(cell(key(1, 4))->m_body, nullptr);
}

// Every scroll moves the ceiling, the top line and each cell's home and
// drawn position by the same amount.
TEST_F(LevelTest, ScrollingMovesCeilingTopLineAndEveryCellTogether) {
    play({{fullRow(2), {3, 3}}});
    const float top = topLineY(layer);
    const gb::Vec2 home = cell(key(1, 1))->m_staticPosition;
    // This cell lies below both filled rows. Its home has to stay on the grid although no bubble
    // is there.
    const gb::Vec2 empty = cell(key(3, 5))->m_staticPosition;
    layer->moveBoardBy(-17.5f);
    EXPECT_FLOAT_EQ(topLineY(layer), top - 17.5f);
    EXPECT_FLOAT_EQ(cell(key(1, 1))->m_staticPosition.y, home.y - 17.5f);
    EXPECT_FLOAT_EQ(cell(key(3, 5))->m_staticPosition.y, empty.y - 17.5f);
    // Body positions are points divided by 20, so the ceiling ends at -0.875.
    EXPECT_FLOAT_EQ(layer->getCeilingBody()->GetPosition().y, -17.5f / 20.f);
}

TEST_F(LevelTest, TheDeadLineStateFollowsTheLowestBubble) {
    // Radius 20: rows 10, 11 and 12 sit 148.6, 113.9 and 79.3 points above y 210.
    struct Case {
        const char* what;
        int lowestRow;  // -1: an empty board
        GameStep step;
        int moves;
        float topLineDrop;
        DeadLineState expected;
    } cases[] = {
        {"intro", 12, GameStep::Intro, 5, 0.f, DeadLineState::InBand},
        {"room below", 10, GameStep::Play, 5, 0.f, DeadLineState::RoomBelow},
        {"in the band", 11, GameStep::Play, 5, 0.f, DeadLineState::InBand},
        {"too low", 12, GameStep::Play, 5, 0.f, DeadLineState::TooLow},
        {"empty board", -1, GameStep::Play, 5, 0.f, DeadLineState::RoomBelow},
        {"top line in view", 11, GameStep::Play, 5, 4.5f, DeadLineState::TopLineInView},
        {"top line barely moved", 11, GameStep::Play, 5, 3.5f, DeadLineState::InBand},
        {"death bubble hit", 10, GameStep::DeathBubbleHit, 5, 0.f, DeadLineState::Lost},
        {"no moves left, a cat hangs", 10, GameStep::Play, 0, 0.f, DeadLineState::Lost},
    };
    Level level;
    level.rows.assign(13, {});
    level.rows[0] = {51};  // a cat, for the out-of-moves case
    play(level);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto [k, b] : layer->boardBubbles()) b->state = k == 0 ? 1 : 0;
        if (c.lowestRow < 0)
            cell(0)->state = 0;
        else
            cell(key(c.lowestRow, 3))->state = 4;
        layer->setGameStep(c.step);
        layer->setMovesLeft(c.moves);
        layer->m_topLine->setPositionY(layer->board().area().getMaxY() - c.topLineDrop);
        EXPECT_EQ(layer->checkDeadLine(), c.expected);
    }
}

TEST_F(LevelTest, PlayScrollingFollowsTheStateAndWaitsForBursts) {
    play({{fullRow(2)}});
    const float boardTop = layer->board().area().getMaxY();
    struct Case {
        const char* what;
        DeadLineState state;
        float waitTimer;
        float lowest;
        float expectedMove;
    } cases[] = {
        {"room below", DeadLineState::RoomBelow, 0.f, 295.f, -0.1f * 10.f * 295.f / 590.f * 20.f},
        {"too low: up", DeadLineState::TooLow, 0.f, 50.f, 0.1f * 200.f},
        {"out of moves: up", DeadLineState::Lost, 0.f, 50.f, 0.1f * 200.f},
        {"in the band", DeadLineState::InBand, 0.f, 120.f, 0.f},
        {"bursts playing", DeadLineState::RoomBelow, -0.5f, 295.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer->m_waitTimer = c.waitTimer;
        layer->m_lowestBubbleY = c.lowest;
        const float before = topLineY(layer);
        layer->moveDownBubbleMap(0.1f, c.state);
        EXPECT_NEAR(topLineY(layer) - before, c.expectedMove, 1e-3);
    }
    // A top line in view is put back 5 points below the board's top at once.
    layer->m_waitTimer = 0.f;
    layer->m_topLine->setPositionY(boardTop - 40.f);
    layer->moveDownBubbleMap(kFrame, DeadLineState::TopLineInView);
    EXPECT_FLOAT_EQ(topLineY(layer), boardTop - 5.f);
}

TEST_F(LevelTest, PauseStopsTheLayerAndTheBackKeyResumesIt) {
    play({{fullRow(2)}});
    layer->pause(nullptr, 2);
    EXPECT_TRUE(layer->m_isPaused);
    EXPECT_FALSE(layer->m_updateScheduled);
    EXPECT_FALSE(layer->isTouchEnabled());
    const float top = topLineY(layer);
    // A lowest bubble this high leaves room to scroll down, so a top line at rest means that no
    // update ran, not that there was nothing to move.
    layer->m_lowestBubbleY = 400.f;
    frame(5);
    EXPECT_FLOAT_EQ(topLineY(layer), top);  // no frame ran
    layer->keyBackClicked();
    EXPECT_FALSE(layer->m_isPaused);
    EXPECT_TRUE(layer->m_updateScheduled);
    EXPECT_TRUE(layer->isTouchEnabled());
}
