#pragma once
// What the tests of recorded window sessions share: a game started as in a fresh
// process, a software window that records, and the headless replay of what it wrote.
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <json/json.h>

#include "GameStart.h"
#include "Options.h"
#include "RenderFixture.h"
#include "backends/sdl/DesktopLoop.h"
#include "engine/director/Director.h"

namespace gbtest {

inline Json::Value readJson(const std::string& path) {
    std::ifstream in(path);
    Json::Value v;
    in >> v;
    return v;
}

// Tests that ran before in this process may have left scenes on the director, a
// renderer or a paused loop behind.
class RecordedSession : public ::testing::Test {
  protected:
    void SetUp() override { resetDirector(); }
    void TearDown() override { resetDirector(); }

    static void resetDirector() {
        gb::Director* director = gb::Director::getInstance();
        director->end();
        director->setRenderer(nullptr);
        director->resume();
        director->setClearColor(gb::Color4F(0, 0, 0, 1));
    }

    // The game with a fixed seed and clock, its data in `tmp`.
    static RunOptions startedGame(const TempAssets& tmp, long seed, int level = 0) {
        RunOptions options;
        options.dataDirectory = tmp.path("live");
        options.assetRoots = {std::string(GB_SOURCE_DIR) + "/assets", GB_ASSET_DIR};
        options.hasSeed = options.hasClock = true;
        options.seed = seed;
        options.clockStart = 1700000000;
        options.level = level;
        startGame(options);
        return options;
    }

    // A 480x800 software window recording to tmp/session.json; focus changes only count.
    static gb::sdl::DesktopSettings recordingWindow(const TempAssets& tmp,
                                                    const RunOptions& options) {
        gb::sdl::DesktopSettings settings;
        settings.windowWidth = 480;
        settings.windowHeight = 800;
        settings.softwareRenderer = true;
        settings.recordFile = tmp.path("session.json");
        settings.seed = options.seed;
        settings.clockStart = options.clockStart;
        if (options.level > 0) settings.recordHeader["level"] = options.level;
        return settings;
    }

    // Replays `script` with the headless executable, which dumps at its end; the dump.
    static Json::Value replayHeadless(const TempAssets& tmp, Json::Value script) {
        Json::Value dumpStep(Json::objectValue);
        dumpStep["dump"] = tmp.path("replayed.json");
        script.append(dumpStep);
        std::ofstream(tmp.path("replay.json")) << script;
        const std::string command = std::string("'") + GB_BINARY_DIR +
                                    "/glimmerbounce' --headless --data '" + tmp.path("replay") +
                                    "' --assets '" + GB_SOURCE_DIR + "/assets' --script '" +
                                    tmp.path("replay.json") + "' 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return readJson(tmp.path("replayed.json"));
    }

    // The game's members of two dumps agree; the log differs by what each side says
    // about its renderer.
    static void expectSameGame(const Json::Value& live, const Json::Value& replayed) {
        ASSERT_TRUE(replayed.isObject());
        for (const std::string& member : live.getMemberNames()) {
            if (member == "log") continue;
            // The window's renderer draws, the replay's counts: they differ by name only.
            if (member == "render") {
                EXPECT_EQ(live[member]["quads"], replayed[member]["quads"]);
                EXPECT_EQ(live[member]["submissions"], replayed[member]["submissions"]);
                continue;
            }
            EXPECT_EQ(live[member], replayed[member])
                << member << "\nlive: " << live[member] << "\nreplayed: " << replayed[member];
        }
        EXPECT_EQ(live.getMemberNames(), replayed.getMemberNames());
    }
};

}  // namespace gbtest
