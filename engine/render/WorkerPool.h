#pragma once
// A few threads kept for the whole life of their owner, which split one job into parts:
// filling a frame in bands every frame costs no thread start.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace gb {

class WorkerPool {
  public:
    // `helpers` threads besides the caller's.
    explicit WorkerPool(unsigned helpers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs part(0) .. part(parts - 1) and returns when all are done: part 0 on the calling
    // thread, part i on helper i. Parts beyond helpers() + 1 are not run.
    void run(unsigned parts, const std::function<void(unsigned)>& part);

    unsigned helpers() const { return unsigned(m_threads.size()); }
    std::vector<std::thread::id> threadIds() const;

  private:
    void helperLoop(unsigned index);

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    // One per helper: a job of few parts wakes only the helpers it has parts for.
    std::vector<std::unique_ptr<std::condition_variable>> m_start;
    std::condition_variable m_done;
    const std::function<void(unsigned)>* m_part = nullptr;
    unsigned m_parts = 0;
    unsigned m_running = 0;  // helpers still busy with the current job's parts
    uint64_t m_job = 0;      // jobs handed out so far
    bool m_stop = false;
};

}  // namespace gb
