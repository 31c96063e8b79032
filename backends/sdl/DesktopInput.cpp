#include "backends/sdl/DesktopInput.h"

#include "engine/base/Director.h"
#include "engine/input/TouchDispatcher.h"

namespace gb {
namespace sdl {

void DesktopInput::setWindowSize(int windowWidth, int windowHeight, int pixelWidth,
                                 int pixelHeight) {
    if (windowWidth <= 0 || windowHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return;
    m_toPixelsX = float(pixelWidth) / float(windowWidth);
    m_toPixelsY = float(pixelHeight) / float(windowHeight);
    m_pixelWidth = pixelWidth;
    m_pixelHeight = pixelHeight;
}

void DesktopInput::touch(InputPhase phase, int id, float pixelX, float pixelY) {
    Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    // Kept as a script states it (from the visible bottom left) and turned back exactly
    // the way the headless runner does, so both hand the game bit-identical points.
    const Vec2 scripted = director->convertFrameToDesign(Vec2(pixelX, pixelY)) - origin;
    m_lastPoint = scripted;
    if (m_recorder) m_recorder->touch(phase, id, scripted);
    static const TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                         TouchPhase::Cancelled};
    director->getTouchDispatcher()->dispatch(kPhases[int(phase)], id, scripted + origin);
}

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
            touch(InputPhase::Began, 0, event.button.x * m_toPixelsX, event.button.y * m_toPixelsY);
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !m_mouseDown) return false;
            touch(InputPhase::Moved, 0, event.motion.x * m_toPixelsX, event.motion.y * m_toPixelsY);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !m_mouseDown)
                return false;
            m_mouseDown = false;
            touch(InputPhase::Ended, 0, event.button.x * m_toPixelsX, event.button.y * m_toPixelsY);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            const int id = fingerId(event.tfinger.fingerId, down);
            if (id < 0) return false;
            const InputPhase phase = down                         ? InputPhase::Began
                                     : event.type == SDL_FINGERUP ? InputPhase::Ended
                                                                  : InputPhase::Moved;
            touch(phase, id, event.tfinger.x * float(m_pixelWidth),
                  event.tfinger.y * float(m_pixelHeight));
            if (event.type == SDL_FINGERUP) m_fingers.erase(event.tfinger.fingerId);
            return true;
        }
        case SDL_KEYDOWN:
            if (event.key.repeat) return false;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK ||
                event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                if (m_recorder) m_recorder->back();
                Director::getInstance()->dispatchBackKey();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void DesktopInput::cancelAll() {
    if (!m_mouseDown && m_fingers.empty()) return;
    // The dispatcher's cancel reaches every finger; each one is recorded so a replay
    // cancels the same ones.
    Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    TouchDispatcher* dispatcher = director->getTouchDispatcher();
    std::vector<int> ids;
    if (m_mouseDown) ids.push_back(0);
    for (auto& entry : m_fingers) ids.push_back(entry.second);
    for (int id : ids) {
        if (m_recorder) m_recorder->touch(InputPhase::Cancelled, id, m_lastPoint);
        dispatcher->dispatch(TouchPhase::Cancelled, id, m_lastPoint + origin);
    }
    m_mouseDown = false;
    m_fingers.clear();
}

}  // namespace sdl
}  // namespace gb
