/*
 * Saves an edited level and reads level records back. writeLevel judges the level with LevelRules,
 * turns it into text and parses that text again before it picks a target by number: the user's
 * folder past kShippedLevels, otherwise the authored file and the configuration in the source
 * tree. For a shipped level the changed configuration is also built and parsed in memory first, so
 * a failed check leaves both files as they were. The functions share no state; failures come back
 * as false with a message.
 */
#include "editing/LevelStore.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <json/json.h>

#include "editing/LevelRecordText.h"
#include "editing/LevelRules.h"
#include "profile/GameConfig.h"

namespace fs = std::filesystem;

namespace {

// Pads to at least two digits: 7 gives "07", 123 stays "123".
std::string twoDigits(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

// Binary mode keeps the line endings as they are, so text written back differs only where it was
// edited. `text` is left alone when the file does not open.
bool readText(const std::string& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

// Comments must be accepted because the configuration carries a "// Level N" line above authored
// records.
bool parse(const std::string& text, Json::Value& root, std::string& error) {
    Json::CharReaderBuilder builder;
    builder["allowComments"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    return reader->parse(text.data(), text.data() + text.size(), &root, &error);
}

// The whole file or nothing: a crash mid-write leaves the old file.
bool writeWhole(const std::string& file, const std::string& text, std::string& error) {
    std::error_code ec;
    // The result is not looked at here: a folder that could not be made shows up below as a stream
    // that fails to write.
    fs::create_directories(fs::path(file).parent_path(), ec);
    // The temporary file lies beside its target, so the rename stays on one file system and swaps
    // the old file for the new in one step.
    const std::string temporary = file + ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing before the test brings out errors of data still in the buffer, such as a full
        // disk. The block then closes the stream ahead of the rename.
        out.flush();
        if (!out) {
            error = "cannot write " + file;
            fs::remove(temporary, ec);
            return false;
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        error = "cannot write " + file + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

// Whether the record reads back as the level it was written from.
bool readsBack(const Json::Value& record, const LevelData& level, int columns) {
    LevelData read;
    GameConfig::readLevelRecord(record, columns, read);
    // A fill may come back from its decimal text slightly off, so 0.3333 and 0.333 count as the
    // same, while 0.334 and 0.333 do not.
    const auto same = [](float a, float b) { return a - b < 0.0006f && b - a < 0.0006f; };
    // Everything but the fills must match exactly. A field added to LevelData needs a comparison
    // here too, or its loss in writing would go unnoticed.
    return read.targetGrids == level.targetGrids && read.targetbubble == level.targetbubble &&
           read.level_star1 == level.level_star1 && read.level_star2 == level.level_star2 &&
           read.level_star3 == level.level_star3 && read.coin_star1 == level.coin_star1 &&
           read.coin_star2 == level.coin_star2 && read.coin_star3 == level.coin_star3 &&
           read.specialType == level.specialType &&
           read.forcedFirstBubble == level.forcedFirstBubble &&
           read.forcedSecondBubble == level.forcedSecondBubble &&
           same(read.bombFill, level.bombFill) && same(read.horzFill, level.horzFill) &&
           same(read.snakeFill, level.snakeFill) && same(read.fireFill, level.fireFill);
}

}  // namespace

namespace LevelStore {

std::string authoredFile(const std::string& sourceTree, int number) {
    return (fs::path(sourceTree) / "tools/levelgen/authored" /
            ("level-" + twoDigits(number) + ".json"))
        .string();
}

std::string sourceConfigFile(const std::string& sourceTree) {
    return (fs::path(sourceTree) / "assets/res/config").string();
}

std::string userLevelFile(const std::string& dataFolder, int number) {
    return (fs::path(dataFolder) / "user-levels" / ("level-" + twoDigits(number) + ".json"))
        .string();
}

bool readRecordFile(const std::string& file, int columns, LevelData& level, std::string& error) {
    std::string text;
    if (!readText(file, text)) {
        error = "cannot read " + file;
        return false;
    }
    Json::Value record;
    if (!parse(text, record, error) || !record.isObject()) {
        // Text that parses but is no object, such as an array, leaves the parser's message empty,
        // so the colon is added only when there is something to follow it.
        error = file + " is not a level record" + (error.empty() ? "" : ": " + error);
        return false;
    }
    GameConfig::readLevelRecord(record, columns, level);
    return true;
}

bool configWith(const std::string& configText, const LevelData& level, int number, std::string& out,
                std::string& error) {
    out = configText;
    // Level 12 takes index 11; level 75 takes index 59, the last shipped record's place.
    const int index = std::min(number, kShippedLevels) - 1;
    return LevelRecordText::replaceRecord(out, index, LevelRecordText::write(level, 4), error);
}

// The order matters: every check comes before the first write, and `message` is set on each way
// out, success included.
bool writeLevel(const LevelData& level, int number, int columns, const std::string& sourceTree,
                const std::string& dataFolder, std::string& message) {
    const std::string problem = LevelRules::levelProblem(level, columns);
    if (!problem.empty()) {
        message = "not saved: " + problem;
        return false;
    }
    if (number < 1) {
        message = "not saved: no level " + std::to_string(number);
        return false;
    }
    // The generator takes an authored file verbatim: laid out as the config's
    // records, it reads the same there as here.
    std::string record = LevelRecordText::write(level, 4);
    // Drops what stands before the opening brace and ends the file with a newline; the inner lines
    // keep their indent.
    record = record.substr(record.find('{')) + "\n";
    Json::Value parsed;
    std::string error;
    // Checks the very text that will be stored, so a value the writer or the reader loses stops
    // the save here.
    if (!parse(record, parsed, error) || !readsBack(parsed, level, columns)) {
        message = "not saved: the record does not read back as edited";
        return false;
    }
    // From level 61 on only the user's own file is written; the configuration is neither read nor
    // changed.
    if (number > kShippedLevels) {
        if (dataFolder.empty()) {
            message = "not saved: there is no data folder";
            return false;
        }
        const std::string file = userLevelFile(dataFolder, number);
        if (!writeWhole(file, record, error)) {
            message = "not saved: " + error;
            return false;
        }
        message = "saved level " + std::to_string(number) + " in your level set";
        return true;
    }
    if (sourceTree.empty()) {
        message = "not saved: shipped levels change only with --edit on the source tree";
        return false;
    }
    const std::string configFile = sourceConfigFile(sourceTree);
    std::string configText, changed;
    if (!readText(configFile, configText)) {
        message = "not saved: cannot read " + configFile;
        return false;
    }
    Json::Value root;
    // As the generator writes an authored level into the config: a line naming
    // the file, then the file's record.
    changed = configText;
    // For level 7 the first line ends in "authored/level-07.json". The newline added to the record
    // above is cut off again, since the text that follows the old record in the configuration
    // stays in place.
    const std::string inConfig = "    // Level " + std::to_string(number) +
                                 ": authored in authored/" +
                                 fs::path(authoredFile(sourceTree, number)).filename().string() +
                                 "\n" + record.substr(0, record.size() - 1);
    // Parses the whole changed configuration and compares the record at the level's own index, so
    // a replacement that broke the file or landed on another record is refused. The tests run left
    // to right: `root` is looked into only once the parse has succeeded.
    if (!LevelRecordText::replaceRecord(changed, number - 1, inConfig, error) ||
        !parse(changed, root, error) || !root["level"].isArray() ||
        !readsBack(root["level"][number - 1], level, columns)) {
        // When the text parses but the record differs, no step has left a reason, so a general one
        // is given.
        message = "not saved: " + (error.empty() ? "the configuration would not read back" : error);
        return false;
    }
    // The authored file goes first; the configuration is written only after that has succeeded.
    if (!writeWhole(authoredFile(sourceTree, number), record, error) ||
        !writeWhole(configFile, changed, error)) {
        message = "not saved: " + error;
        return false;
    }
    message = "saved level " + std::to_string(number) + " into the source tree";
    return true;
}

}  // namespace LevelStore
