#pragma once
// SDL events to game input: mouse and fingers become touches, Escape and the Android
// back key the back key. It only translates: everything goes to the game (and to a
// recorder listening there) through gb::InputEntry.
#include <map>

#include <SDL.h>

#include "engine/director/Director.h"
#include "engine/entry/InputEntry.h"

namespace gb {
namespace sdl {

class DesktopInput {
  public:
    // Window size in the units of mouse events, and the drawable size in pixels; they
    // differ on high-density screens.
    void setWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    // True when the event was game input.
    bool handle(const SDL_Event& event);
    // Lifts every finger and the mouse (focus lost).
    void cancelAll();

  private:
    void touch(TouchPhase phase, int id, float pixelX, float pixelY);
    int fingerId(SDL_FingerID finger, bool create);

    float m_toPixelsX = 1, m_toPixelsY = 1;
    // Until the window reports its size.
    int m_pixelWidth = static_cast<int>(Director::kDefaultDesignSize.width);
    int m_pixelHeight = static_cast<int>(Director::kDefaultDesignSize.height);
    bool m_mouseDown = false;
    std::map<SDL_FingerID, int> m_fingers;  // SDL finger -> touch id (the mouse is 0)
    Vec2 m_lastPoint;                       // where cancelled touches are said to end
};

}  // namespace sdl
}  // namespace gb
