#pragma once
// The game's configuration singleton: the 60 levels with the player's progress
// on them, the board constants and the tutorial records.
#include <vector>

#include "profile/AppConfig.h"
#include "profile/LevelData.h"
#include "profile/TutorialData.h"

class GameConfig : public AppConfig {
  public:
    static constexpr const char* kTutorialFile = "TutorialList.xml";

    // The configuration made last (the controller makes one per process).
    static GameConfig* getInst();
    // Adds the headless dump's "config" section (reads whichever configuration
    // is current when the dump is taken).
    static void registerDumpSection();

    GameConfig();
    ~GameConfig() override;

    int init() override;
    int loadConfig();
    void readLevelData();
    int readTutorialData();

    // The shared record (not a copy); null outside 0..59.
    LevelData* getLevelData(int index, int kind = 0);
    float getBubbleRadius() const { return m_bubbleRadius; }

    void setPassedData(int level, int score, int stars, bool unlockNext);
    bool getPowerReward() const { return m_powerReward; }
    int getPreviousScore() const { return m_previousScore; }

    int getFinishDisplayData(int which) override;
    int getBestRecordForGoogle(int board) override;

    std::vector<TutorialData> getLevelTutorialData(int level) const;
    TutorialData getALevelTutorialData(int id) const;
    const std::vector<TutorialData>& getTutorials() const { return m_tutorials; }

    Json::Value dumpState() const;

  private:
    bool m_powerReward = false;
    int m_previousScore = 0;
    float m_bubbleRadius = 0.0f;
    std::vector<LevelData> m_levels;
    std::vector<TutorialData> m_tutorials;
};
