/*
 * Runs the built game as a separate process with a JSON script and judges it from outside, by its
 * exit status, its stderr text and the files it leaves. Each run uses a temporary folder as its
 * working directory, so the relative dump names in a script land there. Seed and clock are fixed
 * on the command line, which lets frame numbers and times be compared exactly.
 */
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempDir.h"

namespace {

// The status stays -1 unless the command exits normally, so such a run matches neither the 0 nor
// the 2 that the tests expect.
struct Outcome {
    int status = -1;
    std::string stderrText;
};

// Runs the game executable in dir, with stderr captured.
Outcome runRunner(const TempDir& dir, const std::string& script, const std::string& extra = "") {
    std::string scriptFile = dir.write("script.json", script);
    std::string errFile = dir / "stderr.txt";
    // The paths are in single quotes for the shell. The extra text follows the fixed options, so a
    // test can give --data a second time with a bad value. The dummy audio driver spares SDL the
    // need for a sound device.
    std::string command = "cd '" + dir.path() +
                          "' && SDL_AUDIODRIVER=dummy '" GB_BINARY_DIR
                          "/glimmerbounce' --headless --seed 1 --clock 1700000000 --data '" +
                          (dir / "data") + "' --script '" + scriptFile + "' " + extra + " 2>'" +
                          errFile + "' >/dev/null";
    Outcome out;
    int raw = std::system(command.c_str());
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err(errFile);
    std::stringstream text;
    text << err.rdbuf();
    out.stderrText = text.str();
    return out;
}

Json::Value readJson(const std::string& file) {
    std::ifstream in(file);
    Json::Value v;
    Json::CharReaderBuilder builder;
    std::string errors;
    // A missing or broken file is recorded as a failure without stopping the caller.
    EXPECT_TRUE(Json::parseFromStream(builder, in, &v, &errors)) << file << ": " << errors;
    return v;
}

}  // namespace

TEST(HeadlessRunner, SixtyFramesFromAKnownClockDumpFrameSixtyAndOneSecondLater) {
    TempDir dir;
    Outcome run =
        runRunner(dir, R"([{"frames":60},{"dump":"d.json"},{"tap":[240,400]},{"back":true},
                 {"touch":"down","x":1,"y":2},{"touch":"move","x":3,"y":4},
                 {"touch":"up","x":3,"y":4},{"frames":29},{"dump":"e.json"}])");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    Json::Value d = readJson(dir / "d.json");
    EXPECT_EQ(d["frame"].asInt64(), 60);
    EXPECT_EQ(d["time"].asInt64(), 1700000001);
    EXPECT_EQ(d["ms"].asInt64(), 1700000001000LL);
    EXPECT_EQ(d["scene"]["class"].asString(), "Scene");
    EXPECT_TRUE(d["scene"]["children"].isArray());
    EXPECT_TRUE(d["settings"].isObject());
    EXPECT_TRUE(d["log"].isArray());

    Json::Value e = readJson(dir / "e.json");
    // 60 frames, one for the tap and 29 more make 90; the back key and the separate touch steps
    // add none. 90 / 60 is 1.5 seconds, hence the 1500 ms past the start.
    EXPECT_EQ(e["frame"].asInt64(), 90);  // a tap takes one frame
    EXPECT_EQ(e["ms"].asInt64(), 1700000001500LL);
    EXPECT_TRUE(std::filesystem::exists(dir / "data/settings.sqlite"));
}

// The whole script is checked before any of it runs. Three of the cases begin with a valid step,
// yet neither the data folder nor a dump may appear. The faults are an unknown step, a missing
// comma, a touch without y, and nesting deep enough to exhaust a parser that recurses without a
// limit.
TEST(HeadlessRunner, BadScriptExitsTwoWithOneLineAndLeavesTheStoreAlone) {
    const std::pair<std::string, const char*> cases[] = {
        {R"([{"frames":60},{"teleport":1},{"dump":"d.json"}])", "steps[1]"},
        {R"([{"frames":60},{"dump":"d.json"} {"frames":1}])", "steps[1]"},
        {R"([{"frames":60},{"touch":"down","x":1}])", "steps[1]"},
        {std::string(100000, '[') + std::string(100000, ']'), "malformed JSON"},
    };
    for (const auto& c : cases) {
        // Cut to 60 characters, as the nested case is 200000 long.
        SCOPED_TRACE(c.first.substr(0, 60));
        // A new folder for each case, so files from one cannot affect the checks of the next.
        TempDir dir;
        Outcome run = runRunner(dir, c.first);
        EXPECT_EQ(run.status, 2);
        ASSERT_FALSE(run.stderrText.empty());
        // The first newline must also be the last character, which proves that exactly one line
        // was written.
        EXPECT_EQ(run.stderrText.find('\n'), run.stderrText.size() - 1) << run.stderrText;
        EXPECT_NE(run.stderrText.find(c.second), std::string::npos) << run.stderrText;
        EXPECT_FALSE(std::filesystem::exists(dir / "data"));
        EXPECT_FALSE(std::filesystem::exists(dir / "d.json"));
    }
}

TEST(HeadlessRunner, FailingStepsAndBadOptionsExitTwo) {
    TempDir dir;
    // Step numbers count from zero: the frame is steps[0] and the screenshot that fails is
    // steps[1].
    Outcome shot = runRunner(dir, R"([{"frames":1},{"screenshot":"no/such/folder/s.png"}])");
    EXPECT_EQ(shot.status, 2);
    EXPECT_NE(shot.stderrText.find("steps[1]: cannot write the screenshot"), std::string::npos)
        << shot.stderrText;

    Outcome dump = runRunner(dir, R"([{"dump":"no/such/folder/d.json"}])");
    EXPECT_EQ(dump.status, 2);
    EXPECT_NE(dump.stderrText.find("steps[0]: cannot write the dump"), std::string::npos);

    Outcome size = runRunner(dir, "[]", "--size 480");
    EXPECT_EQ(size.status, 2);
    EXPECT_NE(size.stderrText.find("--size"), std::string::npos);

    Outcome noData = runRunner(dir, "[]", "--data ''");
    EXPECT_EQ(noData.status, 2);
    EXPECT_NE(noData.stderrText.find("--data needs a folder"), std::string::npos);
}

// The title screen asks for an advertisement at launch; on the desktop none is shown, so
// the profile only changes when the script delivers the host's callback itself.
TEST(HeadlessRunner, OnlyAScriptedHostCallbackRewardsAnAdvertisement) {
    TempDir dir;
    Outcome run = runRunner(dir, R"([{"frames":300},{"dump":"idle.json"},
        {"host":"ADShownCallback","args":["reward_gold_100"]},{"dump":"queued.json"},
        {"frames":1},{"dump":"rewarded.json"}])");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    Json::Value idle = readJson(dir / "idle.json");
    bool asked = false;
    for (const auto& call : idle["hostCalls"]) asked = asked || call["method"] == "BuyAction";
    EXPECT_TRUE(asked) << "the title screen asks for its advertisement";
    EXPECT_FALSE(idle["settings"].isMember("SHOWN_AD_TIMES"));
    EXPECT_EQ(idle["settings"]["power"].asInt(), 20);
    // The key may be absent from the settings, so a missing amount reads as 0.
    EXPECT_EQ(idle["settings"].get("glod", 0).asInt(), 0);
    EXPECT_EQ(readJson(dir / "queued.json")["settings"].get("glod", 0).asInt(), 0)
        << "a callback waits for the main thread's next frame";
    Json::Value rewarded = readJson(dir / "rewarded.json");
    // The reward of 100 shows up only in the dump taken one frame after the callback; the dump
    // between the two still had 0.
    EXPECT_EQ(rewarded["settings"]["glod"].asInt(), 100);
    EXPECT_EQ(rewarded["settings"]["SHOWN_AD_TIMES"].asInt(), 1);
}
