#pragma once
// Frame animation: a list of sprite frames shown for `delayPerUnit` seconds each, played
// `loops` times by the Animate action on a Sprite.
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/sprites/SpriteFrame.h"

namespace gb {

class Sprite;

class Animation : public Ref {
  public:
    // Autoreleased; null frames are skipped. loops 0 counts as 1.
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit = 0, unsigned int loops = 1);
    bool init() { return true; }
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame);
    // A frame of the sprite-frame cache; logs and skips an unknown name.
    void addSpriteFrameWithName(const std::string& name);
    // The whole image as a frame; logs and skips an unusable file.
    void addSpriteFrameWithFileName(const std::string& file);
    const std::vector<SpriteFrame*>& getFrames() const { return m_frames; }

    void setDelayPerUnit(float delay) { m_delay = delay < 0 ? 0 : delay; }
    float getDelayPerUnit() const { return m_delay; }
    void setLoops(unsigned int loops) { m_loops = loops == 0 ? 1 : loops; }
    unsigned int getLoops() const { return m_loops; }
    // Put back the sprite's own frame when the animation ends.
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    // One pass over the frames, loops not counted.
    float getDuration() const { return m_delay * float(m_frames.size()); }

  private:
    std::vector<SpriteFrame*> m_frames;  // retained
    float m_delay = 0;
    unsigned int m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

class Animate : public ActionInterval {
  public:
    // Autoreleased; nullptr for a null animation.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animation* getAnimation() const { return m_animation; }

  private:
    Animation* m_animation = nullptr;        // retained
    SpriteFrame* m_originalFrame = nullptr;  // retained while running
    int m_shown = -1;
};

}  // namespace gb
