/*
 * Checks that work posted to the queue runs once, on the thread marked as main, and in the right
 * drain. The queue is a single shared instance, so the fixture clears it around each test and
 * marks the test's own thread as main. One drain() stands for one frame.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "MainThreadQueue.h"

using gbhost::MainThreadQueue;

namespace {
struct QueueTest : ::testing::Test {
    MainThreadQueue& queue = MainThreadQueue::instance();
    void SetUp() override {
        queue.clear();
        queue.markMainThread();
    }
    void TearDown() override { queue.clear(); }
};
}  // namespace

TEST_F(QueueTest, TasksFromManyThreadsRunOnceEachOnTheDrainingThread) {
    const int kThreads = 8, kPerThread = 500;
    std::vector<int> runs(kThreads * kPerThread, 0);  // touched by the main thread only
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // The index is captured by value and unique to each task: thread 2 with i = 3 gets 2 *
            // 500 + 3 = 1003.
            for (int i = 0; i < kPerThread; ++i)
                queue.post([&, index = t * kPerThread + i] {
                    if (!queue.isMainThread()) ++offMain;
                    ++runs[index];
                });
        });
    // Drain while the producers are still posting, as the frame loop does.
    while (queue.tasksRun() < runs.size()) {
        queue.drain();
        std::this_thread::yield();
    }
    for (auto& thread : threads) thread.join();
    // A task left over or queued twice would run here and show up in the counts below.
    queue.drain();
    for (int count : runs) ASSERT_EQ(count, 1);
    EXPECT_EQ(offMain.load(), 0);
    EXPECT_EQ(queue.tasksRunOffMainThread(), 0u);
}

TEST_F(QueueTest, WorkPostedWhileDrainingAndDelayedWorkWaitForLaterFrames) {
    std::vector<std::string> order;
    queue.post([&] {
        order.push_back("first");
        queue.post([&] { order.push_back("posted during drain"); });
    });
    // A delay of 2 skips two drains, so this runs in the third, after the task posted during the
    // first.
    queue.postAfterFrames(2, [&] { order.push_back("delayed"); });

    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(order.back(), "posted during drain");
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(order.back(), "delayed");
    EXPECT_EQ(queue.pendingCount(), 0u);
}

// SetUp marked the test's thread as main, so a task drained on another thread adds one to the
// counter.
TEST_F(QueueTest, DrainingFromAnotherThreadIsCounted) {
    queue.post([] {});
    std::thread other([&] { queue.drain(); });
    other.join();
    EXPECT_EQ(queue.tasksRunOffMainThread(), 1u);
}
