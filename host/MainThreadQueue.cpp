/*
 * Collects tasks from any thread under one mutex and runs the due ones in drain, outside the lock.
 * Entries hold a countdown that each drain lowers, so a delay is measured in drains and not in
 * time. The counters and the main thread's id share the same mutex.
 */
#include "MainThreadQueue.h"

#include <utility>

namespace gbhost {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(Task task) {
    postAfterFrames(0, std::move(task));
}

void MainThreadQueue::postAfterFrames(int frames, Task task) {
    // Calling an empty std::function throws, so it is dropped here and not met in drain.
    if (!task) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.push_back(Entry{frames < 0 ? 0 : frames, std::move(task)});
}

size_t MainThreadQueue::drain() {
    std::vector<Task> due;
    bool onMain;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Entry> waiting;
        for (auto& entry : m_entries) {
            // With a delay of 2, two drains lower the count to 1 and 0 and the third runs the
            // task.
            if (entry.framesLeft <= 0) {
                due.push_back(std::move(entry.task));
            } else {
                --entry.framesLeft;
                waiting.push_back(std::move(entry));
            }
        }
        m_entries.swap(waiting);
        // Until a main thread is marked, every thread passes for it.
        onMain = !m_hasMainThread || m_mainThread == std::this_thread::get_id();
        m_tasksRun += due.size();
        if (!onMain) m_tasksRunOffMain += due.size();
    }
    // Run outside the lock: a task may post further work.
    for (auto& task : due) task();
    return due.size();
}

void MainThreadQueue::markMainThread() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mainThread = std::this_thread::get_id();
    m_hasMainThread = true;
}

bool MainThreadQueue::isMainThread() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_hasMainThread || m_mainThread == std::this_thread::get_id();
}

size_t MainThreadQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.size();
}

uint64_t MainThreadQueue::tasksRun() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasksRun;
}

uint64_t MainThreadQueue::tasksRunOffMainThread() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasksRunOffMain;
}

// The main thread's mark survives.
void MainThreadQueue::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
    m_tasksRun = 0;
    m_tasksRunOffMain = 0;
}

}  // namespace gbhost
