// Winning and losing a level: the moves, the end tests of each frame, the win
// with its bonus, the level-end popup's views and its continue offers.
#include <functional>
#include <string>

#include "control/kbMainControl.h"
#include "profile/GlobalData.h"
#include "LevelFixture.h"
#include "level/LittleCat.h"
#include "common/PopupTags.h"
#include "screens/finish/GameFinishLayer.h"
#include "screens/popups/kbPauseLayer.h"
#include "common/wmAutoFitControl.h"
#include "common/wmGameSound.h"
#include "backends/sdl/SdlCodecs.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/platform/HostCall.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

namespace {

// The controller without its configuration: the level's own is the current one.
struct TestControl : kbMainControl {
    TestControl() { fitScreen(); }
    // The level the popups call back, as the controller's own scene builder sets it.
    void playing(kbGameLayer* level) { m_gameLayer = level; }
};

// Colours 1 and 2 taking turns: no shot straight up finds a group of three.
std::vector<int> alternatingRow() {
    std::vector<int> row;
    for (int c = 0; c < LevelTest::kColumns; ++c) row.push_back(c % 2 + 1);
    return row;
}

// A cat on the first bubble of the top row.
std::vector<int> rowWithCat() {
    std::vector<int> row = alternatingRow();
    row[0] = 51;
    return row;
}

// What the store's file holds under `key`; -1 when the key is absent.
int storedInFile(const std::string& key) {
    sqlite3* db = nullptr;
    int value = -1;
    const std::string file = gb::SettingsStore::instance().filePath();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const std::string sql = "SELECT value FROM settings WHERE key = '" + key + "'";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            value = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

// Makes the store's file refuse every write of `key`, so a flush holding it fails.
void refuseWritesOf(const std::string& key) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(gb::SettingsStore::instance().filePath().c_str(), &db), SQLITE_OK);
    for (const char* when : {"INSERT", "UPDATE"}) {
        const std::string sql = std::string("CREATE TRIGGER refuse_") + when + " BEFORE " + when +
                                " ON settings WHEN NEW.key = '" + key +
                                "' BEGIN SELECT RAISE(ABORT, 'refused'); END";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
    }
    sqlite3_close(db);
}

void allowWritesOf(const std::string& key) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(gb::SettingsStore::instance().filePath().c_str(), &db), SQLITE_OK);
    for (const char* when : {"INSERT", "UPDATE"})
        sqlite3_exec(db, (std::string("DROP TRIGGER IF EXISTS refuse_") + when).c_str(), nullptr,
                     nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace

class LevelEndTest : public LevelTest {
  protected:
    void SetUp() override {
        moreAssetRoots = {GB_ASSET_DIR};  // the popup's layouts and the level's art
        gb::sdl::installCodecs();
        LevelTest::SetUp();
        kbMainControl::setInst(&control);
    }
    void TearDown() override {
        LevelTest::TearDown();
        kbMainControl::setInst(nullptr);
    }
    void afterAssets() override {
        GlobalData::resetSingletonForTesting();
        GlobalData::getSingleton().loadUserData();
        wmGameSound::getInst()->reloadSwitches();
    }

    static Level levelOf(std::vector<int> row, int moves) {
        Level level;
        level.rows = {std::move(row)};
        level.moves = moves;
        return level;
    }

    GameFinishLayer* popup() const {
        gb::Scene* scene = director->getRunningScene();
        return scene ? dynamic_cast<GameFinishLayer*>(scene->getChildByTag(kFinishLayerTag))
                     : nullptr;
    }
    // The popup's view, "" without a popup.
    std::string view() const {
        GameFinishLayer* p = popup();
        return p && !p->isClosing() ? finishViewName(p->getView()) : "";
    }
    // Runs frames until `done` holds; the frames it took, or -1 after `limit`.
    int framesUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int n = 1; n <= limit; ++n) {
            frame();
            if (done()) return n;
        }
        return -1;
    }
    // A shot straight up; it lands under the top row between columns 5 and 6.
    void fireUp() {
        layer->aimLine().setShootTarget({240.f, 700.f});
        ASSERT_TRUE(layer->shoot());
    }
    void finishTurn() {
        ASSERT_GT(framesUntil([&] { return !layer->shotFlight().turnUnderway(); }, 400), 0);
    }
    void freeAllCats() {
        std::vector<int> keys;
        for (const auto& cat : layer->cats().hanging()) keys.push_back(cat->m_key);
        for (int key : keys) layer->removeCatByMapKey(key, 0.f);
    }
    // Two moves, two shots, a cat left: the out-of-moves offer opens.
    void runOutOfMoves() {
        play(levelOf(rowWithCat(), 2));
        fireUp();
        finishTurn();
        fireUp();
        ASSERT_GT(framesUntil([&] { return layer->finishKind() == FinishKind::OutOfMoves; }), 0);
        ASSERT_GT(framesUntil([&] { return view() == "goOn"; }), 0);
    }

    TestControl control;
};

TEST_F(LevelEndTest, ALevelWithoutCatsIsWonAsSoonAsPlayStartsAndPlaysTheWholeWin) {
    play(levelOf(alternatingRow(), 5));
    frame();
    EXPECT_EQ(layer->gameStep(), GameStep::WinBanner);

    // The banner comes after 1 s and lasts 1.2 s; then every bubble drops.
    const int banner = framesUntil([&] { return layer->gameStep() == GameStep::DropWait; });
    EXPECT_NEAR(banner, (1.f + 0.3f + 0.4f + 0.5f) * 60, 2);
    EXPECT_EQ(layer->getBubblesNumber(FILTER_ANY), 0);
    EXPECT_TRUE(layer->winShow().bonusBubbles().empty());

    // Nothing burst this level, so the drop wait is its 1.5 s alone.
    EXPECT_NEAR(framesUntil([&] { return layer->gameStep() == GameStep::Bonus; }), 90, 1);
    EXPECT_EQ(layer->m_bonusMarker, 0);
    EXPECT_FLOAT_EQ(layer->getWorld()->GetGravity().y, -20.f);
    // The cannon, the next bubble and three more: one bubble a move.
    ASSERT_EQ(layer->winShow().bonusBubbles().size(), 5u);
    EXPECT_EQ(layer->cannon().gun(), nullptr);
    EXPECT_EQ(layer->cannon().next(), nullptr);
    for (const auto& b : layer->winShow().bonusBubbles()) {
        EXPECT_EQ(b->m_phase, BubblePhase::Bonus);
        EXPECT_GE(b->m_bonusBurstTime, 0.75f);
        EXPECT_LT(b->m_bonusBurstTime, 1.5f);
        EXPECT_GT(b->m_body->GetLinearVelocity().y, 0.f) << "launched upwards";
    }

    // The last burst at most 1.5 s later; the win view 0.75 s after it.
    EXPECT_LE(framesUntil([&] { return layer->winShow().bonusBubbles().empty(); }), 90);
    EXPECT_EQ(layer->finishKind(), FinishKind::Won);
    EXPECT_TRUE(layer->m_isFinished);
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_NEAR(framesUntil([&] { return view() == "win"; }), 45, 1);
    EXPECT_FALSE(layer->m_updateScheduled);
    // The configuration refuses a level with no cat, so its win opens nothing.
    EXPECT_EQ(stage.config->getMaxLevel(), 0);
}

TEST_F(LevelEndTest, TheLastCatFreedWhileAShotResolvesWaitsForTheShot) {
    play(levelOf(rowWithCat(), 10));
    fireUp();
    freeAllCats();
    frame(5);
    EXPECT_TRUE(layer->shotFlight().turnUnderway());
    EXPECT_EQ(layer->gameStep(), GameStep::Play);
    finishTurn();
    frame();
    EXPECT_EQ(layer->gameStep(), GameStep::WinBanner);
}

struct BonusCase {
    const char* what;
    bool catsFreedByTheLastShot;
    size_t bonusBubbles;
};

class WinBonusTest : public LevelEndTest, public ::testing::WithParamInterface<BonusCase> {};

// Each move left is one bonus bubble, the one in the cannon included; a win on
// the last shot leaves the cannon empty and gives none.
TEST_P(WinBonusTest, TheBonusHoldsTheMovesLeftInTheCannon) {
    const BonusCase& c = GetParam();
    play(levelOf(rowWithCat(), 2));
    fireUp();
    finishTurn();
    if (c.catsFreedByTheLastShot) {
        fireUp();
        freeAllCats();
        finishTurn();
    } else {
        freeAllCats();
    }
    EXPECT_EQ(layer->movesLeft(), c.catsFreedByTheLastShot ? 0 : 1);
    layer->m_scoreFactor = 1.1f;
    ASSERT_GT(framesUntil([&] { return layer->gameStep() == GameStep::Bonus; }), 0);
    EXPECT_EQ(layer->winShow().bonusBubbles().size(), c.bonusBubbles);
    const int before = layer->m_score;
    EXPECT_GT(framesUntil([&] { return view() == "win"; }), 0);
    EXPECT_EQ(layer->finishKind(), FinishKind::Won);
    EXPECT_EQ(layer->m_score - before, static_cast<int>(550 * c.bonusBubbles))
        << "500 a bubble, times the factor";
}

INSTANTIATE_TEST_SUITE_P(LevelEnd, WinBonusTest,
                         ::testing::Values(BonusCase{"one move left", false, 1},
                                           BonusCase{"won by the last shot", true, 0}),
                         [](const auto& info) {
                             return std::string(info.param.catsFreedByTheLastShot ? "LastShot"
                                                                                  : "OneMoveLeft");
                         });

TEST_F(LevelEndTest, TheWarningShowsOnceEachTimeTheMovesCrossTen) {
    play(levelOf(rowWithCat(), 20));
    gb::SpriteFrame* warning =
        gb::SpriteFrameCache::getInstance()->getSpriteFrameByName("only_10_bubbles.png");
    ASSERT_NE(warning, nullptr);
    auto warnings = [&] {
        int n = 0;
        for (gb::Node* child : layer->getChildren()) {
            auto* sprite = dynamic_cast<gb::Sprite*>(child);
            if (sprite && sprite->isFrameDisplayed(warning)) ++n;
        }
        return n;
    };
    layer->setMovesLeft(12);
    struct Step {
        const char* what;
        std::function<void()> act;
        int moves;
        int warnings;
    } steps[] = {
        {"a shot to 11", [&] { layer->resetShoot(); }, 11, 0},
        {"a shot to 10", [&] { layer->resetShoot(); }, 10, 1},
        {"a shot to 9", [&] { layer->resetShoot(); }, 9, 1},
        {"an add-moves bubble",
         [&] {
             layer->showAddMoves({200.f, 500.f}, 0.f);
         },
         11, 1},
        {"a shot to 10 again", [&] { layer->resetShoot(); }, 10, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(layer->movesLeft(), s.moves);
        EXPECT_EQ(warnings(), s.warnings);
    }
}

// The count changes when the bubble bursts; the label when its number has
// flown there. No move count goes below 0.
TEST_F(LevelEndTest, MovesBubblesChangeTheCountAtOnceAndTheLabelOnArrival) {
    play(levelOf(rowWithCat(), 20));
    layer->unscheduleUpdate();  // no end test for the counts set here
    struct Case {
        const char* what;
        bool add;
        int from, to;
    } cases[] = {
        {"add at 9", true, 9, 11},
        {"reduce at 3", false, 3, 1},
        {"reduce at 1", false, 1, 0},
        {"reduce at 0", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer->setMovesLeft(c.from);
        layer->showLastBubble(c.from);
        if (c.add)
            layer->showAddMoves({200.f, 500.f}, 0.25f);
        else
            layer->showReduceMoves({200.f, 500.f}, 0.25f);
        EXPECT_EQ(layer->movesLeft(), c.to);
        EXPECT_EQ(layer->m_movesLabel->getString(), std::to_string(c.from));
        frame(static_cast<int>((0.25f + 0.2f + 0.2f + 0.3f + 0.5f + 0.3f + 0.2f) * 60) + 2);
        EXPECT_EQ(layer->m_movesLabel->getString(), std::to_string(c.to));
    }
}

TEST_F(LevelEndTest, OutOfMovesOffersEightMoreAndOffersThemAgainWhenTheyRunOut) {
    play(levelOf(rowWithCat(), 2));
    ASSERT_TRUE(GlobalData::getSingleton().addGold(2000));
    fireUp();
    finishTurn();
    fireUp();
    ASSERT_GT(framesUntil([&] { return layer->finishKind() == FinishKind::OutOfMoves; }), 0);
    EXPECT_EQ(layer->gameStep(), GameStep::OutOfMoves);
    EXPECT_TRUE(layer->m_isFinished);
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_NEAR(framesUntil([&] { return view() == "goOn"; }), 30, 1);
    EXPECT_FALSE(layer->m_updateScheduled);

    gb::HostCall::takeRecorded();
    popup()->addBubbleGoOnCallback(nullptr, 2);
    EXPECT_EQ(layer->movesLeft(), 8);
    EXPECT_EQ(layer->m_movesLabel->getString(), "8");
    EXPECT_EQ(layer->gameStep(), GameStep::Play);
    EXPECT_EQ(layer->finishKind(), FinishKind::None);
    EXPECT_FALSE(layer->m_isFinished);
    EXPECT_TRUE(layer->m_updateScheduled);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_NE(layer->cannon().gun(), nullptr);
    EXPECT_NE(layer->cannon().next(), nullptr);
    const auto calls = gb::HostCall::takeRecorded();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "ExtrasEvents");
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"level_continue", "1"}));

    // Running out again offers the same again: nothing counts the continues.
    frame(3);
    EXPECT_EQ(layer->gameStep(), GameStep::Play);
    layer->setMovesLeft(1);
    fireUp();
    ASSERT_GT(framesUntil([&] { return layer->finishKind() == FinishKind::OutOfMoves; }), 0);
    EXPECT_EQ(layer->gameStep(), GameStep::OutOfMoves);
    EXPECT_GT(framesUntil([&] { return view() == "goOn"; }), 0);
}

TEST_F(LevelEndTest, ADeathBubbleBurstWhileCatsHangOffersTheReviveAfterOneAndAHalfSeconds) {
    std::vector<int> row = rowWithCat();
    row[5] = row[6] = 20;  // the shot straight up touches both
    play(levelOf(row, 20));
    ASSERT_TRUE(GlobalData::getSingleton().addGold(500));
    fireUp();
    ASSERT_GT(framesUntil([&] { return layer->gameStep() == GameStep::DeathBubbleHit; }), 0);
    EXPECT_EQ(layer->getBubblesNumber(FILTER_ANY), 10) << "both death bubbles burst";
    ASSERT_GT(framesUntil([&] { return layer->finishKind() == FinishKind::DeathBubble; }, 2), 0);
    EXPECT_NEAR(framesUntil([&] { return view() == "dead"; }), 90, 1);

    finishTurn();
    const int moves = layer->movesLeft();
    popup()->reviveCallback(nullptr, 2);
    EXPECT_EQ(layer->gameStep(), GameStep::Play);
    EXPECT_EQ(layer->finishKind(), FinishKind::None);
    EXPECT_EQ(layer->movesLeft(), moves);
    EXPECT_FALSE(layer->m_isFinished);
    EXPECT_TRUE(gb::HostCall::takeRecorded().empty()) << "a revive sends no event";
    frame(120);
    EXPECT_EQ(layer->gameStep(), GameStep::Play);
    EXPECT_EQ(view(), "");
}

TEST_F(LevelEndTest, ADeathBubbleWithNoCatLeftChangesNothing) {
    play(levelOf(rowWithCat(), 20));
    freeAllCats();
    layer->dead({240.f, 600.f}, 0.5f);
    EXPECT_EQ(layer->gameStep(), GameStep::Play);
    EXPECT_EQ(layer->finishKind(), FinishKind::None);
}

TEST_F(LevelEndTest, TheCountdownRunningOutShowsTheLoseViewAndStoresNothing) {
    runOutOfMoves();
    gb::HostCall::takeRecorded();
    // Ten ticks of a second; the level ends as lost half a second later.
    ASSERT_GT(framesUntil([&] { return layer->gameStep() == GameStep::Declined; }, 11 * 60),
              9 * 60);
    EXPECT_EQ(layer->finishKind(), FinishKind::Lost);
    EXPECT_NEAR(framesUntil([&] { return view() == "lose"; }), 30, 1);
    const auto calls = gb::HostCall::takeRecorded();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"level_result", "12"}));
    EXPECT_EQ(stage.config->getMaxLevel(), 0);
    EXPECT_EQ(stage.config->getLevelData(0)->star, 0);
}

// A win is one change of the store: the level's stars and score, the next
// level opened, the power of a first three-star win and the gold. When the
// store's file refuses any one of them none is kept, and the game reads back
// what was kept.
class WinStoredTest : public LevelEndTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WinStoredTest, AWinIsStoredWholeOrNotAtAll) {
    const std::string refused = GetParam();
    Level level = levelOf(rowWithCat(), 5);
    // Any score earns three stars, worth 30 gold.
    level.moreFields = R"(, "level_star1": 1, "level_star2": 2, "level_star3": 3,
        "coin_star1": 10, "coin_star2": 20, "coin_star3": 30)";
    start(level);
    GlobalData& profile = GlobalData::getSingleton();
    profile.addPower(-5);
    ASSERT_TRUE(profile.addGold(100));
    const int power = profile.getPower();
    if (!refused.empty()) refuseWritesOf(refused);
    layer->stopAllActions();
    layer->setGameStep(GameStep::Play);
    freeAllCats();
    ASSERT_GT(framesUntil([&] { return view() == "win"; }), 0);
    frame(5);

    const bool kept = refused.empty();
    EXPECT_EQ(storedInFile("star0"), kept ? 3 : -1);
    EXPECT_EQ(storedInFile("_maxLevel"), kept ? 1 : -1);
    EXPECT_EQ(storedInFile("power"), kept ? power + 1 : power);
    EXPECT_EQ(storedInFile(Wallet::kGoldKey), kept ? 130 : 100);
    EXPECT_EQ(profile.getGlod(), kept ? 130 : 100);
    EXPECT_EQ(profile.getPower(), kept ? power + 1 : power);
    EXPECT_EQ(stage.config->getMaxLevel(), kept ? 1 : 0);
    EXPECT_EQ(stage.config->getLevelData(0)->star, kept ? 3 : 0);
    allowWritesOf(refused);
}

INSTANTIATE_TEST_SUITE_P(LevelEnd, WinStoredTest, ::testing::Values("", "star0", "power", "glod"),
                         [](const auto& info) {
                             const std::string key = info.param;
                             return key.empty() ? std::string("Saved") : "Refused_" + key;
                         });

// A death bubble whose burst drops the bubble the last cat hangs on: the shot
// at (100, 660) bursts the death bubble in the top row, and the cat's bubble
// below it falls. With `moreBubbles` a few bubbles stay on the board.
LevelTest::Level deathBubbleOverTheLastCat(bool moreBubbles) {
    LevelTest::Level level;
    std::vector<int> top(LevelTest::kColumns, 0);
    top[1] = 20;
    if (moreBubbles)
        for (int c = 6; c < LevelTest::kColumns; ++c) top[c] = c % 2 + 3;
    level.rows = {top, {52}};
    level.moves = 20;
    level.forcedFirst = level.forcedSecond = 1;
    return level;
}

TEST_F(LevelEndTest, ADeathBubbleWhoseFallFreesTheLastCatWinsTheLevelAndOffersNoRevive) {
    for (bool moreBubbles : {false, true}) {
        SCOPED_TRACE(moreBubbles ? "bubbles left on the board" : "the board emptied");
        play(deathBubbleOverTheLastCat(moreBubbles));
        ASSERT_EQ(layer->cats().hanging().size(), 1u);
        ASSERT_TRUE(GlobalData::getSingleton().addGold(500));
        const int gold = GlobalData::getSingleton().getGlod();
        layer->aimLine().setShootTarget({100.f, 660.f});
        ASSERT_TRUE(layer->shoot());
        const int frames = framesUntil([&] { return view() == "win" || view() == "dead"; }, 1800);
        EXPECT_GT(frames, 0) << "stuck in step " << toInt(layer->gameStep());
        EXPECT_EQ(view(), "win");
        EXPECT_EQ(layer->finishKind(), FinishKind::Won);
        EXPECT_TRUE(layer->cats().hanging().empty());
        EXPECT_EQ(stage.config->getMaxLevel(), 1) << "the win is stored";
        EXPECT_GE(GlobalData::getSingleton().getGlod(), gold) << "nothing charged";
        stage.close();
        stage.open();
    }
}

TEST_F(LevelEndTest, ADeathBubbleOnTheLastMoveOffersMoreMovesSinceARevivePlaysNone) {
    std::vector<int> row = rowWithCat();
    row[5] = row[6] = 20;
    play(levelOf(row, 20));
    ASSERT_TRUE(GlobalData::getSingleton().addGold(2000));
    layer->setMovesLeft(1);
    fireUp();
    ASSERT_GT(framesUntil([&] { return !view().empty(); }), 0);
    EXPECT_EQ(layer->movesLeft(), 0);
    EXPECT_EQ(view(), "goOn");
    EXPECT_EQ(layer->finishKind(), FinishKind::OutOfMoves);

    popup()->addBubbleGoOnCallback(nullptr, 2);
    EXPECT_EQ(layer->movesLeft(), 8);
    EXPECT_EQ(layer->gameStep(), GameStep::Play);
    frame(120);
    EXPECT_EQ(layer->gameStep(), GameStep::Play) << "the moves bought are played";
    EXPECT_EQ(view(), "");
}

// Leaving by the pause popup during the win's show keeps the win.
TEST_F(LevelEndTest, LeavingDuringTheWinsShowStoresTheWin) {
    struct Case {
        const char* what;
        GameStep leaveAt;
        bool restart;
    } cases[] = {
        {"to the map during the banner", GameStep::WinBanner, false},
        {"to the map during the drop", GameStep::DropWait, false},
        {"by restart during the bonus", GameStep::Bonus, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play(levelOf(rowWithCat(), 5));
        freeAllCats();
        ASSERT_GT(framesUntil([&] { return layer->gameStep() == c.leaveAt; }), 0);
        const int score = layer->m_score;
        control.playing(layer);
        layer->pause(nullptr, 2);
        frame(60);
        gb::Scene* scene = director->getRunningScene();
        auto* pause = dynamic_cast<kbPauseLayer*>(scene->getChildByTag(kPauseLayerTag));
        ASSERT_NE(pause, nullptr);
        if (c.restart)
            pause->restartCallback(nullptr, 2);
        else
            pause->menuCallback(nullptr, 2);
        EXPECT_EQ(stage.config->getMaxLevel(), 1) << "the next level opens";
        EXPECT_EQ(stage.config->getLevelData(0)->score, score);
        frame(3);
        stage.close();
        stage.open();
    }
}

TEST_F(LevelEndTest, LeavingALevelStillInPlayStoresNothing) {
    play(levelOf(rowWithCat(), 5));
    control.playing(layer);
    layer->pause(nullptr, 2);
    frame(60);
    auto* pause =
        dynamic_cast<kbPauseLayer*>(director->getRunningScene()->getChildByTag(kPauseLayerTag));
    ASSERT_NE(pause, nullptr);
    pause->menuCallback(nullptr, 2);
    EXPECT_EQ(stage.config->getMaxLevel(), 0);
    frame(3);
}
