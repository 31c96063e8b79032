/*
 * Plays the games in child processes, a limited number at a time, and gathers their results in the
 * parent. Each child plays one game in its own data directory, writes the result and its aim
 * trials as lines down a pipe, and exits. The parent fills the free places, polls the pipes, and
 * on a pipe's end reaps the child, parses its text and removes its directory.
 */
#include "WorkerPool.h"

#include "ChildProcess.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

namespace {

struct Running {
    size_t game;
    int pipe;
    std::string output;
    std::string dataDirectory;
};

// mkdtemp writes the chosen name over the X's in place; on failure the result is an empty string.
std::string freshDataDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gb-bot-XXXXXX").string();
    return mkdtemp(&pattern[0]) ? pattern : std::string();
}

class Progress {
  public:
    explicit Progress(size_t total)
        : m_total(total), m_tty(isatty(STDERR_FILENO)), m_start(std::chrono::steady_clock::now()) {}
    void show(size_t done, size_t won, const GameResult& last) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
        // A terminal gets one line redrawn; a log gets a line every tenth of the way.
        if (!m_tty && done != m_total && done * 10 / m_total == (done - 1) * 10 / m_total) return;
        std::fprintf(stderr, "%s%zu/%zu games, %zu won, %.0f s; last: level %d seed %ld %s%s",
                     m_tty ? "\r\033[K" : "", done, m_total, won, seconds, last.level, last.seed,
                     last.won ? "won" : "lost", m_tty ? "" : "\n");
        if (m_tty && done == m_total) std::fputc('\n', stderr);
        std::fflush(stderr);
    }

  private:
    size_t m_total;
    bool m_tty;
    std::chrono::steady_clock::time_point m_start;
};

}  // namespace

std::vector<GameResult> WorkerPool::run(const std::vector<GameOrder>& games,
                                        const std::function<void(const GameResult&)>& played) {
    std::vector<GameResult> results(games.size());
    std::map<pid_t, Running> running;
    size_t next = 0, done = 0, won = 0;
    Progress progress(games.size());
    // Text still buffered at the fork would be copied into each child and could come out twice.
    std::fflush(nullptr);
    while (done < games.size()) {
        while (next < games.size() && static_cast<int>(running.size()) < m_jobs) {
            int fds[2];
            if (pipe(fds) != 0) break;
            GameOrder order = games[next];
            order.dataDirectory = freshDataDirectory();
            const pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                const GameResult result = playGame(order);
                std::string text = result.toLine() + "\n";
                for (const std::string& line : result.aimTrials) text += line + "\n";
                writeAll(fds[1], text);
                close(fds[1]);
                // The game's objects go with the process; nothing needs tearing down.
                _exit(0);
            }
            // The parent must drop its writing end, or the pipe would never report its end. Doing
            // so before the next fork also keeps later children from inheriting it.
            close(fds[1]);
            if (pid < 0) {
                close(fds[0]);
                std::filesystem::remove_all(order.dataDirectory);
                break;
            }
            running[pid] = Running{next, fds[0], std::string(), order.dataDirectory};
            ++next;
        }
        // Read whatever the children have written; a child's pipe closes when it exits.
        std::vector<pollfd> fds;
        for (const auto& [pid, r] : running) fds.push_back(pollfd{r.pipe, POLLIN, 0});
        // Nothing runs and nothing could be started, so waiting would be endless; games not played
        // keep a default result.
        if (fds.empty()) break;
        poll(fds.data(), fds.size(), 1000);
        for (const pollfd& p : fds) {
            if (!(p.revents & (POLLIN | POLLHUP))) continue;
            for (auto& [pid, r] : running) {
                if (r.pipe != p.fd) continue;
                char buffer[4096];
                const ssize_t n = read(r.pipe, buffer, sizeof buffer);
                if (n > 0) r.output.append(buffer, static_cast<size_t>(n));
                // More may follow, so the child stays listed until a read brings nothing.
                if (n > 0) break;
                close(r.pipe);
                int status = 0;
                waitpid(pid, &status, 0);
                GameResult result;
                std::istringstream lines(r.output);
                std::string line;
                std::getline(lines, line);
                // A child that died before writing a full result still gets an entry that names
                // its level, seed and player.
                if (!GameResult::fromLine(line, result)) {
                    result.level = games[r.game].level;
                    result.seed = games[r.game].seed;
                    result.player = playerName(games[r.game].player);
                }
                while (std::getline(lines, line))
                    if (!line.empty()) result.aimTrials.push_back(line);
                std::filesystem::remove_all(r.dataDirectory);
                // Results keep the order of the games asked for, while the callback hears of them
                // as they finish.
                results[r.game] = result;
                ++done;
                won += result.won ? 1 : 0;
                progress.show(done, won, result);
                if (played) played(result);
                // This ends the life of r and pid, so the loop over the map must be left at once.
                running.erase(pid);
                break;
            }
        }
    }
    return results;
}
