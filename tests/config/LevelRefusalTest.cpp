// Level data that would crash, hang, or give a level away is refused on load:
// one line per refused value, and the level neither starts nor stores a win.
#include "ConfigFixture.h"

#include <climits>
#include <functional>

namespace {

// Three columns of radius 80 fill the board; level 1 plays.
Json::Value soundConfig() {
    // The tree is rebuilt on each call, so a caller may spoil its copy freely. The board constants
    // agree with each other: 2 * 3 * 80 = 480 points.
    Json::Value root;
    root["col"] = 3;
    root["bubbleRadius"] = 80;
    Json::Value level;
    level["targetbubble"] = 20;
    level["totalLineNum"] = 2;
    level["specialType"] = 1;
    level["level_star1"] = 100;
    level["level_star2"] = 200;
    level["level_star3"] = 300;
    level["coin_star1"] = 10;
    level["coin_star2"] = 20;
    level["coin_star3"] = 30;
    level["forcedFirstBubble"] = 2;
    // The grid is one flat list that "col" cuts into rows: six codes at three columns make {1, 2,
    // 3} and {51, 0, 0}, which matches the totalLineNum of 2. The cat is therefore at flat index
    // 3, the cell that the "no cat" case overwrites.
    for (int code : {1, 2, 3, 51, 0, 0}) level["targetGrids"].append(code);
    // The only record. It has index 0 in the calls below and is named level 1 in the log.
    root["level"].append(level);
    return root;
}

std::string text(const Json::Value& root) {
    Json::StreamWriterBuilder writer;
    return Json::writeString(writer, root);
}

// spoil gets the whole tree and its first level record, so a row can break the board constants,
// the level, or both. line is matched as a part of a log line, not as the whole of it.
struct Case {
    const char* name;
    std::function<void(Json::Value& root, Json::Value& level)> spoil;
    const char* line;  // the refusal's log line holds this
};

// Adds two steps to the fixture: load() turns a configuration text into a GameConfig, and
// expectWinRefused() checks that a win on it leaves no trace in the profile, the store or the
// level record.
class LevelRefusal : public ConfigFixture {
  protected:
    GameConfig& load(const std::string& config) {
        // This directory lives only until load() returns, so the configuration has to be read
        // within makeConfig() below.
        TempDir root;
        root.write("res/config", config);
        useAssetRoot(root.path());
        // Emptied just before the configuration is read, so the lines a test takes after load()
        // come from that reading.
        gb::LogCapture::take();
        // makeConfig() replaces the fixture's previous GameConfig, so a reference returned by an
        // earlier load() is dead from here on.
        GameConfig& c = makeConfig();
        return c;
    }

    // A win of level 1 stores nothing: no stars, no score, no next level, no gold.
    void expectWinRefused(GameConfig& c) {
        GlobalData& profile = GlobalData::getSingleton();
        // Gold is compared with its value before the win, not with a fixed amount, so the check
        // does not depend on what the profile starts with.
        const int gold = profile.getGlod();
        // Level index 0, score 5000 and three stars: a win that the sound level accepts, so a
        // false here comes from the refusal and not from the arguments.
        EXPECT_FALSE(c.storeWin(0, 5000, 3));
        EXPECT_EQ(profile.getGlod(), gold);
        EXPECT_EQ(c.lastWinGold(), 0);
        EXPECT_EQ(c.getMaxLevel(), 0);
        // The store is opened once per test and serves all its cases, so a key written by one case
        // would still be there for the next. The key ends in the level's index, which counts from
        // 0.
        EXPECT_FALSE(store().hasKey("star0"));
        EXPECT_FALSE(store().hasKey("_maxLevel"));
        EXPECT_EQ(c.getLevelData(0, 0)->star, 0);
    }
};

}  // namespace

TEST_F(LevelRefusal, ASoundLevelPlaysAndItsWinIsStored) {
    GlobalData::getSingleton().loadUserData();
    GameConfig& c = load(text(soundConfig()));
    EXPECT_TRUE(c.isLevelPlayable(0)) << ::testing::PrintToString(gb::LogCapture::take());
    // The default records after it have no grid, so no cat: not playable.
    EXPECT_FALSE(c.isLevelPlayable(1));
    const int gold = GlobalData::getSingleton().getGlod();
    EXPECT_TRUE(c.storeWin(0, 5000, 3));
    // Three stars pay coin_star3, which soundConfig() sets to 30. The win also moves the highest
    // level from 0 to 1.
    EXPECT_EQ(GlobalData::getSingleton().getGlod(), gold + 30);
    EXPECT_EQ(c.getMaxLevel(), 1);
}

TEST_F(LevelRefusal, EachBadValueIsRefusedWithOneLineAndNeverWins) {
    // A fault in a level's record is logged under that level, and one in the constants under "the
    // board". The radius is refused in two ways: 500 is outside the range 1..240, while 20 is
    // inside it but gives a board of 2 * 3 * 20 = 120 points.
    const Case cases[] = {
        {"special prop 7", [](Json::Value&, Json::Value& l) { l["specialType"] = 7; },
         "level 1 cannot be played: \"specialType\" 7 is outside 0..3"},
        {"moves INT_MAX", [](Json::Value&, Json::Value& l) { l["targetbubble"] = INT_MAX; },
         "\"targetbubble\" 2147483647 is outside 2..200"},
        {"moves -INT_MAX", [](Json::Value&, Json::Value& l) { l["targetbubble"] = -INT_MAX; },
         "\"targetbubble\" -2147483647 is outside"},
        {"rows INT_MAX", [](Json::Value&, Json::Value& l) { l["totalLineNum"] = INT_MAX; },
         "\"totalLineNum\" 2147483647 is outside 1..100"},
        {"rows -INT_MAX", [](Json::Value&, Json::Value& l) { l["totalLineNum"] = -INT_MAX; },
         "\"totalLineNum\" -2147483647 is outside"},
        {"gold that overflows", [](Json::Value&, Json::Value& l) { l["coin_star3"] = 21474837; },
         "\"coin_star3\" 21474837 is outside 0..100000"},
        {"a board of a million cells",
         [](Json::Value& root, Json::Value& l) {
             // 2 * 40 * 6 is still 480 points, and 100 rows and 200 moves are each within their
             // limits, so the constants and the single fields pass. The product is what fails: 300
             // * 40 = 12000 cells against a cap of 2048.
             root["col"] = 40;
             root["bubbleRadius"] = 6;
             l["totalLineNum"] = 100;
             l["targetbubble"] = 200;
         },
         "\"totalLineNum\" 300 rows of 40 cells make more than 2048 cells"},
        {"one move", [](Json::Value&, Json::Value& l) { l["targetbubble"] = 1; },
         "\"targetbubble\" 1 is outside 2..200"},
        {"negative moves", [](Json::Value&, Json::Value& l) { l["targetbubble"] = -5; },
         "\"targetbubble\" -5 is outside"},
        {"gold taken", [](Json::Value&, Json::Value& l) { l["coin_star2"] = -20; },
         "\"coin_star2\" -20 is outside"},
        {"forced -5", [](Json::Value&, Json::Value& l) { l["forcedFirstBubble"] = -5; },
         "\"forcedFirstBubble\" -5 is no bubble the cannon can hold"},
        {"forced 999", [](Json::Value&, Json::Value& l) { l["forcedSecondBubble"] = 999; },
         "\"forcedSecondBubble\" 999 is no bubble"},
        {"forced lock", [](Json::Value&, Json::Value& l) { l["forcedFirstBubble"] = 1013; },
         "\"forcedFirstBubble\" 1013 is no bubble"},
        {"no cat", [](Json::Value&, Json::Value& l) { l["targetGrids"][3] = 1; },
         "\"targetGrids\" has no cat"},
        {"no grid", [](Json::Value&, Json::Value& l) { l.removeMember("targetGrids"); },
         "\"targetGrids\" has 0 rows, not 2"},
        {"bubble radius missing",
         [](Json::Value& root, Json::Value&) { root.removeMember("bubbleRadius"); },
         "the board: \"bubbleRadius\" 0.000000 is not a positive number"},
        {"bubble radius too small",
         [](Json::Value& root, Json::Value&) { root["bubbleRadius"] = 20; },
         "the board: \"bubbleRadius\" 3 cells of radius 20.000000 are 120.000000 points wide"},
        {"bubble radius too large",
         [](Json::Value& root, Json::Value&) { root["bubbleRadius"] = 500; },
         "\"bubbleRadius\" is 500, outside 1..240"},
        {"col as a text", [](Json::Value& root, Json::Value&) { root["col"] = "3"; },
         "the board: \"col\" 0 is outside 1..40"},
        {"col null", [](Json::Value& root, Json::Value&) { root["col"] = Json::Value(); },
         "the board: \"col\" 0 is outside"},
        {"col an array",
         [](Json::Value& root, Json::Value&) {
             // A "col" that is not a number reads as 0 and is not converted, even when it wraps a
             // usable 3. The text "3", null and this array therefore end in the same refusal.
             root["col"] = Json::Value(Json::arrayValue);
             root["col"].append(3);
         },
         "the board: \"col\" 0 is outside"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Json::Value root = soundConfig();
        // Indexing the tree yields a reference into it, so changes made through the level
        // parameter are in root when it is written out on the next line.
        k.spoil(root, root["level"][0]);
        GameConfig& c = load(text(root));
        // Taken before the level is queried or won, so the refusal has to be logged by loading
        // itself.
        const auto lines = gb::LogCapture::take();
        EXPECT_FALSE(c.isLevelPlayable(0));
        EXPECT_TRUE(logged(lines, k.line)) << ::testing::PrintToString(lines);
        EXPECT_FALSE(c.levelFaults(0).empty());
        expectWinRefused(c);
    }
}

TEST_F(LevelRefusal, AConfigurationThatCannotBeReadPlaysNoLevel) {
    // Three ways to be unreadable: broken syntax, an empty file, and valid JSON whose top value is
    // an array where an object is needed.
    for (const char* content : {"{\"col\": 3,, }", "", "[1, 2]"}) {
        SCOPED_TRACE(content);
        GameConfig& c = load(content);
        EXPECT_TRUE(logged(gb::LogCapture::take(), "no level can be played"));
        // Goes through all kLevelCount slots, since they exist even when no record was read.
        for (int i = 0; i < GameConfig::kLevelCount; ++i) EXPECT_FALSE(c.isLevelPlayable(i));
        ASSERT_FALSE(c.levelFaults(0).empty());
        expectWinRefused(c);
    }
}
