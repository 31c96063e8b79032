#pragma once
// Scripts of the headless runner: a JSON array of steps, checked as a whole before
// anything runs, so a bad script changes nothing (not even the settings store).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Keys.h"
#include "engine/input/TouchDispatcher.h"

struct ScriptStep {
    enum class Kind {
        Frames,
        Touch,
        Tap,
        Back,
        Key,
        Dump,
        Screenshot,
        Start,
        Size,
        Host,
        ContextLost
    };
    Kind kind = Kind::Frames;
    int64_t frames = 0;                            // Frames
    gb::TouchPhase phase = gb::TouchPhase::Began;  // Touch
    int touchId = 0;                               // Touch, Tap
    float x = 0, y = 0;           // Touch, Tap: design points from the visible bottom left, y up
    gb::Key key = gb::Key::Back;  // Key
    gb::KeyPhase keyPhase = gb::KeyPhase::Pressed;
    std::string file;  // Dump, Screenshot
    int64_t seed = 0;  // Start: the recorded session's seed and clock start
    int64_t clockStart = 0;
    int width = 0, height = 0;           // Size; Start: the frame size, 0 when not recorded
    int level = 0;                       // Start: the level the session started in directly, 0 none
    int edit = 0;                        // Start: the level the session edited (--edit), 0 none
    std::string callback;                // Host: a native callback's name and its arguments as
    std::vector<std::string> arguments;  // text (ints in decimal)
};

// A script is refused beyond these: a session recorded in the window writes about
// 30 bytes a step, so even hours of play stay far below the size, and a day of frames
// in one step is more than any run needs.
constexpr size_t kMaxScriptBytes = size_t(16) << 20;
constexpr int64_t kMaxStepFrames = int64_t(24) * 60 * 60 * 60;

// On failure, error is one line: "steps[3]: ..." for a bad step, or what is wrong with
// the document as a whole (still naming the step where the JSON breaks).
bool parseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error);

struct RunOptions;
// A recorded session's first step names its seed, clock start and frame size; they apply
// where the command line gives none.
void applyRecordedStart(const std::vector<ScriptStep>& steps, RunOptions& options);

// Reads and parses a script file; the error line then starts with the file name.
bool loadScript(const std::string& path, std::vector<ScriptStep>& steps, std::string& error);
