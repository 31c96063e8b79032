#pragma once
// The game's configuration: the parsed configuration file "config" with the
// design size of the screen, the current and highest unlocked level, the host
// sign-in state and the sprite-frame lists to pre-load; the board's grid size;
// the 60 levels with the player's progress on them, the board constants and the
// tutorial records.
#include <memory>
#include <string>
#include <vector>

#include <json/json.h>

#include "engine/director/Director.h"
#include "profile/LevelCheck.h"
#include "profile/LevelData.h"
#include "profile/TutorialData.h"

class GameConfig {
  public:
    static constexpr int kLevelCount = 60;
    static constexpr const char* kConfigFile = "config";
    static constexpr const char* kTutorialFile = "TutorialList.xml";

    // The configuration made last (the controller makes one per process).
    static GameConfig* getInst();
    // Adds the headless dump's "config" section (reads whichever configuration
    // is current when the dump is taken).
    static void registerDumpSection();

    GameConfig();
    ~GameConfig();
    GameConfig(const GameConfig&) = delete;
    GameConfig& operator=(const GameConfig&) = delete;

    // The progress, the file, then the level part. Returns 0.
    int init();
    // Reads and parses the configuration file; −1 (logged) when it is missing or
    // broken, which leaves the root null and every field at its default.
    int loadConfig();
    void readPlistsConfig();
    // Adds the frames of every list in "plists", in order, to the sprite-frame cache.
    void preLoadPlist();
    // The level part of the file: the bubble radius, the levels, the tutorials.
    int loadLevelConfig();
    void readLevelData();
    int readTutorialData();

    // The shared record (not a copy); null outside 0..59. While a trial is on,
    // the trial's record for its index.
    LevelData* getLevelData(int index, int kind = 0);
    // One level record of the file's "level" array into `level` (its index
    // and progress untouched), with grids of `columns` columns.
    static void readLevelRecord(const Json::Value& record, int columns, LevelData& level);

    // A trial: the editor plays a record it holds (any index, also past the
    // shipped levels) as the current level; a trial's end stores no progress.
    void startTrial(const LevelData& level);
    void endTrial();
    bool inTrial() const { return m_trial != nullptr; }
    float getBubbleRadius() const { return m_bubbleRadius; }
    // Whether the level passed the level check on load (with readable board
    // constants); a level that did not is never started, and a win of it is
    // never stored.
    bool isLevelPlayable(int index) const;
    // Why a level cannot be played (the board constants' faults first); empty
    // when it can.
    std::vector<LevelFault> levelFaults(int index) const;

    void setPassedData(int level, int score, int stars, bool unlockNext);
    // A win: the level's record and the next level opened (setPassedData), the
    // power of a first three-star win and the level's gold, stored as one
    // change, whole or not at all. False when the store could not keep it; then
    // none of it stands, here or in the profile.
    bool storeWin(int level, int score, int stars);
    // The gold a win of `level` with `stars` pays, the worn suit's bonus included.
    int winGold(int level, int stars) const;
    // What the last stored win paid; 0 when it could not be kept.
    int lastWinGold() const { return m_lastWinGold; }
    bool getPowerReward() const { return m_powerReward; }
    int getPreviousScore() const { return m_previousScore; }

    int getFinishDisplayData(int which);
    int getBestRecordForGoogle(int board);

    const Json::Value& getRoot() const { return m_root; }
    float getDefaultWidth() const { return m_defaultWidth; }
    float getDefaultHeight() const { return m_defaultHeight; }
    int getSignState() const { return m_signState; }
    void setSignState(int state) { m_signState = state; }
    int getCurrentLevel() const { return m_currentLevel; }
    void setCurrentLevel(int level) { m_currentLevel = level; }
    int getMaxLevel() const { return m_maxLevel; }
    const std::vector<std::string>& getPlists() const { return m_plists; }
    int getRow() const { return m_row; }
    int getCol() const { return m_col; }

    std::vector<TutorialData> getLevelTutorialData(int level) const;
    TutorialData getALevelTutorialData(int id) const;
    const std::vector<TutorialData>& getTutorials() const { return m_tutorials; }

    Json::Value dumpState() const;

  private:
    Json::Value m_root;
    float m_defaultWidth = gb::Director::kDefaultDesignSize.width;
    float m_defaultHeight = gb::Director::kDefaultDesignSize.height;
    int m_signState = 1;
    int m_currentLevel = 0;
    int m_maxLevel = 0;  // 0 .. kLevelCount − 1; settings "_maxLevel"
    std::vector<std::string> m_plists;
    int m_row = 7;  // read and kept; nothing depends on it
    int m_col = 7;  // columns of every level grid and of the board
    // Stars, scores and the highest open level as the store holds them.
    void readProgress();
    // Runs the level check over every level, logging one line per fault.
    void checkLevels();

    bool m_powerReward = false;
    int m_lastWinGold = 0;
    int m_previousScore = 0;
    float m_bubbleRadius = 0.0f;
    std::vector<LevelData> m_levels;
    std::unique_ptr<LevelData> m_trial;
    std::vector<TutorialData> m_tutorials;
    // Until the file is read nothing can be played.
    std::vector<LevelFault> m_boardFaults{LevelFault{"", "no configuration was read"}};
    std::vector<std::vector<LevelFault>> m_levelFaults;
};
