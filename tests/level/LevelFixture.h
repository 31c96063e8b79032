#pragma once
// A level scene running on the director: a configuration of 12 columns and a
// bubble radius of 20 points with one level built from the test's rows.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "LevelStage.h"
#include "engine/sprites/Sprite.h"
#include "level/GameStep.h"
#include "level/bubble.h"

// Failures print the step's number, as the log and the dump do.
inline void PrintTo(GameStep step, std::ostream* os) {
    *os << "step " << toInt(step);
}
inline void PrintTo(FinishKind kind, std::ostream* os) {
    *os << "finish kind " << toInt(kind);
}

class LevelTest : public ::testing::Test {
  public:
    static constexpr int kColumns = 12;
    static constexpr float kFrame = LevelStage::kFrame;

    struct Level {
        std::vector<std::vector<int>> rows;
        int moves = 20;
        int forcedFirst = 0;
        int forcedSecond = 0;
        // Percent a burst adds to the red, blue, green, yellow lantern, / 100.
        float fills[4] = {0.f, 0.f, 0.f, 0.f};
        int specialType = 0;
        // More members of the level's record, as JSON text starting with a comma.
        std::string moreFields = {};
    };
    static std::vector<int> fullRow(int code) { return std::vector<int>(kColumns, code); }

  protected:
    void SetUp() override { stage.open(); }
    void TearDown() override { stage.close(); }

    // Builds the level scene as the controller does and runs its first frame.
    void start(const Level& level) {
        std::ostringstream grid;
        for (size_t r = 0; r < level.rows.size(); ++r)
            for (int c = 0; c < kColumns; ++c) {
                const auto& row = level.rows[r];
                grid << (r || c ? "," : "") << (c < static_cast<int>(row.size()) ? row[c] : 0);
            }
        std::ostringstream text;
        text << R"({"col": 12, "bubbleRadius": 20, "level": [{"targetbubble": )" << level.moves
             << R"(, "totalLineNum": )" << level.rows.size() << R"(, "forcedFirstBubble": )"
             << level.forcedFirst << R"(, "forcedSecondBubble": )" << level.forcedSecond
             << R"(, "bombFill": )" << level.fills[0] << R"(, "horzFill": )" << level.fills[1]
             << R"(, "snakeFill": )" << level.fills[2] << R"(, "fireFill": )" << level.fills[3]
             << R"(, "specialType": )" << level.specialType << level.moreFields
             << R"(, "targetGrids": [)" << grid.str() << "]}]}";
        assets.write("res/config", text.str());
        assets.write("res/TutorialList.xml", tutorials);
        std::vector<std::string> roots = {assets.path()};
        roots.insert(roots.end(), moreAssetRoots.begin(), moreAssetRoots.end());
        stage.useAssets(roots);
        afterAssets();
        ASSERT_EQ(stage.config->getCol(), kColumns);
        layer = stage.enter(0);
        frame(2);  // the scene enters in the first frame, the layer's update runs from the second
    }

    // Starts a level and goes straight to play, past the intro and ready-go.
    void play(const Level& level) {
        start(level);
        layer->stopAllActions();
        layer->setGameStep(GameStep::Play);
    }

    void frame(int n = 1) { stage.frame(n); }
    // Runs once the asset roots are in place, before the level scene is built.
    virtual void afterAssets() {}

    bubble* cell(int key) { return layer->bubbleAt(key); }
    // The cell the aim line's last dot names, as a shot stopped there would take it.
    int cellTheLineNames() {
        gb::Vec2 last;
        for (const gb::Sprite* dot : layer->aimLine().mainDots())
            if (dot->isVisible()) last = dot->getPosition();
        BubbleCell probe;
        probe.m_position = last;
        probe.m_hitCeiling = last.y >= layer->aimBoard().ceiling - 1e-3f;
        return layer->board().snapKeyFor(probe);
    }
    static int key(int row, int column) { return row * kColumns + column; }
    LevelStage stage;
    TempDir assets;
    // Searched after the test's configuration: the built art and HUD, for
    // tests of what the HUD shows.
    std::vector<std::string> moreAssetRoots;
    // The test level's tutorial steps: none, unless a test gives some (the
    // shipped steps of level 1 would otherwise join a level with built art).
    std::string tutorials = "<TutorialList></TutorialList>";
    gb::Director* director = gb::Director::getInstance();
    GameLayer* layer = nullptr;
};
