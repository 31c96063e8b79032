// The game's own data files: the configuration with its levels, one level
// record, the tutorial file and the text table.
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "FuzzWorld.h"
#include "board/Board.h"
#include "board/BoardSearch.h"
#include "engine/storage/SettingsStore.h"
#include "profile/GameConfig.h"
#include "profile/GlobalData.h"
#include "profile/TextTable.h"

namespace {

void openStore() {
    gb::SettingsStore& store = gb::SettingsStore::instance();
    if (!store.isOpen()) store.open(FuzzWorld::get().dataFolder());
}

// What the game asks of a loaded configuration.
void askEverything(GameConfig& config) {
    for (int i = -1; i <= GameConfig::kLevelCount; ++i) {
        config.isLevelPlayable(i);
        config.levelFaults(i);
        config.winGold(i, 3);
        if (LevelData* level = config.getLevelData(i)) (void)level->targetGrids.size();
        config.getLevelTutorialData(i);
        config.getALevelTutorialData(i);
    }
    config.getBestRecordForGoogle(0);
    config.dumpState();
}

// Builds the board of a level that passed the check, unlocks every lock and
// spreads a match from every cell, as a level's first turns would.
void buildBoard(const GameConfig& config, const LevelData& level) {
    Board board;
    board.setCellMaker([] { return std::make_unique<BubbleCell>(); });
    int rows = level.totalLineNum + level.targetbubble;
    if (rows % 2 != 0) rows += 1;
    const float cellWidth = 2.f * config.getBubbleRadius();
    if (!board.setSize(gb::Rect{{0.f, 200.f}, {480.f, 600.f}}, cellWidth, config.getCol(), rows))
        return;
    board.setLineCount(rows);
    board.fillFromGrid(level.targetGrids, rows);
    for (int key = 0; key < board.heldCells(); ++key) {
        std::vector<int> group;
        board.searchOver(group).spread(key, board.codeOf(key), FILTER_SAME_COLOUR, DIRECTION_ALL);
    }
    const std::vector<int> locks = board.chainKeys();
    for (int key : locks)
        if (isLockCode(board.cell(key) ? board.cell(key)->m_chainState : 0)) board.unlockAt(key);
    board.countMatching(FILTER_ANY);
}

}  // namespace

int fuzzConfig(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    openStore();
    world.writeAsset("res/config", data, size);
    {
        GameConfig config;
        config.init();
        askEverything(config);
    }
    world.tidy();
    return 0;
}

int fuzzLevelRecord(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    openStore();
    // The bytes are one element of "level", on the shipped board.
    const std::string config =
        R"({"col": 10, "bubbleRadius": 24, "level": [)" + fuzzText(data, size) + "\n]}";
    world.writeAsset("res/config", reinterpret_cast<const uint8_t*>(config.data()), config.size());
    {
        GameConfig game;
        game.init();
        askEverything(game);
        if (game.isLevelPlayable(0)) buildBoard(game, *game.getLevelData(0));
    }
    world.tidy();
    return 0;
}

int fuzzTutorials(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    openStore();
    world.writeAsset("res/TutorialList.xml", data, size);
    {
        GameConfig config;
        config.readTutorialData();
        askEverything(config);
        for (const TutorialData& t : config.getTutorials()) config.getALevelTutorialData(t.GuideID);
    }
    world.tidy();
    return 0;
}

int fuzzTextTable(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    openStore();
    world.writeAsset(TextTable::kFileName, data, size);
    TextTable table;
    table.readFile();
    const Json::Value& document = table.document();
    if (document.isObject())
        for (const std::string& key : document.getMemberNames())
            for (int i = -1; i < 3; ++i) table.phrase(key.c_str(), i);
    table.phrase(nullptr);
    // The profile reads the same file at start.
    GlobalData::resetSingletonForTesting();
    GlobalData::getSingleton().loadUserData();
    world.tidy();
    return 0;
}
