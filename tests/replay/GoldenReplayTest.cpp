// Plays the committed scripts through the real executable, headless, on a fresh
// data folder, and compares every dump with the committed expected files.
// GB_UPDATE_GOLDEN=1 rewrites the expected files instead (see README.md).
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../services/TempDir.h"
#include "engine/storage/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

// play() changes the working directory before it starts the game, so these paths have to be
// absolute.
const std::string kReplayDir = std::string(GB_SOURCE_DIR) + "/tests/replay";
const std::string kGame = std::string(GB_BINARY_DIR) + "/glimmerbounce";

using Dumps = std::map<std::string, Json::Value>;

// The members of a dump that show the game. The others (log text, frame and
// time counters, the render and audio records, the scene tree) describe how
// the frame was made; comparing them would fail on a reworded log line.
const char* const kGameMembers[] = {"game", "finish", "map", "shop", "guide", "settings", "editor"};

Json::Value gameMembers(const Json::Value& dump) {
    Json::Value kept(Json::objectValue);
    for (const char* name : kGameMembers)
        if (dump.isMember(name)) kept[name] = dump[name];
    return kept;
}

Dumps gameMembers(const Dumps& dumps) {
    Dumps kept;
    for (const auto& [name, dump] : dumps) kept[name] = gameMembers(dump);
    return kept;
}

// Returns false with the reason in `error`, both when the file cannot be opened and when it does
// not parse.
bool readJson(const std::string& file, Json::Value& value, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file;
        return false;
    }
    Json::CharReaderBuilder builder;
    return Json::parseFromStream(builder, in, &value, &error);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop below would not end.
    if (from.empty()) return;
    // The search goes on behind the inserted text, so a replacement that contains the search text
    // is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Replaced in this order: the asset root lies inside the source folder.
using PathNames = std::vector<std::pair<std::string, std::string>>;

// Absolute paths of this machine become placeholders, so the files compare
// across checkouts and build folders.
void normalise(Json::Value& value, const PathNames& paths) {
    if (value.isString()) {
        std::string text = value.asString();
        // With the source in /src and the assets in /src/build/assets, "/src/build/assets/a.png"
        // becomes "<assets>/a.png"; replacing the source first would give
        // "<source>/build/assets/a.png". Only string values are changed, not member names.
        for (const auto& [from, to] : paths) replaceAll(text, from, to);
        value = text;
    } else if (value.isArray() || value.isObject()) {
        for (auto it = value.begin(); it != value.end(); ++it) normalise(*it, paths);
    }
}

// A run counts as good only when `error` is empty and `status` is 0. The status stays -1 if the
// game was not started, while `error` can also be set after a clean exit, when a dump cannot be
// read.
struct GameRun {
    int status = -1;
    std::string stderrText;
    Dumps dumps;
    std::string error;
};

// Writes the settings of a profile file (a JSON object of integer and bool
// values) into a fresh store in `data`.
bool seedProfile(const std::string& file, const std::string& data, std::string& error) {
    Json::Value profile;
    if (!readJson(file, profile, error)) return false;
    gb::SettingsStore store;
    if (!store.open(data)) {
        error = "cannot open a store in " + data;
        return false;
    }
    for (const std::string& key : profile.getMemberNames()) {
        if (profile[key].isBool())
            store.setBool(key, profile[key].asBool());
        else
            store.setInt(key, profile[key].asInt());
    }
    // Closed before play() forks, so the game opens a store this process has finished with.
    store.close();
    return true;
}

// Runs the script with the work folder as the working directory (the scripts
// name their dumps relative to it) and collects every dump it wrote. A folder
// of assets, when given, is searched before the built-in ones (a test level);
// a profile, when given, is the player's settings when the game starts.
GameRun play(const std::string& script, const std::string& assets = "",
             const std::string& profile = "") {
    GameRun run;
    TempDir work;
    const std::string errFile = work / "stderr.txt";
    const std::string data = work / "data";
    // The settings must be in place before the game starts; if they cannot be written, the run
    // ends here with `error` set and status -1.
    if (!profile.empty() && !seedProfile(profile, data, run.error)) return run;
    pid_t child = fork();
    if (child == 0) {
        // The child leaves with _exit, which skips the exit handlers and stream buffers it
        // inherited from the test process. The parent sees a failed set-up as status 127.
        if (chdir(work.path().c_str()) != 0) _exit(127);
        if (!freopen(errFile.c_str(), "w", stderr)) _exit(127);
        if (!freopen("/dev/null", "w", stdout)) _exit(127);
        // Seed and clock are the same for each run, because the dumps of separate runs are
        // compared value by value.
        std::vector<const char*> args = {kGame.c_str(), "--headless",  "--seed", "1",
                                         "--clock",     "1700000000",  "--data", data.c_str(),
                                         "--script",    script.c_str()};
        if (!assets.empty()) {
            args.push_back("--assets");
            args.push_back(assets.c_str());
        }
        // execv finds the end of the arguments by this null pointer.
        args.push_back(nullptr);
        execv(kGame.c_str(), const_cast<char* const*>(args.data()));
        // Reached only when execv fails, since a successful call does not return.
        _exit(127);
    }
    int status = 0;
    // A failed fork is tested first: its -1 passed to waitpid would mean waiting for any child.
    if (child < 0 || waitpid(child, &status, 0) != child) {
        run.error = "cannot start " + kGame;
        return run;
    }
    // Death by a signal becomes 128 plus its number, as in a shell: signal 11 gives 139, so a
    // crash is not taken for success.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream err(errFile);
    run.stderrText.assign(std::istreambuf_iterator<char>(err), {});

    const PathNames paths = {
        {fs::weakly_canonical(std::string(GB_BINARY_DIR) + "/assets").string(), "<assets>"},
        {work.path(), "<work>"},
        {GB_SOURCE_DIR, "<source>"},
    };
    // Read only after the child has ended, so the dumps are complete. The iterator gives no fixed
    // order, but the map sorts by file name.
    for (const auto& entry : fs::directory_iterator(work.path())) {
        const std::string name = entry.path().filename().string();
        // Passes over stderr.txt and the data folder, which share the work folder with the dumps.
        if (entry.path().extension() != ".json") continue;
        Json::Value dump;
        if (!readJson(entry.path().string(), dump, run.error)) return run;
        normalise(dump, paths);
        run.dumps[name] = dump;
    }
    return run;
}

// One-line form for difference reports. A text of 200 bytes is cut to 157 plus three dots, 160 in
// total.
std::string compact(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    std::string text = Json::writeString(builder, value);
    return text.size() > 160 ? text.substr(0, 157) + "..." : text;
}

// Collects the paths at which two values differ, in document order.
void diff(const Json::Value& want, const Json::Value& got, const std::string& path,
          std::vector<std::string>& out) {
    // Scalars, and values of different types, are compared whole: an array where an object was
    // expected gives one line, not one for each element.
    if (want.type() != got.type() || !(want.isArray() || want.isObject())) {
        if (want != got)
            out.push_back(path + ": expected " + compact(want) + ", got " + compact(got));
        return;
    }
    if (want.isArray()) {
        // Walks the longer of the two: with 3 elements expected and 2 present, index 2 is reported
        // as missing. The bounds are tested before the recursion, so neither array is read past
        // its end.
        const Json::ArrayIndex n = std::max(want.size(), got.size());
        for (Json::ArrayIndex i = 0; i < n; ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            if (i >= got.size())
                out.push_back(at + ": missing, expected " + compact(want[i]));
            else if (i >= want.size())
                out.push_back(at + ": unexpected " + compact(got[i]));
            else
                diff(want[i], got[i], at, out);
        }
        return;
    }
    // This pass finds missing and changed members; the one after it finds members that only the
    // new dump has.
    for (const std::string& key : want.getMemberNames()) {
        if (!got.isMember(key))
            out.push_back(path + "." + key + ": missing");
        else
            diff(want[key], got[key], path + "." + key, out);
    }
    for (const std::string& key : got.getMemberNames())
        if (!want.isMember(key)) out.push_back(path + "." + key + ": unexpected member");
}

// An empty result means the two sets are equal, and the tests rely on that. The file name starts
// the path of each difference, as in "a.json.frame: expected 150, got 151".
std::string report(const Dumps& want, const Dumps& got) {
    std::vector<std::string> lines;
    for (const auto& [name, dump] : want) {
        auto it = got.find(name);
        if (it == got.end())
            lines.push_back(name + ": not written");
        else
            diff(dump, it->second, name, lines);
    }
    for (const auto& entry : got)
        if (!want.count(entry.first)) lines.push_back(entry.first + ": not expected");
    std::ostringstream out;
    // Of 25 differences, 20 are printed, followed by "... and 5 more".
    const size_t shown = std::min<size_t>(lines.size(), 20);
    for (size_t i = 0; i < shown; ++i) out << "  " << lines[i] << "\n";
    if (lines.size() > shown) out << "  ... and " << lines.size() - shown << " more\n";
    return out.str();
}

std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    return Json::writeString(builder, value) + "\n";
}

// Only the exact value "1" turns rewriting on; unset, empty or "true" leaves the comparison in
// force.
bool updating() {
    const char* flag = std::getenv("GB_UPDATE_GOLDEN");
    return flag && std::string(flag) == "1";
}

// The parameter is a script's bare name, from which the paths of its script, expected folder and
// optional assets and profile are built. A new script needs its file under scripts/ and its name
// in the list at the end.
class GoldenReplay : public ::testing::TestWithParam<std::string> {
  protected:
    std::string script() const { return kReplayDir + "/scripts/" + GetParam() + ".json"; }
    std::string expectedDir() const { return kReplayDir + "/expected/" + GetParam(); }
    // tests/replay/assets/<script>, when the script plays its own level.
    std::string assets() const {
        const std::string dir = kReplayDir + "/assets/" + GetParam();
        // An empty string tells play() to leave out the --assets argument.
        return fs::is_directory(dir) ? dir : "";
    }

    // profiles/<script>.json, when the script starts with a player's settings.
    std::string profile() const {
        const std::string file = kReplayDir + "/profiles/" + GetParam() + ".json";
        return fs::exists(file) ? file : "";
    }

    // When `error` is set the returned map may be incomplete, so callers check it before
    // comparing.
    Dumps expected(std::string& error) const {
        Dumps dumps;
        if (!fs::is_directory(expectedDir())) {
            error = "no expected files in " + expectedDir();
            return dumps;
        }
        for (const auto& entry : fs::directory_iterator(expectedDir())) {
            if (entry.path().extension() != ".json") continue;
            if (!readJson(entry.path().string(), dumps[entry.path().filename().string()], error))
                return dumps;
        }
        return dumps;
    }

    void rewrite(const Dumps& dumps) const {
        // The folder is emptied first; a file left from a dump the script has stopped writing
        // would later be reported as "not written".
        fs::remove_all(expectedDir());
        fs::create_directories(expectedDir());
        for (const auto& [name, dump] : dumps)
            std::ofstream(expectedDir() + "/" + name, std::ios::binary) << writeJson(dump);
    }
};

std::string runFailure(const GameRun& run) {
    return run.error + " status " + std::to_string(run.status) + "\n" + run.stderrText;
}

}  // namespace

TEST_P(GoldenReplay, DumpsMatchTheCommittedFilesAndASecondRun) {
    const GameRun first = play(script(), assets(), profile());
    ASSERT_TRUE(first.error.empty() && first.status == 0) << runFailure(first);
    ASSERT_FALSE(first.dumps.empty()) << "the script wrote no dumps";

    const GameRun second = play(script(), assets(), profile());
    ASSERT_TRUE(second.error.empty() && second.status == 0) << runFailure(second);
    const std::string rerun = report(first.dumps, second.dumps);
    EXPECT_TRUE(rerun.empty()) << "the same script played twice gave different dumps:\n" << rerun;

    if (updating()) {
        rewrite(first.dumps);
        std::printf("rewrote %zu expected dumps in %s\n", first.dumps.size(),
                    expectedDir().c_str());
        return;
    }
    std::string error;
    const Dumps want = expected(error);
    ASSERT_TRUE(error.empty()) << error << "\n(run with GB_UPDATE_GOLDEN=1 to write them)";
    const std::string differences = report(gameMembers(want), gameMembers(first.dumps));
    EXPECT_TRUE(differences.empty())
        << GetParam() << ": the dumps differ from " << expectedDir() << ":\n"
        << differences
        << "If the change is intended, regenerate them with\n"
           "  GB_UPDATE_GOLDEN=1 ctest --test-dir build -R GoldenReplay\n"
           "and review the diff before committing.";
}

// Scripts whose every dump waits until the game has come to rest (way_win: the
// level-end popup and the map after it).
bool dumpsAtRest(const std::string& script) {
    return script == "way_win";
}

// The comparison is only worth something if it sees the game move: dumps taken
// one frame early must show in the game members, unless every dump of the
// script waits for rest, where they must not.
TEST_P(GoldenReplay, DumpsOneFrameEarlyAreNoticed) {
    if (updating()) GTEST_SKIP() << "rewriting the expected files";
    std::string error;
    const Dumps want = expected(error);
    ASSERT_TRUE(error.empty()) << error;
    Json::Value steps;
    ASSERT_TRUE(readJson(script(), steps, error)) << error;
    int shortened = 0;
    for (Json::ArrayIndex i = 1; i < steps.size(); ++i) {
        Json::Value& before = steps[i - 1];
        if (!steps[i].isMember("dump") || !before.isMember("frames")) continue;
        if (before["frames"].asInt() < 2) continue;
        before["frames"] = before["frames"].asInt() - 1;
        ++shortened;
    }
    ASSERT_GT(shortened, 0) << "no dump follows a frames step";
    TempDir shifted;
    const GameRun other =
        play(shifted.write("shifted.json", writeJson(steps)), assets(), profile());
    ASSERT_TRUE(other.error.empty() && other.status == 0) << runFailure(other);
    const std::string differences = report(gameMembers(want), gameMembers(other.dumps));
    if (dumpsAtRest(GetParam()))
        EXPECT_TRUE(differences.empty()) << "a game at rest moved in its last frame:\n"
                                         << differences;
    else
        EXPECT_FALSE(differences.empty())
            << "the dumps taken one frame early gave the same game members";
}

INSTANTIATE_TEST_SUITE_P(Scripts, GoldenReplay,
                         ::testing::Values("title_map_ad", "level_shots", "skill_red",
                                           "skill_whirlwind", "skill_row_column", "animal_penguin",
                                           "animal_lion", "animal_cat", "level_lose", "level_win",
                                           "props", "way_round", "way_win", "fresh_levels_1_and_2",
                                           "editor_session"));
