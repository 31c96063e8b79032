#pragma once
// The application's configuration: the parsed configuration file "config", the
// design size of the screen, the current and highest unlocked level, the host
// sign-in state and the sprite-frame lists to pre-load.
#include <string>
#include <vector>

#include <json/json.h>

#include "engine/director/Director.h"

class kbConfig {
  public:
    static constexpr int kLevelCount = 60;
    static constexpr const char* kConfigFile = "config";

    kbConfig() = default;
    virtual ~kbConfig() = default;
    kbConfig(const kbConfig&) = delete;
    kbConfig& operator=(const kbConfig&) = delete;

    virtual int init();
    virtual int getFinishDisplayData(int which) = 0;
    virtual int getBestRecordForGoogle(int board) = 0;

    // Reads and parses the configuration file; −1 (logged) when it is missing or
    // broken, which leaves the root null and every field at its default.
    int loadConfig();
    void readPlistsConfig();
    // Adds the frames of every list in "plists", in order, to the sprite-frame cache.
    void preLoadPlist();

    const Json::Value& getRoot() const { return m_root; }
    float getDefaultWidth() const { return m_defaultWidth; }
    float getDefaultHeight() const { return m_defaultHeight; }
    int getSignState() const { return m_signState; }
    void setSignState(int state) { m_signState = state; }
    int getCurrentLevel() const { return m_currentLevel; }
    void setCurrentLevel(int level) { m_currentLevel = level; }
    int getMaxLevel() const { return m_maxLevel; }
    const std::vector<std::string>& getPlists() const { return m_plists; }

  protected:
    Json::Value m_root;
    float m_defaultWidth = gb::Director::kDefaultDesignSize.width;
    float m_defaultHeight = gb::Director::kDefaultDesignSize.height;
    int m_signState = 1;
    int m_currentLevel = 0;
    int m_maxLevel = 0;  // 0 .. kLevelCount − 1; settings "_maxLevel"
    std::vector<std::string> m_plists;
};
