/*
 * Splits a job between the calling thread and sleeping helpers. run() publishes the job under the
 * mutex, wakes the helpers it needs, does part 0 itself and waits until m_running falls to zero.
 * The shared fields describe a single job, so calls to run() must not overlap.
 */
#include "engine/render/WorkerPool.h"

#include <algorithm>

namespace gb {

WorkerPool::WorkerPool(unsigned helpers) {
    m_threads.reserve(helpers);
    // All condition variables exist before the first thread starts, because helperLoop() indexes
    // m_start at once.
    for (unsigned i = 0; i < helpers; ++i)
        m_start.push_back(std::make_unique<std::condition_variable>());
    for (unsigned i = 0; i < helpers; ++i) m_threads.emplace_back([this, i] { helperLoop(i + 1); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    for (auto& start : m_start) start->notify_one();
    for (std::thread& t : m_threads) t.join();
}

void WorkerPool::run(unsigned parts, const std::function<void(unsigned)>& part) {
    if (parts == 0) return;
    // With 2 helpers and 4 parts, helped is 2 and m_parts is 3: parts 0 to 2 run, part 3 does not.
    const unsigned helped = std::min(parts - 1, helpers());
    if (helped > 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_part = &part;
        m_parts = helped + 1;
        m_running = helped;
        ++m_job;
    }
    for (unsigned i = 0; i < helped; ++i) m_start[i]->notify_one();
    part(0);
    if (helped == 0) return;
    std::unique_lock<std::mutex> lock(m_mutex);
    // Helpers call through a pointer to the caller's function, so returning earlier could leave it
    // dangling.
    m_done.wait(lock, [this] { return m_running == 0; });
    m_part = nullptr;
}

void WorkerPool::helperLoop(unsigned index) {
    uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // A job without a part for this helper passes it by; it counts only in m_job.
        m_start[index - 1]->wait(lock,
                                 [&] { return m_stop || (m_job != seen && index < m_parts); });
        if (m_stop) return;
        seen = m_job;
        const std::function<void(unsigned)>* part = m_part;
        lock.unlock();
        (*part)(index);
        lock.lock();
        if (--m_running == 0) m_done.notify_one();
    }
}

std::vector<std::thread::id> WorkerPool::threadIds() const {
    std::vector<std::thread::id> ids;
    for (const std::thread& t : m_threads) ids.push_back(t.get_id());
    return ids;
}

}  // namespace gb
