/*
 * Offers stateless helpers: a clock, a splitter, a frame animation builder and ready-made node
 * actions. The action helpers do nothing on a null node, and each call adds new actions without
 * stopping those already running. The repeating ones go on until the caller stops them.
 */
#include "common/kbUtil.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/SpriteFrameCache.h"

int64_t kbUtil::millisecondNow() {
    gb::TimeOfDay now = gb::Clock::now();
    return now.seconds * 1000 + now.microseconds / 1000;
}

int kbUtil::splitString(const std::string& text, const std::string& separators,
                        std::vector<std::string>& parts) {
    int added = 0;
    size_t start = 0;
    while (start < text.size()) {
        // Each character of the separators counts by itself. With ",;" the text "a,;b" gives "a"
        // and "b", as the empty run between them is skipped.
        size_t end = text.find_first_of(separators, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) {
            parts.push_back(text.substr(start, end - start));
            ++added;
        }
        start = end + 1;
    }
    return added;
}

gb::Animation* kbUtil::animationWithFrame(const char* prefix, int count, float delay) {
    auto* cache = gb::SpriteFrameCache::getInstance();
    std::vector<gb::SpriteFrame*> frames;
    for (int i = 0; i < count; ++i) {
        char name[256];
        std::snprintf(name, sizeof name, "%s%d.png", prefix ? prefix : "", i);
        // A missing frame shortens the animation and leaves no gap in it.
        if (gb::SpriteFrame* frame = cache->getSpriteFrameByName(name)) frames.push_back(frame);
    }
    return gb::Animation::createWithSpriteFrames(frames, delay);
}

void kbUtil::popAction(gb::Node* node, float scale, float t) {
    if (!node) return;
    // Two pulses and a rest, five times t per round.
    node->runAction(gb::RepeatForever::create(gb::Sequence::create(
        gb::ScaleTo::create(t, scale), gb::ScaleTo::create(t, 1.0f), gb::ScaleTo::create(t, scale),
        gb::ScaleTo::create(t, 1.0f), gb::DelayTime::create(t), nullptr)));
}

gb::Node* kbUtil::jellyAction(gb::Node* node, float t, float a, float b) {
    if (!node) return node;
    // Starts the width at one end of the swing; each round then goes to (a, b) and back to (b, a).
    node->setScaleX(a);
    node->runAction(gb::RepeatForever::create(
        gb::Sequence::create(gb::ScaleTo::create(t, a, b), gb::ScaleTo::create(t, b, a), nullptr)));
    return node;
}

void kbUtil::jellyXAction(gb::Node* node, float t, float s) {
    if (!node) return;
    node->runAction(gb::RepeatForever::create(gb::Sequence::create(
        gb::ScaleTo::create(t, s, 1.0f), gb::ScaleTo::create(t, 1.0f, 1.0f), nullptr)));
}

void kbUtil::scacleAndRotation(gb::Node* node, float delay) {
    if (!node) return;
    // The node grows from the scale the caller left it at, so a hidden, small node pops up after
    // the delay.
    node->runAction(gb::Sequence::create(gb::DelayTime::create(delay), gb::Show::create(),
                                         gb::ScaleTo::create(0.8f, 1.0f), nullptr));
    // Runs beside the growth and starts 0.4 s into it.
    std::vector<gb::FiniteTimeAction*> wobble{gb::DelayTime::create(delay),
                                              gb::DelayTime::create(0.4f)};
    // The turns add up to zero, so the node ends at the angle it began with, 1.2 s after the
    // delay.
    for (float degrees : {50.f, -50.f, -50.f, 50.f, 30.f, -30.f, 10.f, -10.f})
        wobble.push_back(gb::RotateBy::create(0.1f, degrees));
    node->runAction(gb::Sequence::create(wobble));
}

void kbUtil::rotateForever(gb::Node* node) {
    if (!node) return;
    // A full turn takes 8 s.
    node->runAction(gb::RepeatForever::create(gb::RotateBy::create(2.0f, 90.0f)));
}
