// Firing, the shots of a turn and its end.
#include <algorithm>

#include "LevelFixture.h"
#include "engine/sprites/Sprite.h"

namespace {

int bodyCount(b2World* world) {
    int n = 0;
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext()) ++n;
    return n;
}

}  // namespace

TEST_F(LevelTest, AShotFliesLandsAndEndsTheTurn) {
    play({{fullRow(2), fullRow(3)}});
    const int moves = layer->movesLeft();
    layer->aimLine().setShootTarget({240.f, 700.f});
    bubble* shot = layer->cannon().gun();
    ASSERT_TRUE(layer->shoot());
    EXPECT_EQ(layer->shotFlight().shotsLeft(), 1);
    EXPECT_TRUE(layer->shotFlight().turnUnderway());
    EXPECT_EQ(shot->m_phase, BubblePhase::Flying);
    EXPECT_EQ(layer->shotFlight().inFlight().front(), shot);
    EXPECT_NE(layer->cannon().gun(), nullptr) << "reloaded at once with moves to spare";
    EXPECT_TRUE(layer->shotFlight().reloadedOnShoot());
    // The impulse of 200 N s gives the light shot its speed straight up.
    EXPECT_NEAR(shot->m_body->GetLinearVelocity().x, 0.f, 1e-4);
    EXPECT_GT(shot->m_body->GetLinearVelocity().y, 0.f);

    for (int i = 0; i < 120 && layer->shotFlight().turnUnderway(); ++i) frame();
    EXPECT_FALSE(layer->shotFlight().turnUnderway());
    EXPECT_EQ(shot->m_phase, BubblePhase::OnBoard);
    EXPECT_GE(shot->m_mapKey, kColumns * 2);
    EXPECT_EQ(cell(shot->m_mapKey), shot);
    EXPECT_EQ(layer->movesLeft(), moves - 1);
    EXPECT_EQ(layer->shotFlight().firedThisLevel(), 1);
    EXPECT_NE(layer->cannon().next(), nullptr);
}

// The shot bounces off a side wall without losing speed.
TEST_F(LevelTest, AShotBouncesOffTheWall) {
    Level level;
    level.rows = {fullRow(2)};
    play(level);
    layer->aimLine().setShootTarget({0.f, 250.f});
    bubble* shot = layer->cannon().gun();
    ASSERT_TRUE(layer->shoot());
    frame();  // the world caps the speed at 2 m a step
    const float speed = shot->m_body->GetLinearVelocity().Length();
    EXPECT_NEAR(speed, 120.f, 1e-3);
    bool bounced = false;
    for (int i = 0; i < 120 && layer->shotFlight().turnUnderway() && !bounced; ++i) {
        frame();
        bounced = shot->m_phase == BubblePhase::Flying && shot->m_body->GetLinearVelocity().x > 0.f;
    }
    ASSERT_TRUE(bounced);
    EXPECT_NEAR(shot->m_body->GetLinearVelocity().Length(), speed, speed * 1e-3);
}

// A full board has no cell for a landing shot: it bursts instead of staying
// on screen with a live body.
TEST_F(LevelTest, AShotWithNoFreeCellLeavesNothingBehind) {
    play({{fullRow(2)}});
    for (auto [k, b] : layer->boardBubbles())
        if (b->state == 0) b->state = 3;
    layer->aimLine().setShootTarget({240.f, 700.f});
    bubble* shot = layer->cannon().gun();
    gb::Sprite* sprite = shot->m_sprite;
    sprite->retain();
    ASSERT_TRUE(layer->shoot());
    const int bodiesWithShot = bodyCount(layer->getWorld());
    layer->shotFlight().moveToLanded(shot);
    layer->updateBubble(kFrame);
    EXPECT_TRUE(layer->shotFlight().waitingToLand().empty());
    EXPECT_EQ(layer->shotFlight().shotsLeft(), 0);
    EXPECT_EQ(bodyCount(layer->getWorld()), bodiesWithShot - 1);
    for (auto [k, b] : layer->boardBubbles()) EXPECT_NE(b, shot);
    frame(60);
    EXPECT_EQ(sprite->getParent(), nullptr) << "its burst is over";
    EXPECT_FALSE(layer->shotFlight().turnUnderway());
    sprite->release();
}

// A whirlwind fires three bubbles; the turn ends when the last is resolved.
TEST_F(LevelTest, AWhirlwindTurnEndsOnlyWhenAllThreeShotsAreResolved) {
    play({{fullRow(2)}});
    layer->setReloadBubble(17);
    layer->aimLine().setShootTarget({240.f, 700.f});
    ASSERT_TRUE(layer->shoot());
    ASSERT_EQ(layer->shotFlight().shotsLeft(), 3);
    ASSERT_EQ(layer->shotFlight().inFlight().size(), 3u);
    EXPECT_TRUE(layer->shotFlight().tripleShot());
    std::vector<bubble*> shots(layer->shotFlight().inFlight().begin(),
                               layer->shotFlight().inFlight().end());
    // The side shots leave at about 29.9 degrees.
    EXPECT_GT(shots[1]->m_direction.x, 0.45f);
    EXPECT_LT(shots[2]->m_direction.x, -0.45f);
    for (int resolved = 1; resolved <= 3; ++resolved) {
        shots[resolved - 1]->m_position = {-100.f, -100.f};  // off the screen
        layer->updateBubble(kFrame);
        EXPECT_EQ(layer->shotFlight().shotsLeft(), 3 - resolved);
        EXPECT_EQ(layer->shotFlight().turnEndScheduled(), resolved == 3);
        if (resolved < 3) shots[resolved]->m_position = {240.f, 400.f};
    }
    frame();
    EXPECT_FALSE(layer->shotFlight().turnUnderway());
}

// After the turn a gun bubble whose colour left the board bursts in the
// cannon and a playable one takes its place.
TEST_F(LevelTest, AGunBubbleWhoseColourLeftTheBoardIsReplaced) {
    play({{{2, 2, 2}}});
    layer->setReloadBubble(5);
    bubble* stale = layer->cannon().gun();
    gb::Sprite* sprite = stale->m_sprite;
    sprite->retain();
    const int moves = layer->movesLeft();
    layer->resetShoot();
    ASSERT_NE(layer->cannon().gun(), nullptr);
    EXPECT_NE(layer->cannon().gun(), stale);
    EXPECT_EQ(layer->cannon().gun()->state, 2);
    EXPECT_EQ(layer->movesLeft(), moves - 1);
    frame(60);
    EXPECT_EQ(sprite->getParent(), nullptr);
    sprite->release();
    // Special bubbles always stay.
    layer->setReloadBubble(13);
    bubble* bomb = layer->cannon().gun();
    layer->resetShoot();
    EXPECT_EQ(layer->cannon().gun(), bomb);
}

// A normal shot passing a water bubble bursts nothing for it: the pass waits
// for the landing, which forgets it.
TEST_F(LevelTest, AWaterPassOfANormalShotBurstsNothing) {
    std::vector<int> water(kColumns, 0);
    water[5] = 8;
    play({{fullRow(1), {}, {}, water}});
    layer->setReloadBubble(2);
    layer->aimLine().setShootTarget({240.f, 700.f});
    ASSERT_TRUE(layer->shoot());
    bool passed = false;
    for (int i = 0; i < 180 && layer->shotFlight().turnUnderway(); ++i) {
        frame();
        passed = passed || !layer->m_eraseList.empty();
    }
    EXPECT_TRUE(passed) << "the shot went through the water bubble";
    EXPECT_FALSE(layer->shotFlight().turnUnderway());
    EXPECT_TRUE(layer->m_eraseList.empty());
    EXPECT_EQ(cell(key(3, 5))->state, 8);
    for (int c = 0; c < kColumns; ++c) EXPECT_EQ(cell(key(0, c))->state, 1) << c;
}

// The end of a turn counts the combo by what the turn bursts.
TEST_F(LevelTest, ATurnBurstingTwoOrMoreKeepsTheComboGoing) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        bool kept;
        int expected;
    } cases[] = {
        {"three burst", {0, 1, 2}, false, 3},
        {"two burst", {0, 1}, false, 3},
        {"one burst (a thorn's lone shot)", {0}, false, 0},
        {"nothing burst", {}, false, 0},
        {"nothing, but a super bubble burst on its way", {}, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play({{fullRow(3)}});
        layer->m_comboCount = 2;
        layer->shotFlight().restoreTurn(0, true, c.kept, c.keys);
        layer->updateBubble(kFrame);
        EXPECT_TRUE(layer->shotFlight().turnEndScheduled());
        EXPECT_EQ(layer->m_comboCount, c.expected);
        for (int k : c.keys) EXPECT_EQ(cell(k)->state, 0) << k;
        TearDown();
        SetUp();
    }
}

// A super bubble flies through everything, bursting what it crosses as it
// goes, and leaves the screen through the top; its bursts keep the combo.
TEST_F(LevelTest, ASuperBubbleBurstsItsWayOutOfTheScreen) {
    std::vector<int> lower(kColumns, 0);
    lower[5] = 2;
    play({{fullRow(1), {}, {}, lower}});
    layer->setReloadBubble(BUBBLE_SUPER);
    layer->m_comboCount = 1;
    layer->aimLine().setShootTarget({240.f, 700.f});
    ASSERT_TRUE(layer->shoot());
    EXPECT_TRUE(layer->shotFlight().isSuperShot());
    for (int i = 0; i < 240 && layer->shotFlight().turnUnderway(); ++i) frame();
    EXPECT_FALSE(layer->shotFlight().turnUnderway());
    EXPECT_TRUE(layer->shotFlight().inFlight().empty());
    EXPECT_EQ(cell(key(3, 5))->state, 0) << "burst on the way";
    EXPECT_EQ(cell(key(0, 5))->state, 0);
    EXPECT_EQ(cell(key(0, 0))->state, 1) << "off its path";
    EXPECT_EQ(layer->m_comboCount, 2);
    EXPECT_FALSE(layer->shotFlight().superPassPending());
}

// The bounce sound plays where a side wall turns the shot, not as it leaves
// the cannon on the floor's edge.
TEST_F(LevelTest, TheBounceSoundPlaysOnlyAtASideWall) {
    struct Case {
        const char* what;
        gb::Vec2 target;
        int bounces;
    } cases[] = {{"straight up into the row", {240.f, 700.f}, 0},
                 {"off the left wall", {0.f, 300.f}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play({{fullRow(2), fullRow(3)}});
        gb::LogCapture::take();
        layer->aimLine().setShootTarget(c.target);
        ASSERT_TRUE(layer->shoot());
        frame();
        const auto first = gb::LogCapture::take();
        EXPECT_EQ(std::count(first.begin(), first.end(), "play effect res/music/last_bouns.ogg"),
                  0);
        for (int i = 0; i < 120 && layer->shotFlight().turnUnderway(); ++i) frame();
        const auto flight = gb::LogCapture::take();
        EXPECT_EQ(std::count(flight.begin(), flight.end(), "play effect res/music/last_bouns.ogg"),
                  c.bounces);
        TearDown();
        SetUp();
    }
}

// On a tall board the rows above the screen carry no bodies. A shot through a
// gap still lands: on the first bubble above the screen in its way, or at the
// ceiling in the top row, never lost off the top of the screen.
TEST_F(LevelTest, AShotAboveTheScreenStillLands) {
    struct Case {
        const char* what;
        int blockRow;  // -1: the gap runs to the top
        int landingRow;
    } cases[] = {{"up the gap to the ceiling", -1, 0}, {"onto a bubble above the screen", 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A wide gap about x 240 from bottom to top: the unshifted rows lack
        // their cells from 180 to 300, the shifted ones from 200 to 280 (the
        // bubbles beside a gap lean into it on their springs).
        Level level;
        for (int row = 0; row < 22; ++row) {
            std::vector<int> cells = fullRow(2);
            for (int column = 4; column <= (row % 2 == 0 ? 7 : 6); ++column) cells[column] = 0;
            if (row == c.blockRow) cells[5] = 3;
            if (row == 21) cells[0] = 51;  // a cat keeps the level going
            level.rows.push_back(cells);
        }
        start(level);
        for (int i = 0; i < 600 && layer->gameStep() != GameStep::Play; ++i) frame();
        ASSERT_EQ(layer->gameStep(), GameStep::Play);
        ASSERT_GT(layer->getStaticPosition(key(4, 5)).y, 800.f) << "rows above the screen";
        ASSERT_EQ(cell(key(3, 5))->m_body, nullptr);
        layer->aimLine().setShootTarget({240.f, 700.f});
        bubble* shot = layer->cannon().gun();
        ASSERT_TRUE(layer->shoot());
        const auto flying = [&] {
            const auto& list = layer->shotFlight().inFlight();
            return std::find(list.begin(), list.end(), shot) != list.end();
        };
        for (int i = 0; i < 120 && flying(); ++i) frame();
        // A shot lost off the screen is gone: it is looked for, not read.
        int landed = -1;
        for (auto [k, b] : layer->boardBubbles())
            if (b == shot) landed = k;
        ASSERT_GE(landed, 0) << "the shot is on the board";
        EXPECT_EQ(landed / kColumns, c.landingRow);
        TearDown();
        SetUp();
    }
}

// A tall board stands high once it has scrolled: its ceiling is far above
// the height the board's area ends at. A shot that meets a side wall up
// there bounces like any other and lands on the board; the aim line with its
// prop named the cell.
TEST_F(LevelTest, AShotBouncesOffAWallAboveTheBoardAreaOfAHighBoard) {
    // Two full rows on top and a string down the right side: the string's
    // lowest bubble makes the board rise, the left side stays open. A cat
    // (53) keeps the level in play.
    Level level;
    level.rows = {fullRow(3), fullRow(3)};
    level.rows[0][6] = 53;
    for (int row = 2; row < 16; ++row) {
        std::vector<int> cells(row % 2 ? kColumns - 1 : kColumns, 0);
        cells.back() = 3;
        level.rows.push_back(cells);
    }
    level.forcedFirst = 1;
    level.forcedSecond = 1;
    play(level);
    frame(120);  // the board rises until its lowest bubble stands over the dead line
    const AimBoard stand = layer->aimBoard();
    const float wallTurnY = 732.f;
    ASSERT_GT(stand.ceiling, 800.f) << "the board stands high";
    ASSERT_GT(wallTurnY, 800.f - 75.f);

    // Touches reach no higher than the board's area: the aim is taken at
    // half the way to the wall.
    const gb::Vec2 gun = layer->getGunPosition();
    const gb::Vec2 aim{(gun.x + stand.leftWall) / 2, (gun.y + wallTurnY) / 2};
    layer->aimLine().setBounce(true);
    layer->ccTouchesBegan(aim);
    layer->drawLine(kFrame);
    const int named = cellTheLineNames();

    const int moves = layer->movesLeft();
    bubble* shot = layer->cannon().gun();
    layer->ccTouchesEnded(aim);
    bool bounced = false;
    for (int i = 0; i < 200 && layer->shotFlight().turnUnderway(); ++i) {
        frame();
        if (shot->m_phase == BubblePhase::Flying && shot->m_body &&
            shot->m_body->GetLinearVelocity().x > 0.f)
            bounced = true;
    }
    EXPECT_TRUE(bounced);
    EXPECT_FALSE(layer->shotFlight().turnUnderway());
    EXPECT_EQ(layer->movesLeft(), moves - 1);
    int landed = -1;
    for (auto [k, b] : layer->boardBubbles())
        if (b == shot) landed = k;
    ASSERT_NE(landed, -1) << "the shot left the board";
    EXPECT_EQ(shot->m_phase, BubblePhase::OnBoard);
    EXPECT_EQ(landed, named) << "the aim line named another cell";
}
