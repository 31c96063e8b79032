/*
 * Loads the game's settings, level table and tutorials, joins the levels with the player's stored
 * progress, and records wins back into the store. One parsed JSON root feeds the loading steps;
 * the tutorials come from a separate XML file. Loading order matters: the highest open level
 * decides whose stars and scores are read, the column count shapes the grids, and the board's
 * faults decide whether levels are checked one by one. A win passes through the playability check
 * before it changes progress or gold. A trial level lies over the table at its own index and is
 * kept out of the stored progress.
 */
#include "profile/GameConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <tinyxml2.h>

#include "profile/GlobalData.h"
#include "profile/LevelCheck.h"
#include "profile/StoredValue.h"
#include "common/JsonFile.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/StateDump.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/storage/SettingsStore.h"

namespace {

// Points at the most recently constructed GameConfig without owning it; null while there is none.
GameConfig* s_instance = nullptr;

// Far beyond any board; larger values are typos. The level check refuses far
// smaller boards, with the reason.
constexpr int kMaxGridSide = 1000;

// A design size that is not a positive number would break screen fitting, so
// such a value keeps the default.
void readDesignLength(const Json::Value& root, const char* key, float& length) {
    const Json::Value& value = JsonFile::member(root, key);
    // An absent key is no mistake, so the default stays without a log line.
    if (value.isNull()) return;
    // A value of another type is turned into 0, so it fails the same test as 0 or a negative
    // number and reaches the log below. The finite test catches a number too large for a float.
    float read = value.isNumeric() ? JsonFile::toFloat(value) : 0.0f;
    if (read > 0.0f && std::isfinite(read)) {
        length = read;
        return;
    }
    gb::log("%s: \"%s\" is not a positive number; %g is kept", GameConfig::kConfigFile, key,
            static_cast<double>(length));
}

// Levels are numbered from 0 in the store: the first level's stars are under "star0". Log lines
// add 1, so the same level is "level 1" there.
std::string levelKey(const char* prefix, int level) {
    return prefix + std::to_string(level);
}

// Stored progress put right where it is out of range (and written back).
int storedMaxLevel() {
    // The stored value is a 0-based index, so the last level is kLevelCount - 1 and a new player
    // starts at 0.
    return StoredValue::clamped(gb::SettingsStore::instance(), "_maxLevel", 0, 0,
                                GameConfig::kLevelCount - 1);
}
int storedStars(int level) {
    return StoredValue::clamped(gb::SettingsStore::instance(), levelKey("star", level), 0, 0, 3);
}
int storedScore(int level) {
    return StoredValue::clamped(gb::SettingsStore::instance(), levelKey("score", level), 0, 0,
                                INT32_MAX);
}

// Assigns every field listed here from the record, without passing on what the level held before.
// The target scores preset by readLevelData therefore last only for a level that has no usable
// record.
void readLevelFields(const Json::Value& e, LevelData& level) {
    const char* file = GameConfig::kConfigFile;
    level.targetScore = JsonFile::readInt(e, "targetScore", file);
    level.targetScore1 = JsonFile::readInt(e, "targetScore1", file);
    level.targetbubble = JsonFile::readInt(e, "targetbubble", file);
    level.targetcat = JsonFile::readInt(e, "targetcat", file);
    level.specialType = JsonFile::readInt(e, "specialType", file);
    level.totalLineNum = JsonFile::readInt(e, "totalLineNum", file);
    level.level_star1 = JsonFile::readInt(e, "level_star1", file);
    level.level_star2 = JsonFile::readInt(e, "level_star2", file);
    level.level_star3 = JsonFile::readInt(e, "level_star3", file);
    level.coin_star1 = JsonFile::readInt(e, "coin_star1", file);
    level.coin_star2 = JsonFile::readInt(e, "coin_star2", file);
    level.coin_star3 = JsonFile::readInt(e, "coin_star3", file);
    level.forcedFirstBubble = JsonFile::readInt(e, "forcedFirstBubble", file);
    level.forcedSecondBubble = JsonFile::readInt(e, "forcedSecondBubble", file);
    // The fills are fractions, limited to 0 to 1 as they are read. Whether the other numbers make
    // a playable level is left to LevelCheck.
    level.bombFill = JsonFile::readFloat(e, "bombFill", file, 0.0f, 1.0f);
    level.horzFill = JsonFile::readFloat(e, "horzFill", file, 0.0f, 1.0f);
    level.snakeFill = JsonFile::readFloat(e, "snakeFill", file, 0.0f, 1.0f);
    level.fireFill = JsonFile::readFloat(e, "fireFill", file, 0.0f, 1.0f);
}

// Unfolds the record's flat array into rows of `columns` cells. It takes the row count from
// level.totalLineNum, so readLevelFields must have run on this level first.
void readGrid(const Json::Value& grid, int columns, LevelData& level) {
    if (!grid.isArray()) {
        gb::log("%s: \"targetGrids\" of level %d is not an array", GameConfig::kConfigFile,
                level.index + 1);
    }
    // A grid beyond the level check's caps is refused there; not reading it
    // keeps a typo in "totalLineNum" or "col" from exhausting memory.
    if (level.totalLineNum < 0 || level.totalLineNum > LevelCheck::kMaxGridRows || columns < 1 ||
        columns > LevelCheck::kMaxColumns)
        return;
    const int rows = level.totalLineNum;
    const int cols = columns;
    // Sized before the array test below, so a "targetGrids" of the wrong type still gives a grid
    // of the declared size, all cells 0.
    level.targetGrids.assign(rows, std::vector<int>(cols, 0));
    if (!grid.isArray()) return;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Cells past the end of a short array stay empty.
            Json::ArrayIndex i = static_cast<Json::ArrayIndex>(r) * cols + c;
            // The array is stored row by row: with 7 columns, row 2, column 3 is entry 2 * 7 + 3 =
            // 17. Entries beyond rows * cols are not read.
            if (i < grid.size()) level.targetGrids[r][c] = JsonFile::toInt(grid[i]);
        }
    }
}

void logFaults(const std::vector<LevelFault>& faults, const char* what) {
    for (const LevelFault& f : faults)
        gb::log("%s: %s: \"%s\" %s", GameConfig::kConfigFile, what, f.field.c_str(),
                f.reason.c_str());
}

// Builds one tutorial from the attributes of its element. With tinyxml2's defaults a missing
// number reads as 0 and a missing flag as false, so an element needs to name only what differs
// from that.
TutorialData readTutorial(const tinyxml2::XMLElement& e) {
    auto text = [&e](const char* name) {
        // tinyxml2 returns null for a missing attribute, and a std::string must not be built from
        // null; the text becomes empty instead.
        const char* value = e.Attribute(name);
        return std::string(value ? value : "");
    };
    TutorialData t;
    t.GuideID = e.IntAttribute("GuideID");
    t.Level = e.IntAttribute("Level");
    t.text = text("text");
    t.Type = static_cast<Enum_TotorialType>(e.IntAttribute("Type"));
    t.yloc = e.FloatAttribute("yloc");
    t.dismissMethod = e.IntAttribute("dismissMethod");
    t.disableGameInput = e.BoolAttribute("disableGameInput");
    t.tutorialAppear = static_cast<TutorialAppear>(e.IntAttribute("tutorialAppear"));
    t.fillSnake = e.BoolAttribute("fillSnake");
    t.fillHorz = e.BoolAttribute("fillHorz");
    t.fillBomb = e.BoolAttribute("fillBomb");
    t.fillFirework = e.BoolAttribute("fillFirework");
    t.sui = e.IntAttribute("sui");
    t.showsOnce = e.BoolAttribute("showsOnce");
    t.useArtPrefab = text("useArtPrefab");
    t.SUIButton = e.IntAttribute("SUIButton");
    t.SUIshow = text("SUIshow");
    t.direction = e.IntAttribute("direction");
    t.d_xloc = e.FloatAttribute("d_xloc");
    t.d_yloc = e.FloatAttribute("d_yloc");
    t.HUDAnchor = e.FloatAttribute("HUDAnchor");
    return t;
}

}  // namespace

// Null before a GameConfig is constructed and after the current one is destroyed, so callers have
// to test it.
GameConfig* GameConfig::getInst() {
    return s_instance;
}

GameConfig::GameConfig() {
    s_instance = this;
}

GameConfig::~GameConfig() {
    // Only the current instance clears the pointer. If a second config was built before the first
    // is destroyed, the second stays reachable.
    if (s_instance == this) s_instance = nullptr;
}

// Returns 0 even when the configuration could not be read; that failure shows up as a board fault,
// which makes the table's levels unplayable.
int GameConfig::init() {
    // Has to come before loadLevelConfig, which reads stored stars and scores only up to this
    // level.
    m_maxLevel = storedMaxLevel();
    m_currentLevel = m_maxLevel;
    loadConfig();
    readPlistsConfig();
    // The column count must be settled before loadLevelConfig, because it decides where each row
    // of a level's grid ends.
    if (!m_root.isNull()) {
        m_row = JsonFile::readInt(m_root, "row", kConfigFile, 1, kMaxGridSide, m_row);
        m_col = JsonFile::readInt(m_root, "col", kConfigFile, 1, kMaxGridSide, m_col);
    }
    loadLevelConfig();
    return 0;
}

int GameConfig::loadConfig() {
    // init does not look at this result; the later steps test m_root for null themselves.
    if (!JsonFile::load(kConfigFile, m_root)) return -1;
    // A file without the design size keeps the director's default.
    readDesignLength(m_root, "defaultWidth", m_defaultWidth);
    readDesignLength(m_root, "defaultHeight", m_defaultHeight);
    return 0;
}

// Gathers only the names, in file order. The sprite frames are loaded when preLoadPlist is called.
// A wrong entry is logged and skipped, and the rest still count.
void GameConfig::readPlistsConfig() {
    if (m_root.isNull()) return;
    const Json::Value& plists = JsonFile::member(m_root, "plists");
    if (plists.isNull()) return;
    if (!plists.isArray()) {
        gb::log("%s: \"plists\" is not an array", kConfigFile);
        return;
    }
    for (const Json::Value& plist : plists) {
        if (plist.isString()) {
            m_plists.push_back(plist.asString());
        } else {
            gb::log("%s: an entry of \"plists\" is not a text", kConfigFile);
        }
    }
}

void GameConfig::preLoadPlist() {
    // A list that cannot be used is logged by the cache; the others still load.
    gb::SpriteFrameCache* frames = gb::SpriteFrameCache::getInstance();
    for (const std::string& plist : m_plists) frames->addSpriteFramesWithFile(plist);
}

// Settles the board's faults before it reads the levels, since checkLevels, at the end of
// readLevelData, goes by them.
int GameConfig::loadLevelConfig() {
    // At most half the board's 480 points: a board of one column.
    m_bubbleRadius =
        JsonFile::readFloat(m_root, "bubbleRadius", kConfigFile, 1.0f, 240.0f, m_bubbleRadius);
    if (m_root.isNull()) {
        gb::log("%s: the configuration could not be read; no level can be played", kConfigFile);
        // One fault for the whole board is enough: isLevelPlayable and levelFaults both look at
        // the board's faults for any level of the table.
        m_boardFaults = {LevelFault{"", "the configuration could not be read"}};
    } else {
        m_boardFaults = LevelCheck::boardConstants(m_col, m_bubbleRadius);
        logFaults(m_boardFaults, "the board");
        if (!m_boardFaults.empty()) gb::log("%s: no level can be played", kConfigFile);
    }
    // Runs after a failed load too, so the table still has kLevelCount entries with their stored
    // progress and getLevelData can serve them.
    readLevelData();
    readTutorialData();
    return 0;
}

void GameConfig::readLevelData() {
    const Json::Value& levels = JsonFile::member(m_root, "level");
    if (!levels.isNull() && !levels.isArray()) {
        gb::log("%s: \"level\" is not an array; every level keeps its defaults", kConfigFile);
    }
    // The table's size is fixed by kLevelCount, not by the file: surplus records are ignored, and
    // levels without a record keep the defaults set below.
    m_levels.assign(kLevelCount, LevelData());
    for (int i = 0; i < kLevelCount; ++i) {
        LevelData level;
        level.index = i;
        level.targetScore = 10;
        level.targetScore1 = -1;
        // Stars or scores stored for a level that is not open yet are left unread.
        if (i <= m_maxLevel) {
            level.star = storedStars(i);
            level.score = storedScore(i);
        }
        const Json::Value* element = nullptr;
        if (levels.isArray() && static_cast<Json::ArrayIndex>(i) < levels.size()) {
            element = &levels[static_cast<Json::ArrayIndex>(i)];
        }
        // A null entry counts as absent and is passed over silently; any other value that is not
        // an object is logged.
        if (element && !element->isNull()) {
            if (element->isObject()) {
                readLevelRecord(*element, m_col, level);
            } else {
                gb::log("%s: level %d is not an object; it keeps its defaults", kConfigFile, i + 1);
            }
        }
        m_levels[i] = std::move(level);
    }
    checkLevels();
}

void GameConfig::checkLevels() {
    // Keeps one fault list per level, at the same index. When the board itself is faulty the lists
    // stay empty, so an empty list means "playable" only together with an empty m_boardFaults.
    m_levelFaults.assign(m_levels.size(), {});
    // With board constants that cannot be played, a level's grid says nothing.
    if (!m_boardFaults.empty()) return;
    const LevelCheck check(m_col);
    for (size_t i = 0; i < m_levels.size(); ++i) {
        m_levelFaults[i] = check.faultsOf(m_levels[i]);
        const std::string what = "level " + std::to_string(i + 1) + " cannot be played";
        logFaults(m_levelFaults[i], what.c_str());
    }
}

bool GameConfig::isLevelPlayable(int index) const {
    // The trial level is not in m_levelFaults, so it is checked afresh on each call, and it takes
    // precedence over the table's level of the same index.
    if (m_trial && index == m_trial->index)
        return m_boardFaults.empty() && LevelCheck(m_col).faultsOf(*m_trial).empty();
    if (index < 0 || index >= static_cast<int>(m_levelFaults.size())) return false;
    return m_boardFaults.empty() && m_levelFaults[index].empty();
}

std::vector<LevelFault> GameConfig::levelFaults(int index) const {
    // Board faults come first because they apply whatever the index; the level lists were not
    // filled in that case.
    if (!m_boardFaults.empty()) return m_boardFaults;
    if (index < 0 || index >= static_cast<int>(m_levelFaults.size()))
        return {LevelFault{"", "there is no level " + std::to_string(index + 1)}};
    return m_levelFaults[index];
}

int GameConfig::readTutorialData() {
    gb::FileUtils& files = gb::FileUtils::instance();
    std::string path = files.fullPathForFilename(kTutorialFile);
    std::vector<unsigned char> buffer;
    if (!path.empty()) files.readBinary(path, buffer);

    // The first argument has entities decoded, so an escaped ampersand in a tutorial's text
    // arrives as a plain one.
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    tinyxml2::XMLError result =
        document.Parse(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    // tinyxml2 reports an empty buffer as an error, so a file that was not found is logged here as
    // well.
    if (result != tinyxml2::XML_SUCCESS) {
        gb::log(" XMLDocument load file error: %s: %s", kTutorialFile, document.ErrorStr());
    }

    m_tutorials.clear();
    if (const tinyxml2::XMLElement* root = document.FirstChildElement()) {
        // Each child element of the root is taken as a tutorial whatever its tag name, and file
        // order is kept.
        for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e;
             e = e->NextSiblingElement()) {
            m_tutorials.push_back(readTutorial(*e));
        }
    }
    return static_cast<int>(m_tutorials.size());
}

// The fields go first because readGrid needs totalLineNum. Without "targetGrids" the level's grid
// is left as it was.
void GameConfig::readLevelRecord(const Json::Value& record, int columns, LevelData& level) {
    readLevelFields(record, level);
    const Json::Value& grid = JsonFile::member(record, "targetGrids");
    if (!grid.isNull()) readGrid(grid, columns, level);
}

// Keeps its own copy, so later changes to the caller's level do not reach the trial until it is
// started again.
void GameConfig::startTrial(const LevelData& level) {
    m_trial = std::make_unique<LevelData>(level);
    m_currentLevel = level.index;
}

void GameConfig::endTrial() {
    m_trial.reset();
    // A trial's index may lie past the table; the current level is then pulled back to the last
    // real one.
    m_currentLevel = std::min(m_currentLevel, kLevelCount - 1);
}

// Gives a writable pointer to the config's own record, not a copy. A trial's pointer ends with
// endTrial, a table pointer when the levels are read again. `kind` has no effect; an unknown index
// gives null.
LevelData* GameConfig::getLevelData(int index, int kind) {
    if (m_trial && index == m_trial->index) return m_trial.get();
    if (index < 0 || index >= static_cast<int>(m_levels.size())) return nullptr;
    return &m_levels[index];
}

void GameConfig::setPassedData(int level, int score, int stars, bool unlockNext) {
    m_powerReward = false;
    if (level < 0 || level >= static_cast<int>(m_levels.size())) {
        gb::log("setPassedData: no level %d", level);
        return;
    }
    gb::SettingsStore& store = gb::SettingsStore::instance();
    LevelData& record = m_levels[level];

    // Must be read before the new score is written below, or the first win could no longer be told
    // from a repeat.
    m_previousScore = store.getInt(levelKey("score", level), 0);
    // A stored score of 0 counts as not yet won, so the extra power goes to a level won with three
    // stars at the first go.
    if (m_previousScore == 0 && stars > 2) {
        m_powerReward = true;
        GlobalData::getSingleton().addPower(1);
    }
    // Score and stars are kept as separate bests: 500 points with 3 stars followed by 800 points
    // with 1 star leaves 800 and 3.
    if (score > 0 && score > record.score) {
        record.score = score;
        store.setInt(levelKey("score", level), score);
    }
    if (stars > record.star) {
        record.star = stars;
        store.setInt(levelKey("star", level), stars);
    }
    // Only a win on the highest open level opens another: with m_maxLevel at 10, replaying level 3
    // moves nothing. On the last level the cap keeps the value where it is.
    if (unlockNext && level == m_maxLevel) {
        m_maxLevel = std::min(level + 1, kLevelCount - 1);
        store.setInt("_maxLevel", m_maxLevel);
    }
    store.flush();
}

// Returns false when the win was refused or could not be stored. A trial returns true although
// nothing is written, as there was nothing to store.
bool GameConfig::storeWin(int level, int score, int stars) {
    // A level tried in the editor earns nothing and opens nothing.
    if (m_trial) {
        m_powerReward = false;
        m_lastWinGold = 0;
        return true;
    }
    if (!isLevelPlayable(level)) {
        // An empty or broken board "wins" at once: that must not open the next
        // level or pay gold.
        gb::log("storeWin: level %d cannot be played; its win is not stored", level + 1);
        m_powerReward = false;
        m_lastWinGold = 0;
        return false;
    }
    GlobalData& profile = GlobalData::getSingleton();
    const int gold = winGold(level, stars);
    // Progress and gold go through one storeTogether call, whose single result decides for both
    // whether the win counts.
    const bool stored = profile.storeTogether([&] {
        setPassedData(level, score, stars, true);
        profile.addGold(gold);
    });
    m_lastWinGold = stored ? gold : 0;
    // By now setPassedData has already raised the records in memory, so they are read back from
    // the store to match what is really kept there.
    if (!stored) {
        m_powerReward = false;
        readProgress();
    }
    return stored;
}

int GameConfig::winGold(int level, int stars) const {
    if (level < 0 || level >= static_cast<int>(m_levels.size())) return 0;
    const LevelData& data = m_levels[level];
    // Any star count other than 1 to 3 pays nothing, and the suit's percentage of 0 is still 0.
    const int base = stars == 1   ? data.coin_star1
                     : stars == 2 ? data.coin_star2
                     : stars == 3 ? data.coin_star3
                                  : 0;
    // Whole percent in integers: 30 at +15 % is 34 (34.5 cut), and 100 at +15 %
    // stays 115 where a float product could land just below it.
    return base * (100 + GlobalData::getSingleton().getSuitGoldAddInt()) / 100;
}

// Rebuilds the progress in memory from the store. The highest level is read first because levels
// above it are set to 0 stars and 0 points; the current level is not touched.
void GameConfig::readProgress() {
    m_maxLevel = storedMaxLevel();
    for (int i = 0; i < static_cast<int>(m_levels.size()); ++i) {
        m_levels[i].star = i <= m_maxLevel ? storedStars(i) : 0;
        m_levels[i].score = i <= m_maxLevel ? storedScore(i) : 0;
    }
}

int GameConfig::getFinishDisplayData(int which) {
    return 0;
}

// Adds up the best scores of the open levels for board 0; other boards get 0.
int GameConfig::getBestRecordForGoogle(int board) {
    if (board != 0) return 0;
    int last = std::min(m_maxLevel, kLevelCount - 1);
    int sum = 0;
    for (int i = 0; i <= last && i < static_cast<int>(m_levels.size()); ++i) {
        int best = m_levels[i].score;
        // A score above 99999 is left out whole, not cut down: bests of 5000 and 120000 add up to
        // 5000.
        if (best >= 1 && best <= 99999) sum += best;
    }
    return sum;
}

// Returns copies in file order, or an empty list when the level has no tutorial.
std::vector<TutorialData> GameConfig::getLevelTutorialData(int level) const {
    std::vector<TutorialData> found;
    for (const TutorialData& t : m_tutorials) {
        if (t.Level == level) found.push_back(t);
    }
    return found;
}

// If several tutorials share an id, the first in the file wins. An unknown id gives a
// default-constructed record, not an error.
TutorialData GameConfig::getALevelTutorialData(int id) const {
    for (const TutorialData& t : m_tutorials) {
        if (t.GuideID == id) return t;
    }
    return TutorialData();
}

Json::Value GameConfig::dumpState() const {
    Json::Value out(Json::objectValue);
    out["currentLevel"] = m_currentLevel;
    out["maxLevel"] = m_maxLevel;
    out["signState"] = m_signState;
    out["row"] = m_row;
    out["col"] = m_col;
    out["bubbleRadius"] = m_bubbleRadius;
    out["defaultWidth"] = m_defaultWidth;
    out["defaultHeight"] = m_defaultHeight;
    out["configLoaded"] = !m_root.isNull();
    out["powerReward"] = m_powerReward;
    out["previousScore"] = m_previousScore;
    // The cast picks one of Json::Value's integer constructors; a plain size_t can be ambiguous on
    // some platforms.
    out["plists"] = static_cast<Json::UInt>(m_plists.size());
    out["tutorials"] = static_cast<Json::UInt>(m_tutorials.size());
    Json::Value stars(Json::arrayValue);
    Json::Value scores(Json::arrayValue);
    // One entry per level in index order, so entry 0 of both arrays belongs to the first level.
    for (const LevelData& level : m_levels) {
        stars.append(level.star);
        scores.append(level.score);
    }
    out["stars"] = stars;
    out["scores"] = scores;
    return out;
}

void GameConfig::registerDumpSection() {
    gb::StateDump::addSection("config", [] {
        // The instance is looked up at each dump and not captured, so the section may be
        // registered before a config exists and gives null once it is gone.
        GameConfig* config = GameConfig::getInst();
        return config ? config->dumpState() : Json::Value(Json::nullValue);
    });
}
