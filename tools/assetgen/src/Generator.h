#pragma once
// Collects every file of the asset tree as a job and runs the jobs on a few threads.
// Jobs write disjoint files, so their order never changes a byte of the output.
#include "Canvas.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace assetgen {

struct ImageDef {
    std::string name;
    int width;
    int height;
    Painter paint;
};

class Generator {
  public:
    explicit Generator(std::string root);

    const std::string& root() const { return root_; }
    // Absolute path of a file of the tree; creates its directory.
    std::string prepare(const std::string& relative) const;

    void image(const std::string& relative, int width, int height, Painter paint);
    // A sprite sheet (.plist and .png next to it). With looseDir set, every frame is also
    // written as its own file there, so a name works both as a frame and as a file.
    void sheet(const std::string& plistRelative, std::vector<ImageDef> frames,
               const std::string& looseDir = "");
    void text(const std::string& relative, std::string content);
    void job(std::string description, std::function<bool()> work);

    // Runs every job; returns the number that failed (each failure is printed).
    int run(unsigned threads);

  private:
    std::string root_;
    std::vector<std::pair<std::string, std::function<bool()>>> jobs_;
    std::mutex printMutex_;
};

}  // namespace assetgen
