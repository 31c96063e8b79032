#pragma once
// The desktop window: a resizable window showing the design width, the SDL renderer into
// it (a real graphics device with vsync, else software into the window's surface), input,
// focus changes as background and foreground, and a real-time loop of fixed 1/60 s game
// frames.
#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "backends/RendererChoice.h"
#include "backends/gles/GlesWindow.h"
#include "backends/sdl/DesktopInput.h"
#include "engine/entry/FixedStep.h"
#include "backends/sdl/SdlRenderer.h"
#include "backends/sdl/SessionRecorder.h"
#include "backends/sdl/WindowPlacement.h"

namespace gb {
namespace sdl {

struct DesktopSettings {
    int windowWidth = 0;  // 0: the design size in points, shrunk to fit the display
    int windowHeight = 0;
    bool softwareRenderer = false;  // also forced by GB_SOFTWARE_RENDERER=1
    // The window opens where it was last closed (size, position, fullscreen, from the
    // settings store) unless a size is given, and is remembered when it closes.
    bool rememberPlacement = false;
    std::string iconFile;  // a PNG for the window's icon; "" none
    // Gles: an OpenGL ES 2 context; Sdl: SDL's renderer even on a software GL; Software: our
    // rasteriser into the window's surface; Default: SDL's on a real device, else ours.
    RendererChoice renderer = RendererChoice::Default;
    std::string recordFile;    // "" : no recording
    int64_t seed = 0;          // written into the recording's header
    Json::Value recordHeader;  // further members of that header
    int64_t clockStart = 0;
    // Losing and regaining focus; the defaults pause and resume the director.
    std::function<void()> enterBackground;
    std::function<void()> enterForeground;
    // Asked once per loop turn: true ends the loop as closing the window does.
    std::function<bool()> quitRequested;
};

class DesktopLoop {
  public:
    DesktopLoop() = default;
    ~DesktopLoop();
    DesktopLoop(const DesktopLoop&) = delete;
    DesktopLoop& operator=(const DesktopLoop&) = delete;

    // Opens the window and hands its renderer to the director; false with a log line.
    bool open(const DesktopSettings& settings);
    // Plays until the window is closed; saves the recording. Exit status.
    int run();

    // The parts run() is made of, for tests and scripted windows.
    bool handleEvent(const SDL_Event& event);  // false when the window was closed
    void stepFrame();                          // one fixed game frame
    bool inBackground() const { return m_background; }
    // F11 and Alt+Enter; the window remembers its size from before.
    void toggleFullscreen();
    bool isFullscreen() const;
    // The window's size, position and fullscreen now (the size and position from
    // before fullscreen while it is fullscreen).
    WindowPlacement placement() const;
    void savePlacement() const;
    bool saveRecording() const;
    // Draws the running scene into the window and writes it as PNG.
    bool screenshot(const std::string& file);

    SessionRecorder* recorder() const { return m_recorder.get(); }
    DesktopInput& input() { return *m_input; }
    // The SDL renderer, or nullptr when the window draws with OpenGL ES 2 (glesWindow()).
    SdlRenderer* renderer() const { return m_renderer.get(); }
    gles::GlesWindow* glesWindow() const { return m_gles.get(); }
    SDL_Window* window() const { return m_window; }

  private:
    void syncSize();
    bool handleWindowKey(const SDL_Event& event);
    void noteWindowedPlacement();
    void setIcon();
    bool openRenderer(RendererChoice choice, WindowDrawing drawing);
    // Whichever renderer draws the window.
    BatchRenderer* windowRenderer() const;

    DesktopSettings m_settings;
    SDL_Window* m_window = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
    std::unique_ptr<gles::GlesWindow> m_gles;
    std::unique_ptr<SessionRecorder> m_recorder;
    std::unique_ptr<DesktopInput> m_input;
    FixedStep m_step;
    bool m_background = false;
    bool m_videoStarted = false;
    WindowPlacement m_windowed;  // the last size and position out of fullscreen
};

}  // namespace sdl
}  // namespace gb
