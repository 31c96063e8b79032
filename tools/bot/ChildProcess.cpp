/*
 * Runs a function in a forked copy of the process and brings its text back through a pipe, so that
 * what it changes in memory stays in the copy.
 */
#include "ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

void writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

std::string textFromChild(const std::function<std::string()>& work) {
    int fds[2];
    if (pipe(fds) != 0) return std::string();
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        writeAll(fds[1], work());
        close(fds[1]);
        // The copy's objects go with it; nothing needs tearing down.
        _exit(0);
    }
    // While the parent held this end open, its read would never see the end of the text.
    close(fds[1]);
    std::string text;
    if (pid > 0) {
        char buffer[4096];
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(n));
        // Waiting comes after reading, as a child with a full pipe could not exit.
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text.clear();
    }
    close(fds[0]);
    return text;
}
