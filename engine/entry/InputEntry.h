#pragma once
// The one way input enters the game. The desktop window, the script player and the
// host's entry points (JNI) all call these functions; nothing else hands touches or
// keys to the dispatchers. Listeners (the session recorder) hear every call in the
// form a script states it, so what they write down replays the same.
#include <string>

#include "engine/base/Types.h"
#include "engine/input/Keys.h"
#include "engine/input/TouchDispatcher.h"

namespace gb {

class InputListener {
  public:
    virtual ~InputListener() = default;
    // `point` exactly as given to InputEntry::touch.
    virtual void onTouch(TouchPhase phase, int id, const Vec2& point) {}
    virtual void onKey(Key key, KeyPhase phase) {}
};

class InputEntry {
  public:
    // One finger event. `point` is in design points from the bottom left of the
    // visible area, y up (as scripts give it); the visible origin is added here.
    // A point far off the screen is brought within one screen of it first, and
    // listeners hear the point as it was brought in.
    static void touch(TouchPhase phase, int id, const Vec2& point);
    // A key went down or up (engine/input/Keys.h). The back key acts when pressed and
    // goes to every layer that enabled it; any other key to the topmost that takes it.
    static void key(Key key, KeyPhase phase);
    static void backKey() { key(Key::Back, KeyPhase::Pressed); }

    // A position in frame pixels (origin top left, y down, as windows and phone
    // surfaces report it) as the point touch() takes.
    static Vec2 framePixelToPoint(const Vec2& pixel);

    // Not owned; a listener removes itself before it goes away.
    static void addListener(InputListener* listener);
    static void removeListener(InputListener* listener);

    // The names scripts and recordings give the phases: "down", "move", "up", "cancel".
    static const char* touchPhaseName(TouchPhase phase);
    static bool touchPhaseFromName(const std::string& name, TouchPhase& phase);
};

}  // namespace gb
