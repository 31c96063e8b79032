#pragma once
// Sprite frames by name, filled from sprite-sheet lists (docs/formats/spritesheet.md).
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sprites/SpriteFrame.h"

namespace gb {

class SpriteFrameCache {
  public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // False and one log line naming the file when the list or its image cannot be used;
    // no frame is added then. Adding a list again replaces its frames.
    bool addSpriteFramesWithFile(const std::string& plist);
    void removeSpriteFramesFromFile(const std::string& plist);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

    // nullptr when unknown (callers log: they know why they asked).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    size_t frameCount() const { return m_frames.size(); }
    // For each texture, the frames of it that only this cache holds.
    void countIdleFrames(std::unordered_map<const Texture2D*, int>& counts) const;

  private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();

    std::unordered_map<std::string, SpriteFrame*> m_frames;  // each retained once
    std::unordered_map<std::string, std::vector<std::string>> m_framesByFile;
};

}  // namespace gb
