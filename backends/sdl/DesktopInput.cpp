/*
 * Turns SDL mouse, finger and key events into touches and back-key presses on InputEntry. handle()
 * picks the phase, the touch id and a position in drawable pixels, using the sizes from
 * setWindowSize(); touch() converts that position to a design point and sends it on. m_mouseDown
 * and m_fingers record what is currently held, which decides whether a later move or release
 * counts and what cancelAll() has to end.
 */
#include "backends/sdl/DesktopInput.h"

#include <vector>

namespace gb {
namespace sdl {

// A size of zero or less keeps the previous scale and avoids a division by zero. A window 400
// units wide with 800 pixels gives a factor of 2, so a mouse x of 150 becomes pixel 300.
void DesktopInput::setWindowSize(int windowWidth, int windowHeight, int pixelWidth,
                                 int pixelHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return;
    m_toPixelsX = float(pixelWidth) / float(windowWidth);
    m_toPixelsY = float(pixelHeight) / float(windowHeight);
    m_pixelWidth = pixelWidth;
    m_pixelHeight = pixelHeight;
}

void DesktopInput::touch(TouchPhase phase, int id, float pixelX, float pixelY) {
    // Kept because cancelAll() has no event to take a position from.
    m_lastPoint = InputEntry::framePixelToPoint(Vec2(pixelX, pixelY));
    InputEntry::touch(phase, id, m_lastPoint);
}

// Gives each finger the lowest free id from 1 up: if 1 and 2 are held and 1 lifts, the next finger
// gets 1 again. Only a finger going down may create an entry; for others an unknown finger yields
// -1, so moves and lifts that arrive after cancelAll() are ignored.
int DesktopInput::fingerId(SDL_FingerID finger, bool create) {
    auto it = m_fingers.find(finger);
    if (it != m_fingers.end()) return it->second;
    if (!create) return -1;
    auto taken = [this](int id) {
        for (auto& entry : m_fingers)
            if (entry.second == id) return true;
        return false;
    };
    int id = 1;
    while (taken(id)) ++id;
    m_fingers[finger] = id;
    return id;
}

bool DesktopInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Touch screens also produce emulated mouse events; the finger events count.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            if (m_mouseDown) return false;
            m_mouseDown = true;
            touch(TouchPhase::Began, 0, event.button.x * m_toPixelsX, event.button.y * m_toPixelsY);
            return true;
        case SDL_MOUSEMOTION:
            // Motion without the button held is hovering, which a touch screen does not have.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) return false;
            touch(TouchPhase::Moved, 0, event.motion.x * m_toPixelsX, event.motion.y * m_toPixelsY);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !m_mouseDown)
                return false;
            m_mouseDown = false;
            touch(TouchPhase::Ended, 0, event.button.x * m_toPixelsX, event.button.y * m_toPixelsY);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            const int id = fingerId(event.tfinger.fingerId, down);
            if (id < 0) return false;
            const TouchPhase phase = down                         ? TouchPhase::Began
                                     : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            // SDL gives finger positions as fractions of the window, so they scale by the full
            // pixel size and not by the mouse factors: 0.5 on a width of 800 is pixel 400.
            touch(phase, id, event.tfinger.x * float(m_pixelWidth),
                  event.tfinger.y * float(m_pixelHeight));
            // The id is released only after the Ended touch has gone out under it.
            if (event.type == SDL_FINGERUP) m_fingers.erase(event.tfinger.fingerId);
            return true;
        }
        case SDL_KEYDOWN:
            // Holding the key down must count as one press, not a stream of them.
            if (event.key.repeat) return false;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK ||
                event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                InputEntry::backKey();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void DesktopInput::cancelAll() {
    if (!m_mouseDown && m_fingers.empty()) return;
    // One cancel per finger, not the dispatcher's cancel-all, so that a recording
    // cancels the same ones.
    std::vector<int> ids;
    if (m_mouseDown) ids.push_back(0);
    for (auto& entry : m_fingers) ids.push_back(entry.second);
    for (int id : ids) InputEntry::touch(TouchPhase::Cancelled, id, m_lastPoint);
    // Forgetting what was held makes handle() ignore the real release when it comes, so a
    // cancelled touch does not get an Ended as well.
    m_mouseDown = false;
    m_fingers.clear();
}

}  // namespace sdl
}  // namespace gb
