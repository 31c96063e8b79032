// The configuration file, the level records and the per-level progress.
#include "ConfigFixture.h"

#include <climits>

#include "engine/platform/StateDump.h"

namespace {

// Feeds GameConfig small configuration texts and stored values, then reads back levels, progress
// and fallbacks through its getters. Asset files and stored keys must be in place before
// makeConfig(), since the getters are expected to reflect them as soon as it returns. Tests that
// check log lines empty the capture first and take it again right after makeConfig(). This sample
// has a complete level, a null and a nearly empty level, so one load covers the three ways a
// record gets its values.
const char* kSmallConfig = R"({
  // comments are allowed
  "defaultWidth": 480, "defaultHeight": 854,
  "row": 9, "col": 3, "bubbleRadius": 80,
  "plists": ["res/bubbles.plist", "game_ui.plist"],
  "level": [
    {"targetScore": 100, "targetScore1": 5, "targetbubble": 20, "targetcat": 2,
     "specialType": 3, "totalLineNum": 2, "level_star1": 10, "level_star2": 20,
     "level_star3": 30, "coin_star1": 1, "coin_star2": 2, "coin_star3": 3,
     "forcedFirstBubble": 14, "forcedSecondBubble": 2, "bombFill": 0.25,
     "horzFill": 0.5, "snakeFill": 0, "fireFill": 1,
     "targetGrids": [1, 2, 3, 51]},
    null,
    {"targetbubble": 7}
  ]
})";

}  // namespace

TEST_F(ConfigFixture, LevelsAreReadWithTheirDefaultsAndShortGridsPadded) {
    writeAsset("config", kSmallConfig);
    GameConfig& c = makeConfig();

    EXPECT_EQ(c.getRow(), 9);
    EXPECT_EQ(c.getCol(), 3);
    EXPECT_FLOAT_EQ(c.getBubbleRadius(), 80.0f);
    EXPECT_FLOAT_EQ(c.getDefaultHeight(), 854.0f);
    EXPECT_EQ(c.getPlists(), (std::vector<std::string>{"res/bubbles.plist", "game_ui.plist"}));

    // Levels are indexed from 0, and an index without a record gives a null pointer, hence the
    // assertion before the fields are read.
    const LevelData* first = c.getLevelData(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->targetScore, 100);
    EXPECT_EQ(first->targetbubble, 20);
    EXPECT_EQ(first->specialType, 3);
    EXPECT_EQ(first->level_star3, 30);
    EXPECT_EQ(first->coin_star2, 2);
    EXPECT_EQ(first->forcedFirstBubble, 14);
    EXPECT_FLOAT_EQ(first->horzFill, 0.5f);
    EXPECT_FLOAT_EQ(first->fireFill, 1.0f);
    // 2 rows of 3 columns from 4 numbers: the missing cells are empty.
    EXPECT_EQ(first->targetGrids, (std::vector<std::vector<int>>{{1, 2, 3}, {51, 0, 0}}));

    // A null element and the elements past the array keep the whole-record
    // defaults; a present element reads its missing keys as 0 and has no grid.
    for (int index : {1, 30, 59}) {
        // Index 1 is the null element, while 30 and 59 lie past the three-element array. They
        // still exist as records and know their own index.
        const LevelData* level = c.getLevelData(index, 0);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->index, index);
        EXPECT_EQ(level->targetScore, 10);
        EXPECT_EQ(level->targetScore1, -1);
        EXPECT_TRUE(level->targetGrids.empty());
    }
    // The null before it keeps its place in the array, so this element stays at index 2 and does
    // not move up to 1.
    const LevelData* third = c.getLevelData(2, 0);
    EXPECT_EQ(third->targetScore, 0);
    EXPECT_EQ(third->targetScore1, 0);
    EXPECT_EQ(third->targetbubble, 7);
    EXPECT_TRUE(third->targetGrids.empty());

    // Valid indexes run from 0 to 59, so these two are the nearest misses on either side.
    EXPECT_EQ(c.getLevelData(-1, 0), nullptr);
    EXPECT_EQ(c.getLevelData(60, 0), nullptr);
    EXPECT_EQ(c.getLevelData(5, 0), c.getLevelData(5, 0));  // shared, not copied
}

// The bounds are 0 and 59: a stored 75 or 60 loads as 59, and -3 loads as 0. The current level
// starts out equal to the clamped highest level.
TEST_F(ConfigFixture, StoredHighestLevelIsClampedToTheLevelRange) {
    struct Case {
        bool stored;
        int value;
        int expected;
    };
    // The absent key comes first: later cases leave a value behind.
    for (Case k : {Case{false, 0, 0}, Case{true, 75, 59}, Case{true, -3, 0}, Case{true, 60, 59},
                   Case{true, 12, 12}}) {
        SCOPED_TRACE(k.value);
        // The first case writes nothing, which tests the value used when the key is absent, not a
        // stored 0.
        if (k.stored) store().setInt("_maxLevel", k.value);
        GameConfig& c = makeConfig();
        EXPECT_EQ(c.getMaxLevel(), k.expected);
        EXPECT_EQ(c.getCurrentLevel(), k.expected);
    }
}

// Stars and scores are stored for levels 0 to 4 while the highest open level is 2. The limit is
// inclusive: level 2 loads its 1002 points, and level 3 stays at zero although its keys exist.
TEST_F(ConfigFixture, ProgressAboveTheHighestOpenLevelIsNotLoaded) {
    store().setInt("_maxLevel", 2);
    for (int i = 0; i < 5; ++i) {
        store().setInt("star" + std::to_string(i), 3);
        store().setInt("score" + std::to_string(i), 1000 + i);
    }
    GameConfig& c = makeConfig();
    EXPECT_EQ(c.getLevelData(2, 0)->star, 3);
    EXPECT_EQ(c.getLevelData(2, 0)->score, 1002);
    EXPECT_EQ(c.getLevelData(3, 0)->star, 0);
    EXPECT_EQ(c.getLevelData(3, 0)->score, 0);
}

TEST_F(ConfigFixture, PassingALevelStoresBestScoreAndStarsAndUnlocksOnlyFromTheNewest) {
    GlobalData& profile = GlobalData::getSingleton();
    // The profile is a singleton, so it is loaded again before the subtraction. Starting at 10 of
    // 20 leaves room for a power reward to show up as 11.
    profile.loadUserData();
    profile.addPower(-10);  // 10 of 20
    GameConfig& c = makeConfig();

    // First pass with 3 stars: one power, the next level opens.
    c.setPassedData(0, 1200, 3, true);
    EXPECT_TRUE(c.getPowerReward());
    // This getter reports the best score held before the latest pass, so it is 0 after a first
    // pass and 1200 after the second one below.
    EXPECT_EQ(c.getPreviousScore(), 0);
    EXPECT_EQ(profile.getPower(), 11);
    EXPECT_EQ(c.getMaxLevel(), 1);
    // Progress is written to the store during setPassedData itself; no separate save call is made
    // before these reads.
    EXPECT_EQ(store().getInt("_maxLevel", -1), 1);
    EXPECT_EQ(store().getInt("score0", -1), 1200);
    EXPECT_EQ(store().getInt("star0", -1), 3);

    // Second pass with 3 stars and a lower score: no power, best score kept, and
    // a level other than the newest opens nothing.
    c.setPassedData(0, 900, 3, true);
    EXPECT_FALSE(c.getPowerReward());
    EXPECT_EQ(c.getPreviousScore(), 1200);
    EXPECT_EQ(profile.getPower(), 11);
    EXPECT_EQ(c.getLevelData(0, 0)->score, 1200);
    EXPECT_EQ(c.getMaxLevel(), 1);

    // A score of 0 is never stored, but the stars still are.
    c.setPassedData(1, 0, 1, false);
    EXPECT_FALSE(store().hasKey("score1"));
    EXPECT_EQ(c.getLevelData(1, 0)->star, 1);
    EXPECT_EQ(c.getMaxLevel(), 1);

    // Stars never go down.
    c.setPassedData(0, 5000, 1, false);
    EXPECT_EQ(c.getLevelData(0, 0)->star, 3);
    EXPECT_EQ(c.getLevelData(0, 0)->score, 5000);

    // An index outside the levels is refused without touching anything.
    c.setPassedData(60, 100, 3, true);
    c.setPassedData(-1, 100, 3, true);
    EXPECT_EQ(c.getMaxLevel(), 1);
}

// Level 59 is the last index, so opening the next one would give 60, which has no record. Both the
// value in memory and the stored one must stay at 59.
TEST_F(ConfigFixture, PassingTheLastLevelKeepsTheHighestLevelAt59) {
    store().setInt("_maxLevel", 59);
    GameConfig& c = makeConfig();
    c.setPassedData(59, 300, 2, true);
    EXPECT_EQ(c.getMaxLevel(), 59);
    EXPECT_EQ(store().getInt("_maxLevel", -1), 59);
}

TEST_F(ConfigFixture, LeaderboardSumCountsOpenLevelsWithPlausibleScores) {
    store().setInt("_maxLevel", 2);
    store().setInt("score0", 500);
    store().setInt("score1", 100000);  // beyond the board's range
    store().setInt("score2", 7);
    store().setInt("score3", 900);  // not open
    GameConfig& c = makeConfig();
    // Only levels 0 and 2 count, 500 + 7 = 507. Level 1 is dropped for its score, and level 3
    // because it lies above the highest open level.
    EXPECT_EQ(c.getBestRecordForGoogle(0), 507);
    EXPECT_EQ(c.getBestRecordForGoogle(1), 0);
    EXPECT_EQ(c.getFinishDisplayData(0), 0);
}

TEST_F(ConfigFixture, MissingOrBrokenConfigLogsAndLeavesTheDefaults) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file at all
        const char* line;
    };
    // The string is a named local outside the loop because its case keeps only the c_str()
    // pointer, which must stay valid through the last iteration.
    const std::string deep = "{\"col\": " + std::string(2000, '[') + std::string(2000, ']') + "}";
    // A missing file and an empty one give the same read error with size 0. The other three have
    // content but fail at the analysis stage, and all five end with the same defaults.
    for (Case k : {Case{"missing", nullptr, "config file read error: 0,[config]"},
                   Case{"empty", "", "config file read error: 0,[config]"},
                   Case{"syntax error", "{\"col\": 10,, }", "config file analyse error:config"},
                   Case{"not an object", "[1, 2, 3]", "config file analyse error:config"},
                   Case{"nested 2000 deep", deep.c_str(), "config file analyse error:config"}}) {
        SCOPED_TRACE(k.name);
        // A new directory for each case keeps an earlier case's file from being found, which
        // matters most for the one that writes none.
        TempDir root;
        if (k.content) root.write("res/config", k.content);
        useAssetRoot(root.path());
        gb::LogCapture::take();

        GameConfig& c = makeConfig();
        auto lines = gb::LogCapture::take();
        EXPECT_TRUE(logged(lines, k.line));
        EXPECT_TRUE(c.getRoot().isNull());
        EXPECT_FLOAT_EQ(c.getDefaultWidth(), 480.0f);
        EXPECT_FLOAT_EQ(c.getDefaultHeight(), 800.0f);
        EXPECT_EQ(c.getRow(), 7);
        EXPECT_EQ(c.getCol(), 7);
        EXPECT_FLOAT_EQ(c.getBubbleRadius(), 0.0f);
        EXPECT_TRUE(c.getPlists().empty());
        // The level records exist even when no configuration could be read, so callers can look up
        // index 59 without a file.
        ASSERT_NE(c.getLevelData(59, 0), nullptr);
        EXPECT_EQ(c.getLevelData(0, 0)->targetScore, 10);
        EXPECT_TRUE(c.getLevelData(0, 0)->targetGrids.empty());
    }
}

// A value of the wrong type reads as zero or as an empty list, whereas a number that is out of
// range can fall back to a field default. The two show side by side here: the text in "col" gives
// 0, but 1e40 in "row" gives 7.
TEST_F(ConfigFixture, ValuesOfTheWrongTypeReadAsZeroInsteadOfThrowing) {
    writeAsset("config", R"({
      "col": "ten", "bubbleRadius": [24], "plists": "game_ui.plist",
      "level": [
        {"totalLineNum": 2, "targetScore": {"x": 1}, "targetGrids": {"a": 1}},
        5,
        {"totalLineNum": 1, "targetGrids": [1, "two", 3e12, -4.7, null, true, 9, 9]},
        {"totalLineNum": -4, "targetGrids": [1, 2]}
      ],
      "row": 1e40
    })");
    GameConfig& c = makeConfig();
    auto lines = gb::LogCapture::take();
    EXPECT_TRUE(logged(lines, "config: \"col\" is not a number"));
    EXPECT_EQ(c.getCol(), 0);
    EXPECT_EQ(c.getRow(), 7);  // 1e40: out of range
    EXPECT_FLOAT_EQ(c.getBubbleRadius(), 0.0f);
    EXPECT_TRUE(c.getPlists().empty());
    // An object whose field has a bad type is still a present record, so the field reads as 0. The
    // next element is a plain 5, not an object, and keeps the whole-record default of 10.
    EXPECT_EQ(c.getLevelData(0, 0)->targetScore, 0);
    EXPECT_EQ(c.getLevelData(1, 0)->targetScore, 10);  // not an object: defaults
    // A negative line count of -4 yields no rows at all, although the grid array holds two
    // numbers.
    EXPECT_EQ(c.getLevelData(3, 0)->targetGrids.size(), 0u);
}

// The refused value falls back to the field's default (row and col 7) or to 0, the
// value of a member left out.
TEST_F(ConfigFixture, OutOfRangeValuesAreRefusedWithALine) {
    using Read = double (*)(GameConfig&);
    // The reader is a plain function pointer, which the captureless lambdas below convert to.
    // Returning double lets integer and float fields share one table.
    struct Case {
        const char* config;
        const char* line;
        Read read;
        double expected;
    };
    const Case cases[] = {
        {R"({"row": 1e12})", "config: \"row\" is 1e+12, outside 1..1000; 7 is used instead",
         [](GameConfig& c) { return double(c.getRow()); }, 7},
        {R"({"col": -3})", "config: \"col\" is -3, outside 1..1000; 7 is used instead",
         [](GameConfig& c) { return double(c.getCol()); }, 7},
        {R"({"bubbleRadius": -24})", "config: \"bubbleRadius\" is -24, outside 1..240",
         [](GameConfig& c) { return double(c.getBubbleRadius()); }, 0},
        {R"({"level": [{"targetbubble": 5e9}]})", "config: \"targetbubble\" is 5e+09, outside",
         [](GameConfig& c) { return double(c.getLevelData(0, 0)->targetbubble); }, 0},
        {R"({"level": [{"bombFill": 1.5}]})", "config: \"bombFill\" is 1.5, outside 0..1",
         [](GameConfig& c) { return double(c.getLevelData(0, 0)->bombFill); }, 0},
        {R"({"level": [{"fireFill": -0.25}]})", "config: \"fireFill\" is -0.25, outside 0..1",
         [](GameConfig& c) { return double(c.getLevelData(0, 0)->fireFill); }, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.config);
        TempDir root;
        root.write("res/config", k.config);
        useAssetRoot(root.path());
        gb::LogCapture::take();
        GameConfig& c = makeConfig();
        // Some expected lines stop at "outside", so they match only the start of the logged text
        // and leave the exact integer limits unstated.
        EXPECT_TRUE(logged(gb::LogCapture::take(), k.line));
        // An exact comparison of doubles works here because the expected values are only 7 and 0,
        // which float and double represent exactly.
        EXPECT_EQ(k.read(c), k.expected);
    }
}

// The size cases have no levels and the grid cases give no sizes, so the same three checks apply
// to all four. The grids ask for 1000 * 200 = 200000 cells and for 10 * 2000000000 cells; the
// latter product does not fit in 32 bits. Both leave the grid empty instead of cutting it down.
TEST_F(ConfigFixture, UnusableDesignSizeOrOversizedGridKeepsTheDefaults) {
    struct Case {
        const char* name;
        const char* config;
    };
    for (Case k :
         {Case{"zero and text", R"({"defaultWidth": 0, "defaultHeight": "tall"})"},
          Case{"negative", R"({"defaultWidth": -480, "defaultHeight": -1})"},
          Case{"grid beyond the cell limit",
               R"({"col": 1000, "level": [{"totalLineNum": 200, "targetGrids": [1]}]})"},
          Case{"rows beyond memory",
               R"({"col": 10, "level": [{"totalLineNum": 2000000000, "targetGrids": [1]}]})"}}) {
        SCOPED_TRACE(k.name);
        TempDir root;
        root.write("res/config", k.config);
        useAssetRoot(root.path());
        GameConfig& c = makeConfig();
        EXPECT_FLOAT_EQ(c.getDefaultWidth(), 480.0f);
        EXPECT_FLOAT_EQ(c.getDefaultHeight(), 800.0f);
        EXPECT_TRUE(c.getLevelData(0, 0)->targetGrids.empty());
    }
}

// Unlike the named fields, a grid cell that is too large is clamped, not refused: 3e12 becomes
// INT_MAX. Fractions are cut toward zero, so -4.7 gives -4; text and null become 0, and true
// becomes 1. One row of 7 columns takes exactly the seven values, so no padding hides a lost cell.
TEST_F(ConfigFixture, GridCellsOfOddTypesBecomeNumbersOrEmptyCells) {
    writeAsset("config", R"({"col": 7, "level": [
        {"totalLineNum": 1, "targetGrids": [1, "two", 3e12, -4.7, null, true, 9]}]})");
    GameConfig& c = makeConfig();
    EXPECT_EQ(c.getLevelData(0, 0)->targetGrids,
              (std::vector<std::vector<int>>{{1, 0, INT_MAX, -4, 0, 1, 9}}));
}

TEST_F(ConfigFixture, DumpShowsTheConfiguration) {
    store().setInt("_maxLevel", 4);
    writeAsset("config", kSmallConfig);
    GameConfig& c = makeConfig();
    // Set explicitly so that the signState checked in the dump does not depend on its starting
    // value.
    c.setSignState(0);
    GameConfig::registerDumpSection();
    Json::Value dump = gb::StateDump::collectSections()["config"];
    EXPECT_EQ(dump["currentLevel"].asInt(), 4);
    EXPECT_EQ(dump["maxLevel"].asInt(), 4);
    EXPECT_EQ(dump["signState"].asInt(), 0);
    EXPECT_EQ(dump["col"].asInt(), 3);
    // The section stays registered after the configuration is destroyed and must then report null
    // instead of reading the dead object.
    config.reset();
    EXPECT_TRUE(gb::StateDump::collectSections()["config"].isNull());
    // Sections are registered statically, so this one is removed to keep it out of dumps collected
    // by later tests.
    gb::StateDump::removeSection("config");
}
