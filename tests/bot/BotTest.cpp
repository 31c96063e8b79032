// The bot plays two levels of its own (tests/bot/assets): it must win the
// easy one on every seed, play the same moves again from the same seed, and
// write its report. On boards of grazes, narrow holes, walls and a ceiling
// within reach (tests/bot/aim-boards) its random aims show the aim line
// naming the cell the real flight fills.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "../services/TempDir.h"

namespace {

const std::string kBot = std::string(GB_BINARY_DIR) + "/glimmerbounce-bot";
const std::string kLevels = std::string(GB_SOURCE_DIR) + "/tests/bot/assets";
const std::string kAimBoards = std::string(GB_SOURCE_DIR) + "/tests/bot/aim-boards";

struct Game {
    bool won = false;
    int movesUsed = 0;
    std::string moves;
};
// By (player, level, seed).
using Games = std::map<std::tuple<std::string, int, int>, Game>;

// Runs the bot on the test's levels with these options after them.
int runBot(std::vector<std::string> options, const std::string& levels = kLevels,
           const std::string& range = "1-2") {
    std::vector<std::string> words = {kBot, "--assets", levels, "--levels", range};
    words.insert(words.end(), options.begin(), options.end());
    const pid_t child = fork();
    if (child == 0) {
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
        std::vector<char*> args;
        for (std::string& w : words) args.push_back(&w[0]);
        args.push_back(nullptr);
        execv(kBot.c_str(), args.data());
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void readGames(const std::string& file, Games& games) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string s; std::getline(fields, s, '\t');) f.push_back(s);
        ASSERT_EQ(f.size(), 16u) << line;
        Game g;
        g.won = f[4] == "1";
        g.movesUsed = std::stoi(f[7]);
        g.moves = f[15];
        games[{f[2], std::stoi(f[0]), std::stoi(f[1])}] = g;
    }
}

Games play(const TempDir& report) {
    Games games;
    EXPECT_EQ(
        runBot({"--seeds", "3", "--jobs", "6", "--player", "both", "--report", report.path()}), 0);
    for (const char* player : {"greedy", "careful"})
        readGames(report / (std::string("games-") + player + ".tsv"), games);
    return games;
}

// The PNG's width and height from its header; 0 x 0 when it is not one.
std::pair<int, int> pngSize(const std::string& file) {
    std::ifstream png(file, std::ios::binary);
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    if (!png || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    auto word = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

TEST(Bot, WinsTheEasyLevelAndReplaysItsMovesFromTheSeed) {
    TempDir first, second;
    const Games a = play(first);
    const Games b = play(second);
    ASSERT_EQ(a.size(), 12u);  // two players, two levels, three seeds
    for (const auto& [game, result] : a) {
        const auto& [player, level, seed] = game;
        SCOPED_TRACE(player + " level " + std::to_string(level) + " seed " + std::to_string(seed));
        if (level == 1) {
            EXPECT_TRUE(result.won);
            EXPECT_GE(result.movesUsed, 2);  // a cat on either side: one shot cannot free both
        }
        ASSERT_TRUE(b.count(game));
        EXPECT_EQ(result.moves, b.at(game).moves);
        EXPECT_EQ(result.won, b.at(game).won);
    }

    // The report: a row a level for each player, and the plot.
    std::ifstream table(first / "levels.md");
    const std::string text((std::istreambuf_iterator<char>(table)), {});
    for (const char* heading : {"## Player: greedy", "## Player: careful"})
        EXPECT_NE(text.find(heading), std::string::npos) << heading;
    EXPECT_NE(text.find("| 1 | 3 | 100 | 15 |"), std::string::npos) << text;
    EXPECT_NE(text.find("| 2 | 3 |"), std::string::npos) << text;
    EXPECT_NE(pngSize(first / "levels.png").first, 0);
}

TEST(Bot, DrawsTheLevelSheetOneScreenALevel) {
    TempDir work;
    ASSERT_EQ(runBot({"--jobs", "2", "--sheet", work / "sheet.png"}), 0);
    // Two screens of 480 x 800 at a third, side by side, each under its number.
    EXPECT_EQ(pngSize(work / "sheet.png"), std::make_pair(8 + 2 * (160 + 8), 8 + 267 + 22 + 8));
}

// Each aim's line against its flight: the kind (no wall, a wall without the
// prop, bouncing with it) and whether the line told the truth.
TEST(Bot, TheAimLineNamesTheCellTheFlightFills) {
    TempDir report;
    ASSERT_EQ(
        runBot({"--aim-truth", "150", "--jobs", "6", "--report", report.path()}, kAimBoards, "1-5"),
        0);
    std::ifstream lines(report / "aim-truth.tsv");
    std::string line;
    std::getline(lines, line);                         // the heading
    std::map<std::string, std::pair<int, int>> tally;  // kind: agreed, aims
    while (std::getline(lines, line)) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string s; std::getline(fields, s, '\t');) f.push_back(s);
        ASSERT_GE(f.size(), 9u) << line;
        tally[f[4]].first += f[8] == "1";
        tally[f[4]].second += 1;
    }
    for (const char* kind : {"nowall", "wall", "bounce"}) {
        SCOPED_TRACE(kind);
        const auto [agreed, aims] = tally[kind];
        EXPECT_GE(aims, 200);
        EXPECT_GE(agreed, 0.99 * aims);
        std::printf("aim truth, %s: %d of %d\n", kind, agreed, aims);
    }
}

}  // namespace
