/*
 * Collects the output files as jobs and then writes them on several threads. The calls for images,
 * sheets and texts only queue a closure with copies of their arguments; run does the work and
 * returns the number of failures. The closures keep a pointer to the generator, so it must stay in
 * place until run returns. Jobs finish in no fixed order, so none may depend on another's output.
 */
#include "Generator.h"

#include "SheetWriter.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace assetgen {

Generator::Generator(std::string root) : root_(std::move(root)) {}

std::string Generator::prepare(const std::string& relative) const {
    std::filesystem::path p = std::filesystem::path(root_) / relative;
    std::filesystem::create_directories(p.parent_path());
    return p.string();
}

void Generator::image(const std::string& relative, int width, int height, Painter paint) {
    job(relative, [this, relative, width, height, paint]() {
        SurfacePtr s = render(width, height, paint);
        const std::string path = prepare(relative);
        const bool jpeg = relative.size() > 4 && relative.substr(relative.size() - 4) == ".jpg";
        return jpeg ? writeJpeg(s.get(), path) : writePng(s.get(), path);
    });
}

void Generator::sheet(const std::string& plistRelative, std::vector<ImageDef> frames,
                      const std::string& looseDir) {
    job(plistRelative, [this, plistRelative, frames, looseDir]() {
        return writeSheet(*this, plistRelative, frames, looseDir);
    });
}

void Generator::text(const std::string& relative, std::string content) {
    job(relative, [this, relative, content]() {
        std::ofstream out(prepare(relative), std::ios::binary);
        out << content;
        return static_cast<bool>(out);
    });
}

void Generator::job(std::string description, std::function<bool()> work) {
    jobs_.emplace_back(std::move(description), std::move(work));
}

int Generator::run(unsigned threads) {
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    auto worker = [&]() {
        // The atomic increment gives each index to a single thread; a thread leaves once its index
        // reaches the end of the list.
        for (size_t i = next++; i < jobs_.size(); i = next++) {
            if (!jobs_[i].second()) {
                std::lock_guard<std::mutex> lock(printMutex_);
                std::fprintf(stderr, "assetgen: failed to write %s\n", jobs_[i].first.c_str());
                ++failures;
            }
        }
    };
    loadImageEncoders();
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: 4 means three extra threads, 0 or 1 none.
    for (unsigned t = 1; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    return failures;
}

}  // namespace assetgen
