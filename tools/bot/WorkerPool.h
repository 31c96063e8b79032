#pragma once
// Plays many games at once, each in a child process of its own (the game's
// singletons make one game a process), at most `jobs` at a time. Each child
// gets a fresh settings folder, plays, writes its result line to a pipe and
// exits; a progress line on the terminal counts the games.
#include <functional>
#include <vector>

#include "GameDriver.h"
#include "GameResult.h"

class WorkerPool {
  public:
    explicit WorkerPool(int jobs) : m_jobs(jobs < 1 ? 1 : jobs) {}
    // The results in the order of `games`; a child that died gives a result
    // that was not played.
    // `played`, when given, hears each result as its game ends.
    std::vector<GameResult> run(const std::vector<GameOrder>& games,
                                const std::function<void(const GameResult&)>& played = nullptr);

  private:
    int m_jobs;
};
