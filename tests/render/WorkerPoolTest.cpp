// The software rasteriser fills frames in bands on threads it keeps from frame to frame.
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/WorkerPool.h"

namespace {

// Reads the file word by word until the key "Threads:" and returns the number after it, or -1 when
// that key is not found.
int threadsOfProcess() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "Threads:") {
            int n = 0;
            status >> n;
            return n;
        }
        // Drops the rest of the line, so the next word read is the key of the following line and
        // not a value.
        std::getline(status, key);
    }
    return -1;
}

TEST(WorkerPool, EveryJobRunsOnTheSameThreadsAndEveryPartOnce) {
    gb::WorkerPool pool(3);
    const std::vector<std::thread::id> helpers = pool.threadIds();
    ASSERT_EQ(helpers.size(), 3u);
    const int threads = threadsOfProcess();
    for (int job = 0; job < 200; ++job) {
        // Cycles through 1, 2, 3 and 4 parts, so jobs that leave some helpers idle alternate with
        // jobs that need the caller and all three helpers.
        const unsigned parts = 1 + job % 4;
        std::mutex m;
        std::vector<int> ran(parts, 0);
        std::vector<std::thread::id> by(parts);
        pool.run(parts, [&](unsigned part) {
            // Parts write to different elements, but the lock keeps the count sound even if one
            // part were run twice, which is what the test looks for.
            std::lock_guard<std::mutex> lock(m);
            ++ran[part];
            by[part] = std::this_thread::get_id();
        });
        for (unsigned p = 0; p < parts; ++p) {
            ASSERT_EQ(ran[p], 1) << "job " << job << " part " << p;
            // The calling thread takes part 0 and helper p - 1 takes part p: with 4 parts, helpers
            // 0 to 2 run parts 1 to 3.
            EXPECT_EQ(by[p], p == 0 ? std::this_thread::get_id() : helpers[p - 1]);
        }
    }
    EXPECT_EQ(pool.threadIds(), helpers);
    EXPECT_EQ(threadsOfProcess(), threads);
}

TEST(WorkerPool, SoftwareRendererKeepsItsBandThreadsBetweenFrames) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "one core: no bands";
    // Counted before the renderer exists, so the later difference is the number of threads it
    // keeps.
    const int before = threadsOfProcess();
    gb::SoftwareRenderer renderer;
    auto frame = [&] {
        renderer.beginFrame(200, 200, gb::Color4F(0, 0, 0, 1));
        gb::QuadVertex q[4];
        q[0].position = gb::Vec2(0, 0);
        q[1].position = gb::Vec2(200, 0);
        q[2].position = gb::Vec2(200, 200);
        q[3].position = gb::Vec2(0, 200);
        for (int i = 0; i < 100; ++i) renderer.drawQuad(nullptr, q, gb::BlendMode::Normal);
        renderer.endFrame();
    };
    frame();
    const std::vector<std::thread::id> ids = renderer.workerThreadIds();
    ASSERT_FALSE(ids.empty()) << "a frame of 200 triangles is filled in bands";
    // Between frames the helpers are still there, not started again for the next one.
    EXPECT_EQ(threadsOfProcess(), before + int(ids.size()));
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(renderer.workerThreadIds(), ids);
    EXPECT_EQ(threadsOfProcess(), before + int(ids.size()));
}

}  // namespace
