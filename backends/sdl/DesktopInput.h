#pragma once
// SDL events to game input: mouse and fingers become touches, Escape and the Android
// back key the back key, the keyboard's and game controllers' buttons the game's keys
// (engine/input/Keys.h). It only translates: everything goes to the game (and to a
// recorder listening there) through gb::InputEntry.
#include <cstdint>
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
    // Lifts every finger and the mouse, and lets go of every held key (focus lost).
    void cancelAll();
    // Game controllers plugged in; one opens as it arrives and closes as it leaves.
    int controllersOpen() const { return static_cast<int>(m_controllers.size()); }
    ~DesktopInput();

  private:
    bool handleKeyboard(const SDL_KeyboardEvent& event, bool down);
    bool handleControllerButton(const SDL_ControllerButtonEvent& event, bool down);
    bool handleControllerAxis(const SDL_ControllerAxisEvent& event);
    void controllerAdded(int deviceIndex);
    void controllerRemoved(SDL_JoystickID instance);
    // A key held by one source (a keyboard key, a pad's button or stick direction): the
    // game hears it pressed when the first source holds it and released when the last
    // lets go, so a key and a pad held together do not press twice.
    void hold(int64_t source, Key key);
    void letGo(int64_t source);

    void touch(TouchPhase phase, int id, float pixelX, float pixelY);
    int fingerId(SDL_FingerID finger, bool create);

    float m_toPixelsX = 1, m_toPixelsY = 1;
    // Until the window reports its size.
    int m_pixelWidth = static_cast<int>(Director::kDefaultDesignSize.width);
    int m_pixelHeight = static_cast<int>(Director::kDefaultDesignSize.height);
    bool m_mouseDown = false;
    bool m_secondaryDown = false;           // the right button, as kSecondaryButtonTouch
    std::map<SDL_FingerID, int> m_fingers;  // SDL finger -> touch id (the mouse is 0)
    Vec2 m_lastPoint;                       // where cancelled touches are said to end
    std::map<int64_t, Key> m_held;          // source -> the key it holds
    std::map<SDL_JoystickID, SDL_GameController*> m_controllers;
};

}  // namespace sdl
}  // namespace gb
