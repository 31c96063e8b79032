// The editor's models: what it refuses, undo and redo over cells and fields,
// and what Save writes (and leaves alone when it refuses).
#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../services/TempDir.h"
#include "editing/EditorPlaces.h"
#include "editing/EditorSession.h"
#include "editing/LevelRecordText.h"
#include "editing/LevelRules.h"
#include "editing/LevelStore.h"
#include "editing/ProofSummary.h"
#include "engine/platform/FileUtils.h"
#include "profile/GameConfig.h"

namespace {

// Follows an edited level through rule checks, session edits with undo, the text put into the
// config, the files on disk, a proof over many games and a trial in GameConfig. Many tests start
// from smallLevel, which is sound, and break one thing, so a refusal has a single cause. Saved
// boards are read back with GameConfig::readLevelRecord and compared by targetGrids. The tests
// share the FileUtils and EditorPlaces instances, so whatever they set there has to be undone for
// the next test.
constexpr int kColumns = 10;

// Two rows: a cat on red beside two reds.
LevelData smallLevel() {
    LevelData level = EditorSession::emptyLevel(61, kColumns);
    level.targetGrids[0][3] = 2;
    // This is the board's only cat. Tests that need a board without one overwrite this cell with
    // 2.
    level.targetGrids[0][4] = 52;
    level.targetGrids[0][5] = 2;
    return level;
}

std::string readAll(const std::string& file) {
    // Binary mode keeps line endings as they are, which the byte-for-byte comparisons rely on. A
    // file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

Json::Value parse(const std::string& text) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    Json::Value root;
    std::string error;
    std::istringstream in(text);
    // A parse error is reported with its text, but the test carries on with whatever root holds.
    EXPECT_TRUE(Json::parseFromStream(builder, in, &root, &error)) << error;
    return root;
}

// The shipped levels as the game reads them.
std::unique_ptr<GameConfig> shippedConfig() {
    gb::FileUtils& files = gb::FileUtils::instance();
    // Clears roots left by an earlier test, so only the shipped assets are searched. The second
    // reset, after init, leaves nothing behind for the next test.
    files.reset();
    files.addRoot(GB_ASSET_DIR);
    files.addSearchPath("res/");
    auto config = std::make_unique<GameConfig>();
    config->init();
    files.reset();
    return config;
}

TEST(LevelRules, RefusesBoardsTheGameCannotPlayAsDrawn) {
    struct Case {
        const char* what;
        int row, column, code;
        const char* refusal;  // part of the message; null when sound
    } cases[] = {
        {"a sound board", 0, 0, 3, nullptr},
        {"a chain piece no lock holds", 1, 0, 1112, "hangs from no lock"},
        {"a lock pointing left from column 0", 1, 0, 1022, "off the board"},
        {"a lock pointing up from row 0", 0, 1, 1032, "off the board"},
    };
    for (const Case& c : cases) {
        LevelData level = smallLevel();
        level.targetGrids[c.row][c.column] = c.code;
        const std::string problem = LevelRules::levelProblem(level, kColumns);
        if (!c.refusal) {
            EXPECT_EQ(problem, "") << c.what;
        } else {
            // Only part of the message is looked for, so its wording can change around the key
            // words; the whole text is printed on failure.
            EXPECT_NE(problem.find(c.refusal), std::string::npos) << c.what << ": " << problem;
        }
    }
    LevelData noCat = smallLevel();
    noCat.targetGrids[0][4] = 2;
    EXPECT_NE(LevelRules::levelProblem(noCat, kColumns).find("no cat"), std::string::npos);
    LevelData onWall = smallLevel();
    // In row 1 the last column, 9, is wall and may hold no bubble.
    onWall.targetGrids[1][kColumns - 1] = 3;
    EXPECT_NE(LevelRules::levelProblem(onWall, kColumns).find("wall"), std::string::npos);
    LevelData fallingStars = smallLevel();
    // Equal thresholds are refused as well: the star scores have to rise strictly.
    fallingStars.level_star2 = fallingStars.level_star3;
    EXPECT_NE(LevelRules::levelProblem(fallingStars, kColumns).find("rise"), std::string::npos);

    // A lock with its chain piece beside it, the way its arm runs, is held.
    LevelData chained = smallLevel();
    chained.targetGrids[1][2] = 1013;
    // The piece lies one column to the right of its lock. Without a lock, a chain piece in row 1
    // is refused, as in the table above.
    chained.targetGrids[1][3] = 1113;
    EXPECT_EQ(LevelRules::levelProblem(chained, kColumns), "");
}

// Catches a new or stricter rule that would refuse a level already in the game, and names that
// level by its index plus 1.
TEST(LevelRules, EveryShippedLevelPasses) {
    const std::unique_ptr<GameConfig> config = shippedConfig();
    for (int i = 0; i < GameConfig::kLevelCount; ++i)
        EXPECT_EQ(LevelRules::levelProblem(*config->getLevelData(i), config->getCol()), "")
            << "level " << i + 1;
}

TEST(EditorSession, RefusesBadEditsWithAMessageAndKeepsTheLevel) {
    EditorSession session(61, smallLevel(), kColumns);
    // A copy, so the comparison at the end is with the level as it was before the edits were
    // tried.
    const LevelData before = session.level();
    struct Refused {
        const char* what;
        // All the edits act on the same session. As none may change it, the rows do not depend on
        // their order.
        std::function<bool()> edit;
    } refusals[] = {
        {"one move", [&] { return session.setField(LevelField::Moves, 1); }},
        {"half a move", [&] { return session.setField(LevelField::Moves, 20.5); }},
        {"a fill above 1", [&] { return session.setField(LevelField::BombFill, 1.5); }},
        {"1 star above 2 stars", [&] { return session.setField(LevelField::Star1, 1500); }},
        {"gold falling", [&] { return session.setField(LevelField::Gold3, 5); }},
        {"a special type past 3", [&] { return session.setField(LevelField::SpecialType, 4); }},
        {"a bubble on the wall cell", [&] { return session.placeChosen(1, kColumns - 1); }},
    };
    for (const Refused& r : refusals) {
        EXPECT_FALSE(r.edit()) << r.what;
        EXPECT_TRUE(session.messageRefuses()) << r.what;
        EXPECT_FALSE(session.message().empty()) << r.what;
    }
    EXPECT_EQ(session.level().targetGrids, before.targetGrids);
    EXPECT_EQ(session.level().targetbubble, before.targetbubble);
    // A refused edit must not leave an undo step, or undo would appear to do nothing.
    EXPECT_EQ(session.undoDepth(), 0u);
}

TEST(EditorSession, UndoAndRedoCoverCellsStrokesAndFields) {
    EditorSession session(61, smallLevel(), kColumns);
    session.chooseEntry(1);
    // With entry 1 chosen, the code placed is the colour itself, so the cell at (2, 0) reads 5
    // further down.
    session.chooseColour(5);
    ASSERT_TRUE(session.placeChosen(2, 0));
    // A drag over three cells is one step.
    session.beginStroke();
    session.placeChosen(3, 0);
    session.placeChosen(3, 1);
    session.placeChosen(3, 2);
    session.endStroke();
    ASSERT_TRUE(session.setField(LevelField::Moves, 12));
    ASSERT_TRUE(session.setField(LevelField::Rows, 4));
    // One placed cell, one stroke of three cells and two fields make 4 steps, not 6.
    EXPECT_EQ(session.undoDepth(), 4u);

    ASSERT_TRUE(session.undoChange());  // rows
    // Undo runs backwards through the steps: rows return from 4 to 8, then moves from 12 to 30,
    // both being the values emptyLevel gave.
    EXPECT_EQ(session.rows(), 8);
    ASSERT_TRUE(session.undoChange());  // moves
    EXPECT_EQ(session.level().targetbubble, 30);
    ASSERT_TRUE(session.undoChange());  // the stroke, whole
    EXPECT_EQ(session.codeAt(3, 0), 0);
    EXPECT_EQ(session.codeAt(3, 2), 0);
    // The cell placed before the stroke is a step of its own and stays.
    EXPECT_EQ(session.codeAt(2, 0), 5);
    ASSERT_TRUE(session.redoChange());
    EXPECT_EQ(session.codeAt(3, 1), 5);
    // A new change forgets what could have been redone.
    ASSERT_TRUE(session.eraseCell(0, 3));
    // Three undos and one redo left the moves and rows steps waiting; erasing a cell discards
    // both.
    EXPECT_EQ(session.redoDepth(), 0u);
    EXPECT_FALSE(session.redoChange());
}

TEST(LevelRecordText, ReplacesOneRecordAndReadsBackAsEdited) {
    const std::string config = readAll(std::string(GB_SOURCE_DIR) + "/assets/res/config");
    LevelData level = smallLevel();
    // The index counts from 0 while configWith takes the level's number, so 6 here goes with 7
    // below.
    level.index = 6;
    level.bombFill = 0.25f;
    std::string changed, error;
    ASSERT_TRUE(LevelStore::configWith(config, level, 7, changed, error)) << error;
    const Json::Value before = parse(config), after = parse(changed);
    ASSERT_EQ(after["level"].size(), before["level"].size());
    // The records are compared as parsed values, to show that replacing one leaves the others as
    // they were.
    for (Json::ArrayIndex i = 0; i < before["level"].size(); ++i)
        if (i != 6) {
            EXPECT_EQ(after["level"][i], before["level"][i]) << "level " << i + 1;
        }
    LevelData read;
    GameConfig::readLevelRecord(after["level"][6], kColumns, read);
    EXPECT_EQ(read.targetGrids, level.targetGrids);
    EXPECT_FLOAT_EQ(read.bombFill, 0.25f);
    // The test never sets a cat count; the record must still say 1 for the one cat on the board.
    EXPECT_EQ(after["level"][6]["targetcat"].asInt(), 1);

    // A shipped record written back unchanged leaves the file byte for byte.
    const std::unique_ptr<GameConfig> shipped = shippedConfig();
    std::string same;
    ASSERT_TRUE(LevelStore::configWith(config, *shipped->getLevelData(6), 7, same, error));
    // Compares text rather than parsed values, so a change in spacing or number format would fail
    // as well.
    EXPECT_EQ(same, config);
}

TEST(LevelStore, SavesIntoTheSourceTreeAndRefusesWithoutWriting) {
    TempDir tree;
    const std::string config = readAll(std::string(GB_SOURCE_DIR) + "/assets/res/config");
    tree.write("assets/res/config", config);
    LevelData level = smallLevel();
    std::string message;
    // With a source tree given, a shipped level goes to two places: its authored file and its
    // record in the config.
    ASSERT_TRUE(LevelStore::writeLevel(level, 3, kColumns, tree.path(), "", message)) << message;
    const std::string authored = readAll(LevelStore::authoredFile(tree.path(), 3));
    LevelData read;
    GameConfig::readLevelRecord(parse(authored), kColumns, read);
    EXPECT_EQ(read.targetGrids, level.targetGrids);
    const std::string savedConfig = readAll(tree / "assets/res/config");
    // Level 3 is the record at index 2.
    GameConfig::readLevelRecord(parse(savedConfig)["level"][2], kColumns, read);
    EXPECT_EQ(read.targetGrids, level.targetGrids);

    // Refused: a board without a cat, and a shipped level with no source tree.
    LevelData noCat = level;
    noCat.targetGrids[0][4] = 2;
    EXPECT_FALSE(LevelStore::writeLevel(noCat, 3, kColumns, tree.path(), "", message));
    EXPECT_NE(message.find("no cat"), std::string::npos);
    LevelData unknownCode = level;
    unknownCode.targetGrids[2][2] = 99;
    EXPECT_FALSE(LevelStore::writeLevel(unknownCode, 3, kColumns, tree.path(), "", message));
    // Level 4 is a shipped level, so a data folder alone is not enough to save it, and the message
    // has to mention --edit.
    EXPECT_FALSE(LevelStore::writeLevel(level, 4, kColumns, "", tree.path(), message));
    EXPECT_NE(message.find("--edit"), std::string::npos);
    // After all the refusals both files must still hold the bytes of the good save, and level 4
    // must have no file.
    EXPECT_EQ(readAll(tree / "assets/res/config"), savedConfig);
    EXPECT_EQ(readAll(LevelStore::authoredFile(tree.path(), 3)), authored);
    EXPECT_FALSE(std::filesystem::exists(LevelStore::authoredFile(tree.path(), 4)));

    // Past the shipped levels: the player's level set in the data folder.
    ASSERT_TRUE(LevelStore::writeLevel(level, 61, kColumns, "", tree / "data", message)) << message;
    ASSERT_TRUE(LevelStore::readRecordFile(LevelStore::userLevelFile(tree / "data", 61), kColumns,
                                           read, message));
    EXPECT_EQ(read.targetGrids, level.targetGrids);
}

TEST(ProofSummary, JudgesTheWinRateAgainstTheLevelsPlace) {
    std::vector<ProofGame> games;
    // Ten started games with 10 to 19 moves, of which the last is lost. Nine wins in ten make 90
    // %.
    for (int i = 0; i < 10; ++i) games.push_back({true, i < 9, 10 + i, 1 + i % 3});
    games.push_back({false, false, 0, 0});  // never started: not counted
    const ProofSummary early = summarise(games, 3);
    EXPECT_EQ(early.games, 10);
    EXPECT_DOUBLE_EQ(early.winPercent, 90.0);
    // The middle of 10 to 19 is (14 + 15) / 2 = 14.5. The lost game's 19 moves count too; the nine
    // wins alone would give 14.
    EXPECT_DOUBLE_EQ(early.medianMoves, 14.5);
    // The lost game was given 1 star but is counted under 0, so losses show in the first slot.
    EXPECT_EQ(early.starCounts[0], 1);
    EXPECT_EQ(early.starCounts[1] + early.starCounts[2] + early.starCounts[3], 9);
    EXPECT_EQ(early.verdict, ProofVerdict::TooHard);                 // levels 1-5 want 95 %
    EXPECT_EQ(summarise(games, 55).verdict, ProofVerdict::TooEasy);  // 35-60 % late
    EXPECT_EQ(summarise(games, 10).verdict, ProofVerdict::OnCurve);  // 88-96 %
    // With no games there is no rate to judge, so the verdict says that instead of too hard or too
    // easy.
    EXPECT_EQ(summarise({}, 20).verdict, ProofVerdict::NoGames);
}

}  // namespace

namespace {

// A stand-in for the bot: it hands out the games it is given, one a poll.
struct FakeProver {
    std::vector<ProofGame> games;
    int started = 0, cancelled = 0, number = 0;
    std::string config;
    // How many games have been handed out so far; it is never set back, so one prover serves one
    // proof.
    size_t given = 0;

    // The hooks keep a pointer to this object, so it must outlive them.
    ProofHooks hooks() {
        ProofHooks h;
        h.start = [this](const std::string& text, int n, int seeds, std::string&) {
            ++started;
            config = text;
            number = n;
            // Accepts the start only when the session asks for the full number of seeds.
            return seeds == EditorSession::kProofSeeds;
        };
        h.poll = [this](bool) {
            ProofProgress p;
            p.total = static_cast<int>(games.size());
            // Adds one game per poll and returns the whole list so far, not just the new one. With
            // 3 games the polls report 1, 2 and 3 done, and the third is finished.
            if (given < games.size()) ++given;
            p.games.assign(games.begin(), games.begin() + static_cast<long>(given));
            p.done = static_cast<int>(given);
            p.finished = given == games.size();
            return p;
        };
        h.cancel = [this] { ++cancelled; };
        return h;
    }
};

class ProofTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gb::FileUtils& files = gb::FileUtils::instance();
        files.reset();
        files.addRoot(GB_ASSET_DIR);
        files.addSearchPath("res/");
        EditorPlaces::current().proof = prover.hooks();
    }
    void TearDown() override {
        // The installed hooks point into prover, which is destroyed with the fixture, so they are
        // replaced before that happens.
        EditorPlaces::current().proof = ProofHooks();
        gb::FileUtils::instance().reset();
    }
    FakeProver prover;
};

TEST_F(ProofTest, ProvesTheEditedBoardAndSummarisesWhenAllGamesAreIn) {
    prover.games.assign(EditorSession::kProofSeeds, ProofGame{true, true, 12, 2});
    // One loss shows that the summary counts real results: the wins come to kProofSeeds - 1.
    prover.games[0].won = false;
    EditorSession session(61, smallLevel(), kColumns);
    ASSERT_TRUE(session.startProof()) << session.message();
    // Past the shipped levels the board plays in the last one's place.
    EXPECT_EQ(prover.number, 60);
    Json::Value root = parse(prover.config);
    LevelData played;
    // The prover was told level 60, counting from 1, so the edited board must be in the record at
    // index 59.
    GameConfig::readLevelRecord(root["level"][59], kColumns, played);
    EXPECT_EQ(played.targetGrids, session.level().targetGrids);

    session.pollProof();
    EXPECT_TRUE(session.proving());
    EXPECT_EQ(session.proofProgress().done, 1);
    EXPECT_FALSE(session.startProof()) << "a second proof while one runs";
    // Starts from 1 because one poll has already been made; the last of these brings in the final
    // game and ends the proof.
    for (int i = 1; i < EditorSession::kProofSeeds; ++i) session.pollProof();
    EXPECT_FALSE(session.proving());
    ASSERT_TRUE(session.hasProof());
    EXPECT_EQ(session.proof().won, EditorSession::kProofSeeds - 1);
    EXPECT_EQ(session.proof().verdict, ProofVerdict::TooEasy);
    // Still 1, so the second startProof was turned down before it reached the hook.
    EXPECT_EQ(prover.started, 1);
}

TEST_F(ProofTest, RefusesABadBoardAndStopsAProofNobodyWillRead) {
    LevelData noCat = smallLevel();
    noCat.targetGrids[0][4] = 2;
    {
        EditorSession session(61, noCat, kColumns);
        EXPECT_FALSE(session.startProof());
        EXPECT_TRUE(session.messageRefuses());
        // The board is checked before the prover is asked, so the start hook never runs.
        EXPECT_EQ(prover.started, 0);
    }
    prover.games.assign(3, ProofGame{true, true, 5, 3});
    {
        // The inner block destroys the session while its proof is still unpolled, and that must
        // call cancel exactly once.
        EditorSession session(61, smallLevel(), kColumns);
        ASSERT_TRUE(session.startProof());
    }
    EXPECT_EQ(prover.cancelled, 1);
}

}  // namespace

namespace {

TEST(GameConfigTrial, PlaysTheEditedRecordAndStoresNothing) {
    std::unique_ptr<GameConfig> config = shippedConfig();
    // Kept for comparison after the win below, which in a trial must not raise the highest level
    // reached.
    const int maxBefore = config->getMaxLevel();
    LevelData own = smallLevel();  // level 61, past the shipped ones
    config->startTrial(own);
    // Level 61 is index 60, one beyond the last shipped index of 59.
    EXPECT_EQ(config->getCurrentLevel(), 60);
    ASSERT_NE(config->getLevelData(60), nullptr);
    EXPECT_EQ(config->getLevelData(60)->targetGrids, own.targetGrids);
    EXPECT_TRUE(config->isLevelPlayable(60));
    // A trial win is accepted, but it pays no gold and opens no level.
    EXPECT_TRUE(config->storeWin(60, 5000, 3));
    EXPECT_EQ(config->lastWinGold(), 0);
    EXPECT_EQ(config->getMaxLevel(), maxBefore);

    LevelData broken = smallLevel();
    broken.targetGrids[0][4] = 2;  // no cat: the level scene must not start it
    // Starts a new trial without ending the first; the new board takes its place at index 60.
    config->startTrial(broken);
    EXPECT_FALSE(config->isLevelPlayable(60));
    config->endTrial();
    // Once the trial ends, index 60 has no record and the current level must be back among the
    // shipped ones.
    EXPECT_EQ(config->getLevelData(60), nullptr);
    EXPECT_LT(config->getCurrentLevel(), GameConfig::kLevelCount);
}

}  // namespace

#ifdef GB_LEVELGEN
namespace {

// A later run of the generator keeps a saved level as saved: its output from
// the authored folder the editor wrote is the config the editor wrote, byte
// for byte, and saving the same level again changes nothing.
TEST(LevelStore, TheGeneratorWritesTheConfigTheEditorSaved) {
    TempDir tree;
    tree.write("assets/res/config", readAll(std::string(GB_SOURCE_DIR) + "/assets/res/config"));
    LevelData level = smallLevel();
    // Differs from the 30 moves that emptyLevel gives, so the generator has to carry over a value
    // set by hand.
    level.targetbubble = 25;
    std::string message;
    ASSERT_TRUE(LevelStore::writeLevel(level, 5, kColumns, tree.path(), "", message)) << message;
    const std::string saved = readAll(tree / "assets/res/config");
    // Saving the same level a second time must leave the config's bytes unchanged.
    ASSERT_TRUE(LevelStore::writeLevel(level, 5, kColumns, tree.path(), "", message)) << message;
    EXPECT_EQ(readAll(tree / "assets/res/config"), saved);

    const std::string out = tree / "generated";
    const std::string command =
        std::string(GB_LEVELGEN) + " " + out + " " + (tree / "tools/levelgen/authored") + " 2>&1";
    // A non-zero exit stops the test here, before a missing or partial output file is compared.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(readAll(out), saved);
}

}  // namespace
#endif
