/*
 * Runs the bot program as a child process on a temporary folder holding the given configuration,
 * and turns its standard output into a growing list of games. start() launches the child and keeps
 * the read end of a pipe; poll() moves bytes into m_pending, cuts whole lines from it and adds the
 * parsed games to m_progress. Once the pipe is closed and no whole line is left, finish() judges
 * the exit status and stop() clears up. The three hooks share one run, so starting a proof ends
 * the one before.
 */
#include "BackgroundProof.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "GameResult.h"

namespace fs = std::filesystem;

namespace {

class ProofRun {
  public:
    ~ProofRun() { stop(); }

    bool start(const std::string& program, const std::string& configText, int number, int seeds,
               std::string& error) {
        stop();
        std::string pattern = (fs::temp_directory_path() / "gb-proof-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs the string's own writable buffer.
        if (!mkdtemp(&pattern[0])) {
            error = "no folder for the proof";
            return false;
        }
        m_folder = pattern;
        fs::create_directories(fs::path(m_folder) / "res");
        std::ofstream(fs::path(m_folder) / "res/config", std::ios::binary) << configText;
        int fds[2];
        if (pipe(fds) != 0) {
            error = "no pipe for the proof";
            return false;
        }
        // The argument strings are built before the fork, so the child allocates nothing between
        // fork and exec. Level 12 becomes the range "12-12".
        const std::string levels = std::to_string(number) + "-" + std::to_string(number);
        const std::string seedCount = std::to_string(seeds);
        // hardware_concurrency may return 0 when the count is unknown. Twelve cores give 6 jobs,
        // two cores still give 2.
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        // Half the cores leave the window its own; two at least.
        const std::string jobs = std::to_string(std::max(2u, cores / 2));
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            const int quiet = open("/dev/null", O_WRONLY);
            if (quiet >= 0) dup2(quiet, STDERR_FILENO);
            execl(program.c_str(), program.c_str(), "--levels", levels.c_str(), "--seeds",
                  seedCount.c_str(), "--jobs", jobs.c_str(), "--no-props", "--stream", "--assets",
                  m_folder.c_str(), static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and stdio buffers
            // copied from the parent, and the non-zero status makes finish() report an error.
            _exit(127);
        }
        // The parent must give up its write end, or the pipe would never report end of file after
        // the child exits.
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            error = "cannot start the bot";
            return false;
        }
        m_pid = pid;
        m_pipe = fds[0];
        m_progress = ProofProgress();
        m_progress.total = seeds;
        return true;
    }

    // Headless, one game a call, so the frames a proof takes do not depend on
    // the machine; in the window, whatever has come.
    ProofProgress poll(bool waitForOne) {
        if (waitForOne) {
            while (!takeLine() && m_pipe >= 0) readSome(true);
        } else {
            while (m_pipe >= 0 && readSome(false)) {
            }
            while (takeLine()) {
            }
        }
        // Waits for the last whole line to be taken, because finish() compares the count of games
        // with the total and its stop() discards m_pending.
        if (m_pipe < 0 && m_pid > 0 && m_pending.find('\n') == std::string::npos) finish();
        return m_progress;
    }

    // Can be called repeatedly, since each resource is reset once released. The child is reaped
    // before its folder is removed. m_progress stays, so poll() still returns the final result
    // afterwards.
    void stop() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        closePipe();
        m_pending.clear();
        if (!m_folder.empty()) {
            std::error_code ec;
            fs::remove_all(m_folder, ec);
            m_folder.clear();
        }
    }

  private:
    // False when nothing more could be read now (or the pipe has closed).
    bool readSome(bool wait) {
        pollfd p{m_pipe, POLLIN, 0};
        if (::poll(&p, 1, wait ? 60000 : 0) <= 0) {
            // A minute without output counts as the end of the stream; closing the pipe also ends
            // the waiting loop in poll().
            if (wait) closePipe();
            return false;
        }
        char buffer[4096];
        const ssize_t n = read(m_pipe, buffer, sizeof buffer);
        if (n <= 0) {
            closePipe();
            return false;
        }
        m_pending.append(buffer, static_cast<size_t>(n));
        return true;
    }

    void closePipe() {
        if (m_pipe >= 0) close(m_pipe);
        m_pipe = -1;
    }

    // One finished game from what has been read; false when no line is whole.
    bool takeLine() {
        const size_t end = m_pending.find('\n');
        if (end == std::string::npos) return false;
        const std::string line = m_pending.substr(0, end);
        m_pending.erase(0, end + 1);
        GameResult result;
        // A line that is not a result is dropped but still counts as taken, so the callers' loops
        // go on to the next one.
        if (!GameResult::fromLine(line, result)) return true;
        ProofGame game;
        game.played = result.played;
        game.won = result.won;
        game.movesUsed = result.movesUsed;
        game.stars = result.stars;
        m_progress.games.push_back(game);
        m_progress.done = static_cast<int>(m_progress.games.size());
        return true;
    }

    void finish() {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        m_progress.finished = true;
        // A clean exit with too few games is an error too: 7 results out of 20 give "the bot
        // stopped after 7 of 20 games".
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || m_progress.done < m_progress.total)
            m_progress.error = "the bot stopped after " + std::to_string(m_progress.done) + " of " +
                               std::to_string(m_progress.total) + " games";
        stop();
    }

    pid_t m_pid = -1;
    int m_pipe = -1;
    std::string m_folder;
    std::string m_pending;
    ProofProgress m_progress;
};

}  // namespace

ProofHooks backgroundProofHooks(const std::string& botProgram) {
    auto run = std::make_shared<ProofRun>();
    ProofHooks hooks;
    hooks.start = [run, botProgram](const std::string& config, int number, int seeds,
                                    std::string& error) {
        return run->start(botProgram, config, number, seeds, error);
    };
    hooks.poll = [run](bool waitForOne) { return run->poll(waitForOne); };
    hooks.cancel = [run] { run->stop(); };
    return hooks;
}
