/*
 * Turns a script file into checked ScriptSteps and merges a recorded session's start into the
 * run's options. loadScript reads a bounded amount of text, parseScript parses it as strict JSON,
 * and parseStep fills one ScriptStep from each array element. An error grows on its way out:
 * parseStep says what is wrong, parseScript puts the step's index in front and loadScript the
 * file's path. The caller's steps are replaced only when the whole script has passed.
 * applyRecordedStart runs on the finished steps and relies on a Start step being first.
 */
#include "Script.h"

#include "HostCallbacks.h"
#include "Options.h"
#include "engine/entry/InputEntry.h"

#include "engine/json/JsonText.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

std::string stepName(Json::ArrayIndex index) {
    return "steps[" + std::to_string(index) + "]";
}

// Offset in text of a 1-based line and column, or npos when the parser named no place.
size_t offsetOf(const std::string& text, int line, int column) {
    if (line < 1) return std::string::npos;
    size_t offset = 0;
    for (int l = 1; l < line && offset < text.size(); ++l) {
        size_t nl = text.find('\n', offset);
        offset = nl == std::string::npos ? text.size() : nl + 1;
    }
    return std::min(text.size(), offset + static_cast<size_t>(std::max(column - 1, 0)));
}

// Which top-level step the text up to offset is in: counts the commas of the outer array,
// skipping strings and nested values. -1 when the offset is outside the array.
long stepAt(const std::string& text, size_t offset) {
    // Depth 1 is the inside of the outer array. In [{"tap":[1,2]},{ the comma between 1 and 2
    // stands at depth 3 and is ignored, while the one after the first object stands at depth 1 and
    // moves the index from 0 to 1.
    int depth = 0;
    long index = -1;
    bool inString = false;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth == 1 && c == '[') index = 0;
        } else if (c == ']' || c == '}')
            --depth;
        else if (c == ',' && depth == 1)
            ++index;
    }
    // Once the outer array has closed, depth is back at 0 and the place belongs to no step.
    return depth >= 1 ? index : -1;
}

bool readNumber(const Json::Value& v, float& out) {
    if (!v.isNumeric()) return false;
    // The value is tested as a double, and out is written only when it is finite.
    double d = v.asDouble();
    if (!std::isfinite(d)) return false;
    out = static_cast<float>(d);
    return true;
}

bool readFrameSize(const Json::Value& v, ScriptStep& step, std::string& error) {
    // Shares its parser with --size, so a script accepts the same format and range: 1 to 16384 for
    // each side.
    if (!v.isString() || !parseFrameSize(v.asString(), step.width, step.height)) {
        error = "\"size\" must be \"WIDTHxHEIGHT\" in pixels";
        return false;
    }
    return true;
}

bool parsePhase(const Json::Value& v, gb::TouchPhase& out) {
    return v.isString() && gb::InputEntry::touchPhaseFromName(v.asString(), out);
}

// {"host": NAME, "args": [...]}: a native callback of the host, its arguments as the
// native method takes them (texts as strings, ints as integers).
bool readHostCallback(const Json::Value& v, ScriptStep& step, std::string& error) {
    // The signature holds one character per argument: 's' asks for a string, anything else for an
    // integer. An empty signature is treated as an unknown name.
    const Json::Value& name = v["host"];
    const std::string kinds =
        name.isString() ? gbhost::HostCallbacks::signature(name.asString()) : "";
    if (kinds.empty()) {
        error = "\"host\" must name a native callback of the host, such as \"ADShownCallback\"";
        return false;
    }
    step.callback = name.asString();
    const Json::Value& args = v["args"];
    // A missing "args" reads as a null value, which is not an array and is refused here. The equal
    // sizes also keep the index into kinds below in range.
    if (!args.isArray() || args.size() != kinds.size()) {
        error = "\"" + step.callback + "\" needs \"args\": an array of " +
                std::to_string(kinds.size()) + " argument(s)";
        return false;
    }
    for (Json::ArrayIndex i = 0; i < args.size(); ++i) {
        const bool text = kinds[i] == 's';
        if (text ? !args[i].isString() : !args[i].isInt()) {
            error = "\"args\"[" + std::to_string(i) + "] of \"" + step.callback + "\" must be " +
                    (text ? "a string" : "an integer");
            return false;
        }
        // Integers are kept as decimal text, so one list of strings holds both sorts of argument
        // in their order.
        step.arguments.push_back(text ? args[i].asString() : std::to_string(args[i].asInt()));
    }
    return true;
}

// One step object; error names only what is wrong, the caller adds the index.
bool parseStep(const Json::Value& v, ScriptStep& step, std::string& error) {
    if (!v.isObject()) {
        error = "a step must be a JSON object";
        return false;
    }
    // The order matters: "seed" stands before "size", so when the loop reaches the "size" of a
    // header step, kind is already "seed" and the exception below applies. With "size" first, such
    // a step would be refused for holding two kinds.
    static const char* const kKinds[] = {"frames", "touch", "tap",        "back",
                                         "key",    "dump",  "seed",       "screenshot",
                                         "size",   "host",  "contextLost"};
    std::string kind;
    for (const char* k : kKinds) {
        if (!v.isMember(k)) continue;
        // The header step may name the frame size beside the seed.
        if (kind == "seed" &&
            (std::string(k) == "size" || std::string(k) == "level" || std::string(k) == "edit"))
            continue;
        if (!kind.empty()) {
            error = "one step holds both \"" + kind + "\" and \"" + k + "\"";
            return false;
        }
        kind = k;
    }
    if (kind.empty()) {
        std::vector<std::string> names = v.getMemberNames();
        error = names.empty() ? "empty step" : "unknown step \"" + names.front() + "\"";
        return false;
    }
    // Fields outside this list are errors, so a misspelt name is reported rather than ignored.
    // Kinds without a line of their own below take just the field that names them.
    std::vector<std::string> allowed{kind};
    if (kind == "touch") allowed = {"touch", "x", "y", "id"};
    if (kind == "tap") allowed = {"tap", "id"};
    if (kind == "seed") allowed = {"seed", "clock", "size", "level", "edit"};
    if (kind == "host") allowed = {"host", "args"};
    if (kind == "key") allowed = {"key", "phase"};
    for (const auto& name : v.getMemberNames()) {
        if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
            error = "unknown field \"" + name + "\" in a \"" + kind + "\" step";
            return false;
        }
    }
    const Json::Value& value = v[kind];
    // The field check above lets "id" through for "touch" and "tap" alone; without it the touch id
    // stays 0.
    if (v.isMember("id")) {
        if (!v["id"].isInt() || v["id"].asInt() < 0) {
            error = "\"id\" must be a non-negative integer";
            return false;
        }
        step.touchId = v["id"].asInt();
    }

    if (kind == "frames") {
        step.kind = ScriptStep::Kind::Frames;
        // The type is tested first because asInt64 is valid only for a value that fits. The upper
        // limit is 24 * 60 * 60 * 60 = 5184000 frames, and 0 is accepted.
        if (!value.isInt64() || value.asInt64() < 0 || value.asInt64() > kMaxStepFrames) {
            error = "\"frames\" must be a non-negative integer up to " +
                    std::to_string(kMaxStepFrames) + " (a day of frames)";
            return false;
        }
        step.frames = value.asInt64();
    } else if (kind == "touch") {
        step.kind = ScriptStep::Kind::Touch;
        if (!parsePhase(value, step.phase)) {
            error = "\"touch\" must be \"down\", \"move\", \"up\" or \"cancel\"";
            return false;
        }
        // Both axes are required, so a missing coordinate cannot pass as 0.
        for (const char* axis : {"x", "y"}) {
            if (!v.isMember(axis)) {
                error = std::string("a \"touch\" step needs \"") + axis + "\"";
                return false;
            }
            if (!readNumber(v[axis], axis[0] == 'x' ? step.x : step.y)) {
                error = std::string("\"") + axis + "\" must be a number";
                return false;
            }
        }
    } else if (kind == "tap") {
        step.kind = ScriptStep::Kind::Tap;
        // The size is checked before the elements are read; a third number is refused as well.
        if (!value.isArray() || value.size() != 2 || !readNumber(value[0], step.x) ||
            !readNumber(value[1], step.y)) {
            error = "\"tap\" must be an array of two numbers [x, y]";
            return false;
        }
    } else if (kind == "seed") {
        // The "seed" field marks the header step, which becomes Kind::Start. Seed and clock are
        // required together, while size, level and edit are optional.
        step.kind = ScriptStep::Kind::Start;
        if (!value.isInt64() || !v.isMember("clock") || !v["clock"].isInt64() ||
            v["clock"].asInt64() < 0 || v["clock"].asInt64() > 253402300799LL) {
            error = "a \"seed\" step needs an integer \"seed\" and Unix seconds in \"clock\"";
            return false;
        }
        step.seed = value.asInt64();
        step.clockStart = v["clock"].asInt64();
        // Without "size" the width stays 0, which applyRecordedStart takes as "not recorded"; a
        // parsed width is at least 1, so the two cannot be confused.
        if (v.isMember("size") && !readFrameSize(v["size"], step, error)) return false;
        if (v.isMember("level")) {
            if (!v["level"].isInt() || v["level"].asInt() < 1 || v["level"].asInt() > 60) {
                error = "\"level\" must be a level number from 1 to 60";
                return false;
            }
            step.level = v["level"].asInt();
        }
        if (v.isMember("edit")) {
            // Works because "level" has been read by now: a positive step.level means the header
            // names both, which is refused just as --level with --edit is.
            if (!v["edit"].isInt() || v["edit"].asInt() < 1 || v["edit"].asInt() > 999 ||
                step.level > 0) {
                error = "\"edit\" must be a level number from 1 to 999, without \"level\"";
                return false;
            }
            step.edit = v["edit"].asInt();
        }
    } else if (kind == "size") {
        step.kind = ScriptStep::Kind::Size;
        if (!readFrameSize(value, step, error)) return false;
    } else if (kind == "host") {
        step.kind = ScriptStep::Kind::Host;
        if (!readHostCallback(v, step, error)) return false;
    } else if (kind == "key") {
        step.kind = ScriptStep::Kind::Key;
        // The back key has its own step kind, so its name is turned away here and a script has one
        // way to write it.
        if (!value.isString() || !gb::keyFromName(value.asString(), step.key) ||
            step.key == gb::Key::Back) {
            error =
                "\"key\" must name a key such as \"left\", \"fire\" or \"swap\" (the back "
                "key is {\"back\": true})";
            return false;
        }
        const Json::Value& phase = v["phase"];
        if (!phase.isString() || (phase.asString() != "down" && phase.asString() != "up")) {
            error = "a \"key\" step needs \"phase\": \"down\" or \"up\"";
            return false;
        }
        step.keyPhase = phase.asString() == "down" ? gb::KeyPhase::Pressed : gb::KeyPhase::Released;
    } else if (kind == "back" || kind == "contextLost") {
        step.kind = kind == "back" ? ScriptStep::Kind::Back : ScriptStep::Kind::ContextLost;
        // {"back": false} is an error instead of a step that does nothing.
        if (!value.isBool() || !value.asBool()) {
            error = "\"" + kind + "\" must be true";
            return false;
        }
    } else {
        // Takes whatever kind is left, at present "dump" and "screenshot". A new name in kKinds
        // needs its own branch above, or it would be read as a screenshot.
        step.kind = kind == "dump" ? ScriptStep::Kind::Dump : ScriptStep::Kind::Screenshot;
        if (!value.isString() || value.asString().empty()) {
            error = "\"" + kind + "\" must be a file name";
            return false;
        }
        step.file = value.asString();
    }
    return true;
}

}  // namespace

bool parseScript(const std::string& text, std::vector<ScriptStep>& steps, std::string& error) {
    gb::JsonParseError fault;
    gb::JsonSyntax syntax;
    syntax.strict = true;
    Json::Value root;
    if (!gb::parseJson(text, root, fault, syntax)) {
        // A line below 1 means the parser gave no place. offsetOf would then return npos, and
        // stepAt would scan the whole text instead of stopping at the fault.
        long index = fault.line > 0 ? stepAt(text, offsetOf(text, fault.line, fault.column)) : -1;
        error = (index >= 0 ? stepName(static_cast<Json::ArrayIndex>(index)) + ": " : "") +
                "malformed JSON: " + fault.first;
        return false;
    }
    if (!root.isArray()) {
        error = "a script must be a JSON array of steps";
        return false;
    }
    // Steps gather here and are swapped in at the end, so a failure at step 5 leaves the caller's
    // list as it was, not half filled.
    std::vector<ScriptStep> parsed;
    for (Json::ArrayIndex i = 0; i < root.size(); ++i) {
        ScriptStep step;
        std::string why;
        if (!parseStep(root[i], step, why)) {
            error = stepName(i) + ": " + why;
            return false;
        }
        // applyRecordedStart looks at the front step alone, so a later header would have no
        // effect; it is refused instead.
        if (step.kind == ScriptStep::Kind::Start && i != 0) {
            error = stepName(i) + ": a \"seed\" step may only come first";
            return false;
        }
        parsed.push_back(step);
    }
    steps.swap(parsed);
    return true;
}

void applyRecordedStart(const std::vector<ScriptStep>& steps, RunOptions& options) {
    if (steps.empty() || steps.front().kind != ScriptStep::Kind::Start) return;
    if (!options.hasSeed) options.seed = static_cast<long>(steps.front().seed);
    if (!options.hasClock) options.clockStart = steps.front().clockStart;
    // Set only after both tests above, which need to know what the command line gave. From here on
    // the run uses the given or recorded seed and clock.
    options.hasSeed = options.hasClock = true;
    // Level and edit are taken as one choice. With --level 5 and a session recorded with edit 12,
    // the recorded edit is dropped; copying it would set both, which parseOptions forbids.
    if (options.level == 0 && options.edit == 0) {
        options.level = steps.front().level;
        options.edit = steps.front().edit;
    }
    if (!options.hasSize && steps.front().width > 0) {
        options.frameWidth = steps.front().width;
        options.frameHeight = steps.front().height;
        options.hasSize = true;
    }
}

bool loadScript(const std::string& path, std::vector<ScriptStep>& steps, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the script";
        return false;
    }
    // Read in pieces and stop one past the limit, so that even an endless pipe is
    // refused without first filling memory.
    std::string text;
    char piece[1 << 16];
    // The last piece is usually short and puts the stream in a failed state, so the loop goes by
    // gcount and still appends it; the next read yields 0 and ends the loop. The text can pass the
    // limit by at most one piece, 65536 bytes.
    while (text.size() <= kMaxScriptBytes && in.read(piece, sizeof piece).gcount() > 0)
        text.append(piece, static_cast<size_t>(in.gcount()));
    // bad() marks a real read error; reaching the end of the file sets other flags and is the
    // normal way out.
    if (in.bad()) {
        error = path + ": cannot read the script";
        return false;
    }
    if (text.size() > kMaxScriptBytes) {
        // The shift turns bytes into MiB: 16777216 >> 20 is 16.
        error =
            path + ": the script is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
        return false;
    }
    if (!parseScript(text, steps, error)) {
        // Puts the path before the step, as in "run.json: steps[3]: empty step".
        error = path + ": " + error;
        return false;
    }
    return true;
}
