/*
 * Takes one SDL event at a time through handle() and passes what it means to InputEntry as a
 * touch, a key press or release, or the back key. Mouse and finger events go through touch(),
 * which turns pixels into points and remembers the last one. Keyboard, pad buttons and the left
 * stick are first mapped to a Key, then go through hold() and letGo(), which share m_held so that
 * several sources of one key act as one. handle() reports whether the event was used as input.
 * cancelAll() ends whatever is still down, and later lift events for those touches are then
 * ignored.
 */
#include "backends/sdl/DesktopInput.h"

#include <vector>

#include "engine/base/Log.h"

namespace gb {
namespace sdl {
namespace {

// How far a stick leans before it counts as a direction held, and how far back it
// must come before the direction is let go (so a stick resting near the line does
// not chatter).
constexpr int kStickPress = 16000;
// Between the two limits the stick keeps its state: at 12000 a direction already held stays held,
// but one not held is not pressed.
constexpr int kStickRelease = 8000;

// The editor's shortcuts with Ctrl held; the plain letters go on to the table below.
bool controlKey(const SDL_Keysym& sym, Key& key) {
    // False here sends the key on to the plain table, so a Ctrl combination not listed below, such
    // as Ctrl+P, still acts as its plain letter.
    if (!(sym.mod & KMOD_CTRL)) return false;
    switch (sym.sym) {
        case SDLK_z:
            key = (sym.mod & KMOD_SHIFT) ? Key::Redo : Key::Undo;
            return true;
        case SDLK_y:
            key = Key::Redo;
            return true;
        case SDLK_s:
            key = Key::Save;
            return true;
        default:
            return false;
    }
}

// Fills `key` only when it returns true; on false the caller must not read it. The Ctrl shortcuts
// are tried first so that they win over a plain key in the table.
bool keyboardKey(const SDL_Keysym& sym, Key& key) {
    if (controlKey(sym, key)) return true;
    switch (sym.sym) {
        case SDLK_LEFT:
        case SDLK_a:
            key = Key::Left;
            return true;
        case SDLK_RIGHT:
        case SDLK_d:
            key = Key::Right;
            return true;
        case SDLK_UP:
            key = Key::Up;
            return true;
        case SDLK_DOWN:
            key = Key::FocusDown;
            return true;
        case SDLK_SPACE:
            key = Key::Fire;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = Key::Confirm;
            return true;
        case SDLK_TAB:
            key = Key::Swap;
            return true;
        case SDLK_1:
        case SDLK_2:
        case SDLK_3:
        case SDLK_4:
            // Needs four consecutive enumerators from Key::Lantern1 on, as SDLK_1 to SDLK_4 are
            // consecutive: SDLK_3 gives Lantern1 + 2. Reordering the enum would change what the
            // digits do.
            key = static_cast<Key>(static_cast<int>(Key::Lantern1) + (sym.sym - SDLK_1));
            return true;
        case SDLK_5:
            key = Key::AnimalPower;
            return true;
        case SDLK_p:
            key = Key::Pause;
            return true;
        case SDLK_e:
            key = Key::Edit;
            return true;
        case SDLK_t:
            key = Key::Test;
            return true;
        case SDLK_b:
            key = Key::Prove;
            return true;
        case SDLK_c:
            key = Key::NextColour;
            return true;
        case SDLK_DELETE:
        case SDLK_BACKSPACE:
            key = Key::Erase;
            return true;
        case SDLK_PLUS:
        // SDL's key code ignores Shift, so on layouts where plus is Shift with the equals key it
        // arrives as SDLK_EQUALS.
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            key = Key::Raise;
            return true;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            key = Key::Lower;
            return true;
        default:
            return false;
    }
}

// As with keyboardKey(), `key` is set only on true. B is missing because handleControllerButton()
// takes it as the back key beforehand.
bool controllerKey(Uint8 button, Key& key) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            key = Key::Fire;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            key = Key::Swap;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            key = Key::AnimalPower;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            key = Key::FineLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            key = Key::FineRight;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            key = Key::Pause;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            key = Key::Left;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            key = Key::Right;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            key = Key::FocusUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            key = Key::FocusDown;
            return true;
        default:
            return false;
    }
}

// Sources of held keys: keyboard key codes below 1 << 32 (a key's code is the same in its
// down and up events, where a scancode may be unknown), a controller's buttons and stick
// directions above, by its instance id.
constexpr int kControllerShift = 32;
// The + 1 keeps the pad with instance 0 out of the keyboard's range: its button 0 becomes 1 << 32,
// not 0. Shifting a source right by 32 gives back instance + 1, which controllerRemoved() relies
// on.
int64_t controllerSource(SDL_JoystickID instance, int part) {
    return ((int64_t(instance) + 1) << kControllerShift) + part;
}
// Button numbers fit in a Uint8, so stick parts starting at 256 cannot meet them.
constexpr int kAxisPart = 0x100;

}  // namespace

// Closes the pads only; no key releases are sent from here. SDL's controller support must still be
// running.
DesktopInput::~DesktopInput() {
    for (auto& entry : m_controllers) SDL_GameControllerClose(entry.second);
}

void DesktopInput::hold(int64_t source, Key key) {
    // A stick sends an event for each small movement, so a direction already held comes here many
    // times and must not press again.
    if (m_held.count(source)) return;
    bool heldElsewhere = false;
    for (const auto& entry : m_held) heldElsewhere = heldElsewhere || entry.second == key;
    // Recorded even when another source already holds the key, so that letGo() can tell who is
    // last. With A and the left arrow both down, Left is pressed once and released only after both
    // are up.
    m_held[source] = key;
    if (!heldElsewhere) InputEntry::key(key, KeyPhase::Pressed);
}

// The key released is the one stored by hold(). An unknown source is ignored, which lets callers
// let go of things that may not be held.
void DesktopInput::letGo(int64_t source) {
    auto it = m_held.find(source);
    if (it == m_held.end()) return;
    const Key key = it->second;
    // Erased before the search below, or the source would find itself and the key would never be
    // released.
    m_held.erase(it);
    for (const auto& entry : m_held)
        if (entry.second == key) return;
    if (key != Key::Back) InputEntry::key(key, KeyPhase::Released);
}

bool DesktopInput::handleKeyboard(const SDL_KeyboardEvent& event, bool down) {
    const SDL_Keysym& sym = event.keysym;
    if (sym.sym == SDLK_ESCAPE || sym.sym == SDLK_AC_BACK || sym.scancode == SDL_SCANCODE_AC_BACK) {
        // A held Escape goes back once: repeats count as handled but send nothing. The key coming
        // up is reported as not handled.
        if (down && !event.repeat) InputEntry::backKey();
        return down;
    }
    Key key;
    if (!keyboardKey(sym, key)) return false;
    // Alt+Enter belongs to the window (fullscreen).
    if (key == Key::Confirm && (sym.mod & KMOD_ALT)) return false;
    // The game times a held key itself; the system's repeats would only press again.
    if (event.repeat) return true;
    // The unsigned cast keeps the code within 32 bits without a sign, so no keyboard source can
    // fall among the controllers' sources.
    if (down)
        hold(int64_t(uint32_t(sym.sym)), key);
    else
        letGo(int64_t(uint32_t(sym.sym)));
    return true;
}

bool DesktopInput::handleControllerButton(const SDL_ControllerButtonEvent& event, bool down) {
    if (event.button == SDL_CONTROLLER_BUTTON_B) {
        // Back acts on the press alone and never enters m_held, so the button coming up has
        // nothing to release but still counts as handled.
        if (down) InputEntry::backKey();
        return true;
    }
    Key key;
    if (!controllerKey(event.button, key)) return false;
    const int64_t source = controllerSource(event.which, event.button);
    if (down)
        hold(source, key);
    else
        letGo(source);
    return true;
}

bool DesktopInput::handleControllerAxis(const SDL_ControllerAxisEvent& event) {
    Key lower, upper;  // the key of the negative and of the positive lean
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        lower = Key::Left;
        upper = Key::Right;
    } else if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        lower = Key::FocusUp;  // SDL's y grows downwards
        upper = Key::FocusDown;
    } else {
        return false;
    }
    // Each axis gets two sources, one per direction: the x axis (0) has parts 0x100 and 0x101, the
    // y axis (1) 0x102 and 0x103.
    const int64_t negative = controllerSource(event.which, kAxisPart + event.axis * 2);
    const int64_t positive = negative + 1;
    const int value = event.value;
    if (value <= -kStickPress) {
        // The opposite direction goes first: a fast flick can cross from one side to the other in
        // a single event, and the game then hears the release before the new press.
        letGo(positive);
        hold(negative, lower);
    } else if (value >= kStickPress) {
        letGo(negative);
        hold(positive, upper);
    } else {
        // At 12000 only the negative side is let go, and the positive one waits until the value is
        // under 8000. At 0 both are.
        if (value > -kStickRelease) letGo(negative);
        if (value < kStickRelease) letGo(positive);
    }
    return true;
}

// SDL's added event carries a device index, while button, axis and removed events carry an
// instance id. The map is therefore keyed by the instance id read from the opened pad.
void DesktopInput::controllerAdded(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        gb::log("DesktopInput: cannot open game controller %d: %s", deviceIndex, SDL_GetError());
        return;
    }
    const SDL_JoystickID instance =
        SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (m_controllers.count(instance)) {
        // SDL counts the opens of a pad, so this close only undoes the second open and the stored
        // pointer stays good.
        SDL_GameControllerClose(
            controller);  // already open: SDL reports pads present at start twice
        return;
    }
    m_controllers[instance] = controller;
    gb::log("DesktopInput: game controller \"%s\" plugged in", SDL_GameControllerName(controller));
}

void DesktopInput::controllerRemoved(SDL_JoystickID instance) {
    // What it held is let go, as if its buttons came up.
    std::vector<int64_t> sources;
    // Sources are collected first because letGo() erases from m_held, which would break this
    // loop's iterator. Keyboard sources shift down to 0 and so match no pad.
    for (const auto& entry : m_held)
        if (entry.first >> kControllerShift == int64_t(instance) + 1)
            sources.push_back(entry.first);
    for (int64_t source : sources) letGo(source);
    auto it = m_controllers.find(instance);
    if (it == m_controllers.end()) return;
    SDL_GameControllerClose(it->second);
    m_controllers.erase(it);
    gb::log("DesktopInput: game controller unplugged");
}

void DesktopInput::setWindowSize(int windowWidth, int windowHeight, int pixelWidth,
                                 int pixelHeight) {
    // A size of zero or less is ignored and the last good scale stays, which also avoids dividing
    // by zero.
    if (windowWidth <= 0 || windowHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return;
    // Mouse positions are multiplied by this: an 800 wide window with 1600 pixels gives 2, so x =
    // 100 becomes pixel 200.
    m_toPixelsX = float(pixelWidth) / float(windowWidth);
    m_toPixelsY = float(pixelHeight) / float(windowHeight);
    m_pixelWidth = pixelWidth;
    m_pixelHeight = pixelHeight;
}

void DesktopInput::touch(TouchPhase phase, int id, float pixelX, float pixelY) {
    m_lastPoint = InputEntry::framePixelToPoint(Vec2(pixelX, pixelY));
    InputEntry::touch(phase, id, m_lastPoint);
}

// Gives the touch id of a finger, or -1 for an unknown one unless `create` is set. New fingers get
// the lowest free id from 1 up: with 1 and 2 down, lifting 1 makes the next finger 1 again.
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
            if (event.button.which == SDL_TOUCH_MOUSEID) return false;
            if (event.button.button == SDL_BUTTON_RIGHT && !m_secondaryDown) {
                m_secondaryDown = true;
                touch(TouchPhase::Began, kSecondaryButtonTouch, event.button.x * m_toPixelsX,
                      event.button.y * m_toPixelsY);
                return true;
            }
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            if (m_mouseDown) return false;
            m_mouseDown = true;
            touch(TouchPhase::Began, 0, event.button.x * m_toPixelsX, event.button.y * m_toPixelsY);
            return true;
        case SDL_MOUSEMOTION:
            // Movement with no button down is no touch. With both buttons down each of the two
            // touches moves.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !(m_mouseDown || m_secondaryDown))
                return false;
            if (m_secondaryDown)
                touch(TouchPhase::Moved, kSecondaryButtonTouch, event.motion.x * m_toPixelsX,
                      event.motion.y * m_toPixelsY);
            if (m_mouseDown)
                touch(TouchPhase::Moved, 0, event.motion.x * m_toPixelsX,
                      event.motion.y * m_toPixelsY);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return false;
            if (event.button.button == SDL_BUTTON_RIGHT && m_secondaryDown) {
                m_secondaryDown = false;
                touch(TouchPhase::Ended, kSecondaryButtonTouch, event.button.x * m_toPixelsX,
                      event.button.y * m_toPixelsY);
                return true;
            }
            // A release without a press known here, such as one after cancelAll(), is dropped, so
            // no touch ends twice.
            if (event.button.button != SDL_BUTTON_LEFT || !m_mouseDown) return false;
            m_mouseDown = false;
            touch(TouchPhase::Ended, 0, event.button.x * m_toPixelsX, event.button.y * m_toPixelsY);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            // Only a finger going down may get a new id; a move or lift of a finger not in the map
            // gives -1 and is dropped.
            const int id = fingerId(event.tfinger.fingerId, down);
            if (id < 0) return false;
            const TouchPhase phase = down                         ? TouchPhase::Began
                                     : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            // SDL gives finger positions as fractions of the window, so they are scaled by the
            // pixel size and not by the mouse factor: 0.5 of 1080 pixels is 540.
            touch(phase, id, event.tfinger.x * float(m_pixelWidth),
                  event.tfinger.y * float(m_pixelHeight));
            // The id is freed only after its Ended has been sent.
            if (event.type == SDL_FINGERUP) m_fingers.erase(event.tfinger.fingerId);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return handleKeyboard(event.key, event.type == SDL_KEYDOWN);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return handleControllerButton(event.cbutton, event.type == SDL_CONTROLLERBUTTONDOWN);
        case SDL_CONTROLLERAXISMOTION:
            return handleControllerAxis(event.caxis);
        case SDL_CONTROLLERDEVICEADDED:
            controllerAdded(event.cdevice.which);
            // The pad is opened or closed, but the event itself is not game input.
            return false;
        case SDL_CONTROLLERDEVICEREMOVED:
            controllerRemoved(event.cdevice.which);
            return false;
        default:
            return false;
    }
}

void DesktopInput::cancelAll() {
    // A copy of the sources, since letGo() changes m_held. A key still physically down stays
    // released, as its repeats are ignored, until it is pressed afresh.
    std::vector<int64_t> held;
    for (const auto& entry : m_held) held.push_back(entry.first);
    for (int64_t source : held) letGo(source);
    if (!m_mouseDown && !m_secondaryDown && m_fingers.empty()) return;
    // One cancel per finger, not the dispatcher's cancel-all, so that a recording
    // cancels the same ones.
    std::vector<int> ids;
    if (m_mouseDown) ids.push_back(0);
    if (m_secondaryDown) ids.push_back(kSecondaryButtonTouch);
    for (auto& entry : m_fingers) ids.push_back(entry.second);
    // Each touch is cancelled at the one shared last point, wherever its own finger was.
    for (int id : ids) InputEntry::touch(TouchPhase::Cancelled, id, m_lastPoint);
    m_mouseDown = false;
    m_secondaryDown = false;
    m_fingers.clear();
}

}  // namespace sdl
}  // namespace gb
