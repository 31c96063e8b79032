/*
 * Checks how the JSON text of a script becomes a list of ScriptStep, and how the header of a
 * recorded session fills in RunOptions. Most tests hand text straight to parseScript; the size
 * limit is tested through loadScript, which reads a file. Success replaces the caller's list,
 * while failure leaves it alone and gives one line of error that names the faulty step where there
 * is one. The last two tests pass the parsed steps on to applyRecordedStart, where values from the
 * command line go before recorded ones.
 */
#include <gtest/gtest.h>

#include "Options.h"
#include "Script.h"
#include "TempDir.h"

TEST(Script, ParsesEveryKindOfStep) {
    const char* text = R"([
        {"frames": 60},
        {"touch": "down", "x": 10, "y": 20.5},
        {"touch": "cancel", "x": 0, "y": 0, "id": 2},
        {"tap": [240, 400]},
        {"back": true},
        {"dump": "d.json"},
        {"screenshot": "s.png"},
        {"host": "nativeOnJavaCallLeaderBoard", "args": ["me", "", "120", "x", 1]},
        {"key": "lantern-3", "phase": "up"}
    ])";
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(parseScript(text, steps, error)) << error;
    // One step for each object, in the order of the text, so the indexes below follow the lines of
    // the script.
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[0].frames, 60);
    EXPECT_EQ(steps[1].kind, ScriptStep::Kind::Touch);
    EXPECT_EQ(steps[1].phase, gb::TouchPhase::Began);
    EXPECT_FLOAT_EQ(steps[1].y, 20.5f);
    EXPECT_EQ(steps[2].phase, gb::TouchPhase::Cancelled);
    EXPECT_EQ(steps[2].touchId, 2);
    EXPECT_EQ(steps[3].kind, ScriptStep::Kind::Tap);
    EXPECT_FLOAT_EQ(steps[3].x, 240);
    EXPECT_EQ(steps[4].kind, ScriptStep::Kind::Back);
    EXPECT_EQ(steps[5].file, "d.json");
    EXPECT_EQ(steps[6].kind, ScriptStep::Kind::Screenshot);
    EXPECT_EQ(steps[7].kind, ScriptStep::Kind::Host);
    EXPECT_EQ(steps[7].callback, "nativeOnJavaCallLeaderBoard");
    // Arguments are kept as text whatever their JSON type: the last one is the number 1 in the
    // script and the string "1" here. The empty string stays in its place and is not dropped.
    EXPECT_EQ(steps[7].arguments, (std::vector<std::string>{"me", "", "120", "x", "1"}));
    EXPECT_EQ(steps[8].kind, ScriptStep::Kind::Key);
    // A key step gives a name and a phase, and both become enum values: "lantern-3" and "up" end
    // as Lantern3 and Released.
    EXPECT_EQ(steps[8].key, gb::Key::Lantern3);
    EXPECT_EQ(steps[8].keyPhase, gb::KeyPhase::Released);
    // steps still holds the nine from above, so this also shows that a successful parse replaces
    // the old list. An empty array is a valid script with nothing to do.
    EXPECT_TRUE(parseScript("[]", steps, error));
    EXPECT_TRUE(steps.empty());
    // The largest count allowed is itself accepted: 5184000 frames at 60 a second are 86400
    // seconds, one day. One frame more is refused in the table of bad scripts below.
    ASSERT_TRUE(parseScript(R"([{"frames": 5184000}])", steps, error)) << error;
    EXPECT_EQ(steps[0].frames, kMaxStepFrames);
}

// The file is refused by its size before anything is parsed: past the limit even a
// valid script (here padded with blanks) would cost its size many times over.
TEST(Script, RefusesAFileBeyondTheSizeLimit) {
    TempDir dir;
    const struct {
        // The two brackets add 2 bytes to the blanks. kMaxScriptBytes - 2 therefore makes a file
        // of exactly the limit, which loads, and kMaxScriptBytes - 1 makes one a single byte over
        // it, which does not.
        size_t padding;
        bool loads;
    } cases[] = {{kMaxScriptBytes - 2, true}, {kMaxScriptBytes - 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.padding);
        std::string file = dir.write("s.json", "[" + std::string(c.padding, ' ') + "]");
        std::vector<ScriptStep> steps;
        std::string error;
        EXPECT_EQ(loadScript(file, steps, error), c.loads) << error;
        if (!c.loads) {
            // The whole message is compared here, the path in front included, since loadScript is
            // the one that knows which file it read.
            EXPECT_EQ(error, file + ": the script is larger than 16 MiB");
        }
    }
}

TEST(Script, RejectsABadScriptWithOneLineNamingTheStep) {
    // Nested far deeper than the JSON reader's stack limit allows. It has to come back as an
    // ordinary error line, both as a whole script and inside a step.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Steps are counted from 0, also when the JSON itself is broken. A comma inside a string, as
    // in "a,b", or inside a nested array must not be counted as the start of a new step, so those
    // rows still name steps[1]. Where the fault lies outside any step, as with trailing text, the
    // line carries no index.
    const struct {
        std::string text;
        const char* expected;  // start of the error line
    } cases[] = {
        {R"([{"frames":1},{"jump":3}])", "steps[1]: unknown step \"jump\""},
        {R"([{"frames":-1}])", "steps[0]: \"frames\" must be a non-negative integer"},
        {R"([{"frames":1.5}])", "steps[0]: \"frames\" must be"},
        {R"([{"frames":"60"}])", "steps[0]: \"frames\" must be"},
        {R"([{"frames":1},{"frames":1},{"touch":"down","x":1}])",
         "steps[2]: a \"touch\" step needs \"y\""},
        {R"([{"touch":"press","x":1,"y":1}])", "steps[0]: \"touch\" must be"},
        {R"([{"touch":"up","x":"1","y":1}])", "steps[0]: \"x\" must be a number"},
        {R"([{"tap":[1]}])", "steps[0]: \"tap\" must be an array of two numbers"},
        {R"([{"tap":[1,true]}])", "steps[0]: \"tap\" must be"},
        {R"([{"back":false}])", "steps[0]: \"back\" must be true"},
        {R"([{"key":"jump","phase":"down"}])", "steps[0]: \"key\" must name a key"},
        {R"([{"key":"back","phase":"down"}])", "steps[0]: \"key\" must name a key"},
        {R"([{"key":3,"phase":"down"}])", "steps[0]: \"key\" must name a key"},
        {R"([{"key":"fire"}])", "steps[0]: a \"key\" step needs \"phase\""},
        {R"([{"key":"fire","phase":"held"}])", "steps[0]: a \"key\" step needs \"phase\""},
        {R"([{"key":"fire","phase":"down","x":1}])", "steps[0]: unknown field \"x\""},
        {R"([{"dump":3}])", "steps[0]: \"dump\" must be a file name"},
        {R"([{"dump":"a","frames":1}])", "steps[0]: one step holds both"},
        {R"([{"frames":1,"x":2}])", "steps[0]: unknown field \"x\""},
        {R"([{}])", "steps[0]: empty step"},
        {R"([7])", "steps[0]: a step must be a JSON object"},
        {R"({"frames":1})", "a script must be a JSON array"},
        {R"([{"frames":1}, {"frames":2} {"dump":"x"}])", "steps[1]: malformed JSON"},
        {"[{\"frames\":1},\n {\"tap\": [1, 2,]}]", "steps[1]: malformed JSON"},
        {R"([{"dump":"a,b"}, {"frames": ]])", "steps[1]: malformed JSON"},
        {R"([{"frames":1}] trailing)", "malformed JSON"},
        {R"([{"frames":1,"frames":2}])", "steps[0]: malformed JSON"},
        {R"([{"size":"480*800"}])", "steps[0]: \"size\" must be \"WIDTHxHEIGHT\""},
        {R"([{"size":"0x800"}])", "steps[0]: \"size\" must be"},
        {R"([{"size":[480,800]}])", "steps[0]: \"size\" must be"},
        {R"([{"seed":1,"clock":0,"size":"480x"}])", "steps[0]: \"size\" must be"},
        {R"([{"size":"480x800","frames":1}])", "steps[0]: one step holds both"},
        {R"([{"seed":1,"clock":0,"level":61}])", "steps[0]: \"level\" must be a level number"},
        {R"([{"seed":1,"clock":0,"level":"3"}])", "steps[0]: \"level\" must be a level number"},
        {R"([{"host":"BuyAction","args":["x"]}])", "steps[0]: \"host\" must name a native"},
        {R"([{"host":"ADShownCallback"}])", "steps[0]: \"ADShownCallback\" needs \"args\""},
        {R"([{"host":"ADShownCallback","args":["a","b"]}])", "steps[0]: \"ADShownCallback\" needs"},
        {R"([{"host":"ADShownCallback","args":[7]}])",
         "steps[0]: \"args\"[0] of \"ADShownCallback\" must be a string"},
        {R"([{"host":"closeAllSoundCallback","args":["1"]}])",
         "steps[0]: \"args\"[0] of \"closeAllSoundCallback\" must be an integer"},
        {R"([{"host":"ADShownCallback","args":["a"],"id":1}])", "steps[0]: unknown field \"id\""},
        {"", "malformed JSON"},
        {deep, "malformed JSON: Exceeded stackLimit"},
        {R"([{"frames":1}, {"dump": )" + deep + "}]", "malformed JSON: Exceeded stackLimit"},
        {R"([{"frames":5184001}])", "steps[0]: \"frames\" must be a non-negative integer"},
        {R"([{"frames":9223372036854775807}])", "steps[0]: \"frames\" must be"},
    };
    for (const auto& c : cases) {
        // Cut to 60 characters because the deeply nested text is 200000 characters long.
        SCOPED_TRACE(c.text.substr(0, 60));
        // Starts with one default step in the list, so that a parser which cleared or filled it
        // before failing would be caught by the size check at the end.
        std::vector<ScriptStep> steps{ScriptStep{}};
        std::string error;
        EXPECT_FALSE(parseScript(c.text, steps, error));
        // rfind with position 0 can match only at the start, so this asks whether the error begins
        // with the expected text.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // A caller can rely on the list being either the whole new script or exactly what it was.
        EXPECT_EQ(steps.size(), 1u);  // untouched on failure
    }
}

// A recorded session names the window's frame size in its header and each resize at its
// frame; the header's size applies only where --size does not, like seed and clock.
TEST(Script, RecordedFrameSizesApplyUnlessTheCommandLineGivesOne) {
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(parseScript(R"([{"seed": 7, "clock": 1700000000, "size": "450x750"},
                                {"frames": 3}, {"size": "600x900"}])",
                            steps, error))
        << error;
    // The header with seed, clock and size counts as a step too, so the resize is at index 2 and
    // not 1.
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[2].kind, ScriptStep::Kind::Size);
    EXPECT_EQ(steps[2].width, 600);
    EXPECT_EQ(steps[2].height, 900);

    const struct {
        const char* what;
        bool sizeGiven;
        int width, height;
    } cases[] = {{"recorded size", false, 450, 750}, {"--size wins", true, 320, 480}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunOptions options;
        if (c.sizeGiven) {
            // hasSize goes with the two numbers, as the defaults 480x800 alone would not show
            // whether a size had been asked for.
            options.hasSize = true;
            options.frameWidth = 320;
            options.frameHeight = 480;
        }
        applyRecordedStart(steps, options);
        EXPECT_EQ(options.frameWidth, c.width);
        EXPECT_EQ(options.frameHeight, c.height);
        // The recorded seed is taken in both rows: a size on the command line holds back only the
        // recorded size.
        EXPECT_EQ(options.seed, 7);
    }

    // An older recording without a size leaves the frame size alone.
    ASSERT_TRUE(parseScript(R"([{"seed": 7, "clock": 0}])", steps, error)) << error;
    // Fresh options, so the expected 480x800 are the defaults and not something left from the loop
    // above.
    RunOptions options;
    applyRecordedStart(steps, options);
    EXPECT_EQ(options.frameWidth, 480);
    EXPECT_EQ(options.frameHeight, 800);
}

// A session recorded with --level starts that level again when it replays,
// unless the command line names another.
TEST(Script, ARecordedLevelAppliesUnlessTheCommandLineGivesOne) {
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(
        parseScript(R"([{"seed": 7, "clock": 0, "level": 12}, {"frames": 1}])", steps, error))
        << error;
    // The level here is still 0, which stands for none given: --level accepts 1 to 60, so 0 can
    // never be a player's choice and no separate flag is needed.
    RunOptions recorded;
    applyRecordedStart(steps, recorded);
    EXPECT_EQ(recorded.level, 12);
    RunOptions given;
    given.level = 3;
    applyRecordedStart(steps, given);
    // The recorded 12 must not replace the 3 already set.
    EXPECT_EQ(given.level, 3);
}
