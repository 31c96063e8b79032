// Plays levels headless with the bot's players and reports how they played,
// or draws the level sheet.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "AimTruthReport.h"
#include "BotOptions.h"
#include "GameDriver.h"
#include "LevelSheet.h"
#include "Options.h"
#include "Report.h"
#include "WorkerPool.h"

namespace {

// User plus system CPU time, as the kernel adds it up over the child processes that have ended and
// been waited for. A child still running adds nothing yet, and the sum runs over the whole life of
// this process, so callers take a reading before and after a run and use the difference.
double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Plays one game a level only for the picture it leaves: each order names a PNG file, and the same
// path goes into `screens` with its level for drawLevelSheet. The results of the pool are dropped.
int drawSheet(const BotOptions& options, const std::vector<std::string>& roots) {
    // The process id in the name keeps two bots running at the same time out of each other's
    // pictures.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gb-bot-sheet-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::vector<GameOrder> games;
    std::vector<std::pair<int, std::string>> screens;
    for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
        GameOrder order;
        order.level = level;
        order.assetRoots = roots;
        order.screenshot = (folder / ("level" + std::to_string(level) + ".png")).string();
        games.push_back(order);
        screens.emplace_back(level, order.screenshot);
    }
    WorkerPool(options.jobs).run(games);
    std::string error;
    const bool drawn = drawLevelSheet(screens, options.sheetFile, error);
    // Must follow drawLevelSheet, which is given paths into this folder, and comes before the
    // check of `drawn` so that a failed sheet leaves no pictures behind either.
    std::filesystem::remove_all(folder);
    if (!drawn) {
        std::fprintf(stderr, "glimmerbounce-bot: %s\n", error.c_str());
        return 1;
    }
    std::printf("level sheet: %s\n", options.sheetFile.c_str());
    return 0;
}

// The boards: the start of play, then after 4 and 8 of the careful player's shots.
int measureAimTruth(const BotOptions& options, const std::vector<std::string>& roots) {
    std::vector<GameOrder> games;
    for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
        GameOrder order;
        order.level = level;
        order.props = false;
        order.assetRoots = roots;
        order.aimsPerBoard = options.aimsPerBoard;
        order.aimTurns = {0, 4, 8};
        games.push_back(order);
    }
    const double cpuBefore = childrenCpuSeconds();
    std::vector<std::string> lines;
    // The pool returns results in the order of `games`, so the lines run level by level whichever
    // child ended first.
    for (const GameResult& r : WorkerPool(options.jobs).run(games))
        lines.insert(lines.end(), r.aimTrials.begin(), r.aimTrials.end());
    const AimTruth truth = tallyAims(lines);
    std::printf("%s\n%zu aims, %.1f s CPU\n", aimTruthTable(truth).c_str(), truth.trials.size(),
                childrenCpuSeconds() - cpuBefore);
    std::string error;
    // The table is already printed by now, so a report that cannot be written costs only the files
    // and the exit code.
    if (!options.reportFolder.empty() && !writeAimTruth(options.reportFolder, truth, error)) {
        std::fprintf(stderr, "glimmerbounce-bot: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

// One mode a run: a sheet file goes before the aim measurement, and that before ordinary play.
// Exits with 2 for bad options, 1 when an output could not be written and 0 otherwise; lost games
// do not change the code.
int main(int argc, char** argv) {
    BotOptions options;
    std::string error;
    if (!parseBotOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "glimmerbounce-bot: %s\n%s", error.c_str(), botUsage());
        return 2;
    }
    if (options.help) {
        std::fputs(botUsage(), stdout);
        return 0;
    }
    std::vector<std::string> roots = options.assetRoots;
    // The assets folder beside the executable goes last in the list, after the roots given as
    // options.
    roots.push_back(executableDirectory(argv[0]) + "/assets");
    if (!options.sheetFile.empty()) return drawSheet(options, roots);
    if (options.aimsPerBoard > 0) return measureAimTruth(options, roots);

    int status = 0;
    for (const std::string& name : options.players) {
        PlayerKind kind = PlayerKind::Careful;
        playerFromName(name, kind);
        std::vector<GameOrder> games;
        // Seeds run inside levels: levels 1 to 2 with 3 seeds give 1/1, 1/2, 1/3, 2/1, 2/2, 2/3,
        // and the results keep that order.
        for (int level = options.firstLevel; level <= options.lastLevel; ++level)
            for (int seed = 1; seed <= options.seeds; ++seed) {
                GameOrder order;
                order.level = level;
                order.seed = seed;
                order.player = kind;
                order.props = options.props;
                order.assetRoots = roots;
                games.push_back(order);
            }
        const auto start = std::chrono::steady_clock::now();
        // Read anew for each player, since the children's total still holds the games of the
        // players before.
        const double cpuBefore = childrenCpuSeconds();
        // Stays empty without the stream option, which the pool takes as no listener. With it,
        // lines come out in the order games end, and each is flushed so that a reader on a pipe
        // gets it at once.
        std::function<void(const GameResult&)> stream;
        if (options.stream)
            stream = [](const GameResult& r) {
                std::printf("%s\n", r.toLine().c_str());
                std::fflush(stdout);
            };
        const std::vector<GameResult> results = WorkerPool(options.jobs).run(games, stream);
        // Streamed results are already out, so the summary, the report and the closing list are
        // passed over.
        if (options.stream) continue;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        int won = 0;
        for (const GameResult& r : results) won += r.won ? 1 : 0;
        std::printf("%s: %zu games, %d won, %.1f s, %.1f s CPU (%.2f s a game)\n", name.c_str(),
                    results.size(), won, wall, childrenCpuSeconds() - cpuBefore,
                    (childrenCpuSeconds() - cpuBefore) / static_cast<double>(results.size()));
        // A failed write is remembered in `status`, and the remaining players still play.
        if (!options.reportFolder.empty() &&
            !writeReport(options.reportFolder, name, results, error)) {
            std::fprintf(stderr, "glimmerbounce-bot: %s\n", error.c_str());
            status = 1;
        }
        if (options.reportFolder.empty())
            for (const GameResult& r : results) std::printf("%s\n", r.toLine().c_str());
    }
    return status;
}
