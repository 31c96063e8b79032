#pragma once
// Work handed to the main thread. The host's native callbacks may arrive on any
// thread; only the main thread may touch the profile, the sound switches and the
// scene graph, so each callback posts a task here and the main loop drains the
// queue once per frame.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace gbhost {

class MainThreadQueue {
  public:
    using Task = std::function<void()>;

    static MainThreadQueue& instance();

    // Any thread. A task posted with a delay runs on the drain that comes
    // `frames` frames after the next one.
    void post(Task task);
    void postAfterFrames(int frames, Task task);

    // Main thread, once per frame: runs every task that is due, in posting
    // order. Tasks posted while draining wait for the next frame, so a task that
    // posts again cannot starve the frame. Returns the number of tasks run.
    size_t drain();

    // The thread that drives the frames; set by the first surface creation.
    void markMainThread();
    bool isMainThread() const;

    size_t pendingCount() const;
    // Tasks that ran on a thread other than the marked main thread; always 0
    // unless someone drains from the wrong thread.
    uint64_t tasksRun() const;
    uint64_t tasksRunOffMainThread() const;

    void clear();  // drops pending tasks and counters (tests, teardown)

  private:
    struct Entry {
        int framesLeft;
        Task task;
    };
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
    std::thread::id m_mainThread;
    bool m_hasMainThread = false;
    uint64_t m_tasksRun = 0;
    uint64_t m_tasksRunOffMain = 0;
};

}  // namespace gbhost
