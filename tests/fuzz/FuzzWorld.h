#pragma once
// What every fuzz target runs in, made once per process: a temporary folder for
// the files a target writes (an asset root searched as the game searches it, and
// the settings store's data folder), the image codecs, and a running scene on a
// 480x800 frame stepped at 1/60 s. Log lines are taken, not printed, so a run of
// millions of inputs stays quiet.
#include <cstddef>
#include <cstdint>
#include <string>

namespace gb {
class Scene;
}

class FuzzWorld {
  public:
    static FuzzWorld& get();

    // Writes `size` bytes to the asset file `name` (under the asset root) and
    // returns its path.
    std::string writeAsset(const std::string& name, const uint8_t* data, size_t size) const;
    const std::string& dataFolder() const { return m_data; }
    gb::Scene* scene() const;
    // Steps the director `count` frames.
    void frames(int count) const;
    // Drops what a target left behind: the scene's children, cached sprite
    // frames, fonts and textures, and the taken log lines.
    void tidy() const;

  private:
    FuzzWorld();
    ~FuzzWorld();
    std::string m_root;
    std::string m_assets;
    std::string m_data;
};

// The bytes as text (they may hold any byte, zeros included).
inline std::string fuzzText(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}
