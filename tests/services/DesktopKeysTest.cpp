// The keyboard's and game controllers' buttons become the game's keys in the window's
// input translation, once each however many sources hold one, and let go when the
// window loses focus or the controller is unplugged. The window's own keys (F11,
// Alt+Enter) toggle fullscreen and never reach the game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "backends/sdl/DesktopInput.h"
#include "backends/sdl/DesktopLoop.h"
#include "engine/director/Director.h"
#include "engine/entry/InputEntry.h"
#include "engine/scene/Scene.h"

namespace {

struct HeardKeys : gb::InputListener {
    HeardKeys() { gb::InputEntry::addListener(this); }
    ~HeardKeys() override { gb::InputEntry::removeListener(this); }
    void onKey(gb::Key key, gb::KeyPhase phase) override {
        heard.push_back(std::string(gb::keyName(key)) +
                        (phase == gb::KeyPhase::Pressed ? "+" : "-"));
    }
    std::vector<std::string> heard;
};

SDL_Event keyboard(SDL_Keycode sym, bool down, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event pad(SDL_JoystickID which, Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = which;
    e.cbutton.button = button;
    return e;
}

SDL_Event stick(SDL_JoystickID which, Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = which;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

class DesktopKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        gb::Director* director = gb::Director::getInstance();
        director->end();
        director->resume();
        director->setFrameSize(480, 800);
        director->runWithScene(gb::Scene::create());
        director->mainLoop(0);
    }
    void TearDown() override { gb::Director::getInstance()->end(); }
    gb::sdl::DesktopInput input;
    HeardKeys keys;
};

TEST_F(DesktopKeys, KeyboardAndControllerButtonsBecomeTheGamesKeys) {
    const struct {
        SDL_Event event;
        const char* heard;  // "" : not game input
    } cases[] = {
        {keyboard(SDLK_LEFT, true), "left+"},
        {keyboard(SDLK_a, true), ""},  // held already
        {keyboard(SDLK_LEFT, false), ""},
        {keyboard(SDLK_a, false), "left-"},
        {keyboard(SDLK_d, true), "right+"},
        {keyboard(SDLK_d, true, 0, true), ""},
        {keyboard(SDLK_UP, true), "up+"},
        {keyboard(SDLK_DOWN, true), "focus-down+"},
        {keyboard(SDLK_SPACE, true), "fire+"},
        {keyboard(SDLK_RETURN, true), "confirm+"},
        {keyboard(SDLK_RETURN, true, KMOD_LALT), ""},
        {keyboard(SDLK_TAB, true), "swap+"},
        {keyboard(SDLK_1, true), "lantern-1+"},
        {keyboard(SDLK_4, true), "lantern-4+"},
        {keyboard(SDLK_5, true), "animal-power+"},
        {keyboard(SDLK_p, true), "pause+"},
        {keyboard(SDLK_q, true), ""},
        {pad(3, SDL_CONTROLLER_BUTTON_A, true), ""},  // Space holds fire already
        {keyboard(SDLK_SPACE, false), ""},
        {pad(3, SDL_CONTROLLER_BUTTON_A, false), "fire-"},
        {pad(3, SDL_CONTROLLER_BUTTON_X, true), ""},  // Tab holds swap
        {pad(3, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true), "fine-left+"},
        {pad(3, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true), "fine-right+"},
        {pad(3, SDL_CONTROLLER_BUTTON_DPAD_UP, true), "focus-up+"},
        {pad(3, SDL_CONTROLLER_BUTTON_START, true), ""},  // P holds pause
        {pad(3, SDL_CONTROLLER_BUTTON_Y, true), ""},      // 5 holds the animal's power
        {stick(3, SDL_CONTROLLER_AXIS_LEFTX, -20000), "left+"},
        {stick(3, SDL_CONTROLLER_AXIS_LEFTX, -12000), ""},  // still leaning: still held
        {stick(3, SDL_CONTROLLER_AXIS_LEFTX, -4000), "left-"},
        {stick(3, SDL_CONTROLLER_AXIS_LEFTX, 25000), ""},  // d holds right
        {stick(3, SDL_CONTROLLER_AXIS_LEFTY, 30000), ""},  // Down holds focus-down
        {stick(3, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000), ""},
    };
    for (const auto& c : cases) {
        keys.heard.clear();
        input.handle(c.event);
        const std::vector<std::string> expected =
            *c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{};
        EXPECT_EQ(keys.heard, expected) << "event " << (&c - cases);
    }
    // The stick leaning left presses left, as nothing else holds it now.
    keys.heard.clear();
    input.handle(stick(3, SDL_CONTROLLER_AXIS_LEFTX, -30000));
    input.handle(stick(3, SDL_CONTROLLER_AXIS_LEFTX, -9000));  // within the hysteresis
    input.handle(stick(3, SDL_CONTROLLER_AXIS_LEFTX, -3000));
    EXPECT_EQ(keys.heard, (std::vector<std::string>{"left+", "left-"}));
}

TEST_F(DesktopKeys, UnpluggingOrLosingFocusLetsGoOfWhatWasHeld) {
    input.handle(pad(7, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true));
    input.handle(pad(8, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true));  // a second pad
    input.handle(pad(7, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true));
    input.handle(keyboard(SDLK_TAB, true));
    keys.heard.clear();
    SDL_Event gone{};
    gone.type = SDL_CONTROLLERDEVICEREMOVED;
    gone.cdevice.which = 7;
    input.handle(gone);
    // The second pad still holds right.
    EXPECT_EQ(keys.heard, std::vector<std::string>{"fine-left-"});
    keys.heard.clear();
    input.cancelAll();
    EXPECT_EQ(keys.heard, (std::vector<std::string>{"swap-", "right-"}));
    // An added device that is not a game controller (or none at all) opens nothing.
    SDL_Event added{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    added.cdevice.which = 42;
    input.handle(added);
    EXPECT_EQ(input.controllersOpen(), 0);
}

TEST_F(DesktopKeys, F11AndAltEnterToggleFullscreenAndKeepTheWindowedSize) {
    gb::sdl::DesktopSettings settings;
    settings.windowWidth = 360;
    settings.windowHeight = 600;
    settings.softwareRenderer = true;
    settings.enterBackground = [] {};
    settings.enterForeground = [] {};
    gb::sdl::DesktopLoop loop;
    ASSERT_TRUE(loop.open(settings));
    HeardKeys heard;
    loop.handleEvent(keyboard(SDLK_F11, true));
    EXPECT_TRUE(loop.isFullscreen());
    EXPECT_TRUE(loop.placement().fullscreen);
    EXPECT_EQ(loop.placement().width, 360);  // the size it returns to
    loop.handleEvent(keyboard(SDLK_RETURN, true, KMOD_RALT));
    EXPECT_FALSE(loop.isFullscreen());
    int w = 0, h = 0;
    SDL_GetWindowSize(loop.window(), &w, &h);
    EXPECT_EQ(w, 360);
    EXPECT_EQ(h, 600);
    EXPECT_TRUE(heard.heard.empty());
}

}  // namespace

namespace {

// Every event SDL has queued, handed to the window's input.
void pumpInto(gb::sdl::DesktopInput& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) input.handle(event);
}

TEST_F(DesktopKeys, AControllerPluggedInPlaysAndUnpluggedLetsGo) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    pumpInto(input);
    // A virtual controller, as SDL offers for tests: plugged in while the game runs.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    pumpInto(input);
    EXPECT_EQ(input.controllersOpen(), 1);
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(stick, nullptr);
    keys.heard.clear();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    SDL_JoystickUpdate();
    pumpInto(input);
    EXPECT_EQ(keys.heard, (std::vector<std::string>{"fire+", "swap+"}));
    keys.heard.clear();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    SDL_JoystickUpdate();
    pumpInto(input);
    EXPECT_EQ(keys.heard, std::vector<std::string>{"fire-"});
    // Unplugged with X still down: swap is let go, and the controller closes.
    keys.heard.clear();
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    pumpInto(input);
    EXPECT_EQ(keys.heard, std::vector<std::string>{"swap-"});
    EXPECT_EQ(input.controllersOpen(), 0);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
