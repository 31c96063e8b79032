#include "engine/entry/InputEntry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/director/Director.h"
#include "engine/input/BackKeyDispatcher.h"

namespace gb {
namespace {

std::vector<InputListener*>& listeners() {
    // Built on first use, so a listener may register even while other static objects are still
    // being constructed.
    static std::vector<InputListener*> all;
    return all;
}

// A listener may remove itself (or another) while it is told: walk a copy and skip
// whoever left meanwhile.
template <typename Tell>
void tellListeners(Tell tell) {
    const std::vector<InputListener*> snapshot = listeners();
    for (InputListener* listener : snapshot) {
        const auto& now = listeners();
        if (std::find(now.begin(), now.end(), listener) != now.end()) tell(listener);
    }
}

const struct {
    TouchPhase phase;
    const char* name;
} kPhaseNames[] = {{TouchPhase::Began, "down"},
                   {TouchPhase::Moved, "move"},
                   {TouchPhase::Ended, "up"},
                   {TouchPhase::Cancelled, "cancel"}};

// A drag may leave the screen and keeps its direction, but a point far beyond it
// (a broken host or script: 1e39, infinity, NaN) would overflow whatever the
// receivers compute from it. Points stay within the visible area widened by its
// own size on every side; NaN reads as 0.
float keptNear(float value, float size) {
    if (std::isnan(value)) return 0.0f;
    return std::clamp(value, -size, 2.0f * size);
}

}  // namespace

void InputEntry::touch(TouchPhase phase, int id, const Vec2& given) {
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Vec2 point(keptNear(given.x, visible.width), keptNear(given.y, visible.height));
    tellListeners([&](InputListener* listener) { listener->onTouch(phase, id, point); });
    director->getTouchDispatcher()->dispatch(phase, id, point + director->getVisibleOrigin());
}

void InputEntry::key(Key key, KeyPhase phase) {
    tellListeners([&](InputListener* listener) { listener->onKey(key, phase); });
    Director* director = Director::getInstance();
    if (key != Key::Back)
        director->getBackKeyDispatcher()->dispatchKey(key, phase);
    else if (phase == KeyPhase::Pressed)
        director->dispatchBackKey();
}

Vec2 InputEntry::framePixelToPoint(const Vec2& pixel) {
    const Director* director = Director::getInstance();
    // Takes off the origin that touch() adds back: with an origin of (0, 20), a design y of 120
    // becomes 100 here and 120 again on dispatch.
    return director->convertFrameToDesign(pixel) - director->getVisibleOrigin();
}

void InputEntry::addListener(InputListener* listener) {
    auto& all = listeners();
    // Null is ignored, and a listener added twice still hears each event once.
    if (listener && std::find(all.begin(), all.end(), listener) == all.end())
        all.push_back(listener);
}

void InputEntry::removeListener(InputListener* listener) {
    auto& all = listeners();
    all.erase(std::remove(all.begin(), all.end(), listener), all.end());
}

const char* InputEntry::touchPhaseName(TouchPhase phase) {
    for (const auto& entry : kPhaseNames)
        if (entry.phase == phase) return entry.name;
    return "cancel";
}

bool InputEntry::touchPhaseFromName(const std::string& name, TouchPhase& phase) {
    for (const auto& entry : kPhaseNames)
        if (name == entry.name) {
            phase = entry.phase;
            return true;
        }
    // An unknown name leaves phase as the caller set it.
    return false;
}

}  // namespace gb
