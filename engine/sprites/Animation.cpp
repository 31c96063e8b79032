/*
 * Collects sprite frames into a shared list and plays that list on a sprite by turning action
 * progress into a frame index. The animation owns one reference per listed frame, and each action
 * retains the animation it plays. Starting an action remembers the sprite's current frame,
 * update() swaps frames in as t advances, and stop() may put the remembered one back.
 */
#include "engine/sprites/Animation.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace gb {

Animation* Animation::create() {
    return createAutoreleased<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned int loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame* frame : m_frames) frame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // One reference per entry, so a frame listed twice is retained twice and the destructor's loop
    // balances it.
    frame->retain();
    m_frames.push_back(frame);
}

void Animation::addSpriteFrameWithName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) gb::log("Animation: no sprite frame named \"%s\"", name.c_str());
    addSpriteFrame(frame);
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) gb::log("Animation: frame image \"%s\" unusable", file.c_str());
    addSpriteFrame(SpriteFrame::createWithTexture(texture));
}

Animate* Animate::create(Animation* animation) {
    return createAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    animation->retain();
    m_animation = animation;
    // The length is fixed here: 4 frames of 0.1 s with 2 loops give 0.8 s. Frames, delay and loops
    // are read live in update(), so finish the animation before creating the action.
    return initWithDuration(animation->getDuration() * float(animation->getLoops()));
}

Animate::~Animate() {
    if (m_originalFrame) m_originalFrame->release();
    if (m_animation) m_animation->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No index equals -1, so the first update after a start sets a frame.
    m_shown = -1;
    if (m_originalFrame) m_originalFrame->release();
    m_originalFrame = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(target)) {
        m_originalFrame = sprite->getSpriteFrame();
        if (m_originalFrame) m_originalFrame->retain();
    }
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const auto& frames = m_animation->getFrames();
    if (!sprite || frames.empty()) return;
    const long total = long(frames.size()) * long(m_animation->getLoops());
    // The last unit is the default, so t = 1 or a zero delay shows the final frame.
    long unit = total - 1;
    // Time comes from t, not from this action's own clock: inside a sequence, spawn or
    // ease the parent drives update() and this action is never stepped itself. The slack
    // lets a frame boundary reached by whole 1/60 s steps switch on that very step.
    const float delay = m_animation->getDelayPerUnit();
    if (t < 1.f && delay > 0) {
        const double time = double(t) * double(getDuration());
        // With 4 frames of 0.1 s and 2 loops, t = 0.7 is 0.56 s, hence unit 5 and index 1 in the
        // second pass.
        unit = std::min(total - 1, long(std::floor((time + kTimeEpsilon) / delay)));
    }
    const int index = int(unit % long(frames.size()));
    if (index != m_shown) {
        sprite->setSpriteFrame(frames[size_t(index)]);
        m_shown = index;
    }
}

void Animate::stop() {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) {
        if (m_animation->getRestoreOriginalFrame() && m_originalFrame)
            sprite->setSpriteFrame(m_originalFrame);
    }
    if (m_originalFrame) m_originalFrame->release();
    m_originalFrame = nullptr;
    ActionInterval::stop();
}

}  // namespace gb
