/*
 * Builds one window and whichever renderer fits it, then turns SDL events and elapsed time into
 * input, size changes and fixed game steps. open() has to succeed first, because event handling,
 * size syncing and screenshots use the renderer and input it creates without checking for them.
 * run() then alternates between draining events through handleEvent() and stepping frames, and on
 * the way out stores the placement and the recording. The background flag links the two halves:
 * handleEvent() sets it, and run() stops stepping while it is set. m_windowed holds the geometry
 * to return to from fullscreen.
 */
#include "backends/sdl/DesktopLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "backends/DrawingContext.h"
#include "engine/base/Log.h"
#include "engine/render/ImageCodec.h"
#include "engine/director/Director.h"
#include "engine/entry/FixedFrame.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"

#include <SDL_image.h>

namespace gb {
namespace sdl {
namespace {

// The design size in points unless the display is smaller; the aspect stays the design's.
void chooseWindowSize(int& width, int& height) {
    // Width and height are both overwritten. With a 640x960 design and 700 usable rows, the height
    // becomes 640 and the width 640 * 640 / 960 = 426. Multiplying before dividing keeps the
    // integer ratio from collapsing to zero, and the check against 200 keeps a shrunk height above
    // 140.
    const Size design = Director::getInstance()->getDesignResolutionSize();
    width = static_cast<int>(design.width);
    height = static_cast<int>(design.height);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 200 && usable.h - 60 < height) {
        const int designHeight = height;
        height = usable.h - 60;
        width = height * width / designHeight;
    }
}

// Only the exact value "1" counts; an unset variable or any other text leaves the choice to the
// settings.
bool forcedSoftware() {
    const char* v = std::getenv("GB_SOFTWARE_RENDERER");
    return v && std::strcmp(v, "1") == 0;
}

}  // namespace

DesktopLoop::~DesktopLoop() {
    if (m_renderer || m_gles) {
        // The director is cleared only if it still points at this window's renderer, so one
        // installed since then stays in place.
        if (Director::getInstance()->getRenderer() == windowRenderer())
            Director::getInstance()->setRenderer(nullptr);
    }
    // The installed callback holds a raw pointer to the GlesWindow, so it goes before that object
    // does.
    if (m_gles) DrawingContext::setRecreate(nullptr);
    // Both renderers draw into the window, so they are released before it is destroyed.
    m_renderer.reset();
    m_gles.reset();
    if (m_window) SDL_DestroyWindow(m_window);
}

bool DesktopLoop::open(const DesktopSettings& settings) {
    // Kept as a copy whose two focus callbacks are always filled, so handleEvent() can call them
    // unchecked. quitRequested may stay empty and is tested in run().
    m_settings = settings;
    if (!m_settings.enterBackground)
        m_settings.enterBackground = [] { Director::getInstance()->pause(); };
    if (!m_settings.enterForeground)
        m_settings.enterForeground = [] { Director::getInstance()->resume(); };
    // A software request, from the settings or the environment, overrides settings.renderer, even
    // Gles.
    const RendererChoice choice = settings.softwareRenderer || forcedSoftware()
                                      ? RendererChoice::Software
                                      : settings.renderer;
    // Asked before SDL's video starts here: the display is probed from a child process.
    WindowDrawing drawing = WindowDrawing::Accelerated;
    // An explicit Sdl choice keeps Accelerated without probing; for Gles the value goes unused, as
    // openRenderer() ignores it there.
    if (choice == RendererChoice::Software)
        drawing = WindowDrawing::SoftwareSurface;
    else if (choice == RendererChoice::Default)
        drawing = probeWindowDrawing();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        gb::log("DesktopLoop: SDL video: %s", SDL_GetError());
        return false;
    }
    m_videoStarted = true;
    // Game controllers are optional: without them the keyboard and mouse still play.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        gb::log("DesktopLoop: no game controllers: %s", SDL_GetError());
    const Size design = Director::getInstance()->getDesignResolutionSize();
    const int minWidth = static_cast<int>(design.width) / 4;
    const int minHeight = static_cast<int>(design.height) / 4;
    WindowPlacement place;
    place.width = settings.windowWidth;
    place.height = settings.windowHeight;
    // A size counts only when both sides are positive: 800x0 is treated as no size, and the stored
    // placement replaces both numbers.
    if ((place.width <= 0 || place.height <= 0) && settings.rememberPlacement) {
        place = WindowPlacement::load(SettingsStore::instance());
        place.fitTo(usableDisplayBounds(), minWidth, minHeight);
    }
    // Reached with no size when nothing usable was given or stored. Only width and height change
    // here, so a loaded position or fullscreen flag survives.
    if (place.width <= 0 || place.height <= 0) chooseWindowSize(place.width, place.height);
    // After the video starts, which resets them.
    if (choice == RendererChoice::Gles) gles::GlesWindow::prepareAttributes();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // SDL needs this flag at creation for a GL context to be made on the window later.
    if (choice == RendererChoice::Gles) flags |= SDL_WINDOW_OPENGL;
    if (place.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int x = place.hasPosition ? place.x : int(SDL_WINDOWPOS_CENTERED);
    const int y = place.hasPosition ? place.y : int(SDL_WINDOWPOS_CENTERED);
    m_window = SDL_CreateWindow("Glimmerbounce", x, y, place.width, place.height, flags);
    if (!m_window) {
        gb::log("DesktopLoop: cannot open a window: %s", SDL_GetError());
        return false;
    }
    // Seeds the geometry to return to, so a window that opens fullscreen already has a size for
    // its first switch back.
    m_windowed = place;
    m_windowed.fullscreen = false;
    SDL_SetWindowMinimumSize(m_window, minWidth, minHeight);
    setIcon();
    // On failure the window stays in m_window, and the destructor destroys it.
    if (!openRenderer(choice, drawing)) {
        gb::log("DesktopLoop: no renderer for the window");
        return false;
    }
    if (!settings.recordFile.empty())
        m_recorder = std::make_unique<SessionRecorder>(settings.seed, settings.clockStart,
                                                       settings.recordHeader);
    m_input = std::make_unique<DesktopInput>();
    // Recorder and input are created by now because syncSize() reports to both; this first call
    // gives the recording its starting frame size.
    Director::getInstance()->setRenderer(windowRenderer());
    syncSize();
    return true;
}

void DesktopLoop::setIcon() {
    if (m_settings.iconFile.empty()) return;
    SDL_Surface* icon = IMG_Load(m_settings.iconFile.c_str());
    if (!icon) {
        gb::log("DesktopLoop: no window icon \"%s\": %s", m_settings.iconFile.c_str(),
                IMG_GetError());
        return;
    }
    // SDL copies the icon's pixels, so the surface can be freed at once.
    SDL_SetWindowIcon(m_window, icon);
    SDL_FreeSurface(icon);
}

bool DesktopLoop::isFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test covers both kinds of
    // fullscreen.
    return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void DesktopLoop::toggleFullscreen() {
    if (!m_window) return;
    const bool toFullscreen = !isFullscreen();
    // Must come before the switch: once the window is fullscreen, noteWindowedPlacement() returns
    // without storing anything.
    if (toFullscreen) noteWindowedPlacement();
    if (SDL_SetWindowFullscreen(m_window, toFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        gb::log("DesktopLoop: cannot switch fullscreen: %s", SDL_GetError());
        return;
    }
    if (!toFullscreen && m_windowed.width > 0) {
        SDL_SetWindowSize(m_window, m_windowed.width, m_windowed.height);
        if (m_windowed.hasPosition) SDL_SetWindowPosition(m_window, m_windowed.x, m_windowed.y);
    }
    syncSize();
    windowRenderer()->redrawNextFrame();
}

void DesktopLoop::noteWindowedPlacement() {
    // Size and move events also arrive while fullscreen; without this check the display's size
    // would replace the windowed one.
    if (!m_window || isFullscreen()) return;
    SDL_GetWindowSize(m_window, &m_windowed.width, &m_windowed.height);
    SDL_GetWindowPosition(m_window, &m_windowed.x, &m_windowed.y);
    m_windowed.hasPosition = true;
}

WindowPlacement DesktopLoop::placement() const {
    WindowPlacement now = m_windowed;
    if (m_window && !isFullscreen()) {
        SDL_GetWindowSize(m_window, &now.width, &now.height);
        SDL_GetWindowPosition(m_window, &now.x, &now.y);
        now.hasPosition = true;
    }
    now.fullscreen = isFullscreen();
    return now;
}

void DesktopLoop::savePlacement() const {
    if (m_window && m_settings.rememberPlacement) placement().save(SettingsStore::instance());
}

bool DesktopLoop::handleWindowKey(const SDL_Event& event) {
    // Auto-repeat is ignored, so holding F11 toggles once rather than flickering between modes.
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keysym& sym = event.key.keysym;
    const bool altEnter =
        (sym.sym == SDLK_RETURN || sym.sym == SDLK_KP_ENTER) && (sym.mod & KMOD_ALT);
    if (sym.sym != SDLK_F11 && !altEnter) return false;
    toggleFullscreen();
    return true;
}

bool DesktopLoop::openRenderer(RendererChoice choice, WindowDrawing drawing) {
    if (choice != RendererChoice::Gles) {
        m_renderer = SdlRenderer::createForWindow(m_window, drawing, choice == RendererChoice::Sdl);
        return m_renderer != nullptr;
    }
    m_gles = gles::GlesWindow::open(m_window);
    if (!m_gles) return false;
    gles::GlesWindow* gles = m_gles.get();
    // Captures the bare pointer, not the owner, so the destructor has to withdraw this callback
    // before it frees m_gles.
    DrawingContext::setRecreate([gles] { return gles->recreateContext(); });
    return true;
}

BatchRenderer* DesktopLoop::windowRenderer() const {
    // A successful open() sets exactly one of the two; before that the result is null.
    if (m_gles) return m_gles->renderer();
    return m_renderer.get();
}

void DesktopLoop::syncSize() {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    // Window units and output pixels can differ on high-DPI displays: a 640x960 window may have
    // 1280x1920 pixels. The director and the recorder get the pixels, the input gets both. If the
    // output size can't be read, the earlier sizes stay.
    SDL_GetWindowSize(m_window, &ww, &wh);
    if (m_gles ? !m_gles->outputSize(pw, ph) : !m_renderer->outputSize(pw, ph)) return;
    Director::getInstance()->setFrameSize(float(pw), float(ph));
    m_input->setWindowSize(ww, wh, pw, ph);
    if (m_recorder) m_recorder->frameSize(pw, ph);
}

bool DesktopLoop::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return false;
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                syncSize();
                noteWindowedPlacement();
                [[fallthrough]];
            case SDL_WINDOWEVENT_EXPOSED:
                windowRenderer()->redrawNextFrame();  // the window's picture was lost
                break;
            case SDL_WINDOWEVENT_MOVED:
                noteWindowedPlacement();
                break;
            case SDL_WINDOWEVENT_CLOSE:
                return false;
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                // Minimizing can send both events; the flag makes the pair act once.
                if (!m_background) {
                    m_background = true;
                    m_input->cancelAll();
                    // As a phone's call comes in: a level being played pauses, and its
                    // pause popup waits for the player's return. Through the input
                    // entry, so a recording pauses its replay at the same frame.
                    InputEntry::key(Key::Pause, KeyPhase::Pressed);
                    // Sent before enterBackground(), whose default pauses the director.
                    InputEntry::key(Key::Pause, KeyPhase::Released);
                    m_settings.enterBackground();
                }
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                if (m_background) {
                    m_background = false;
                    m_settings.enterForeground();
                    m_step = FixedStep();  // the time away is not caught up
                }
                break;
        }
        return true;
    }
    // App-level switches are rewritten as focus events to share the code above. The nested call
    // sees a window event, so it goes no deeper.
    if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
        SDL_Event as = event;
        as.type = SDL_WINDOWEVENT;
        as.window.event = event.type == SDL_APP_WILLENTERBACKGROUND ? SDL_WINDOWEVENT_FOCUS_LOST
                                                                    : SDL_WINDOWEVENT_FOCUS_GAINED;
        return handleEvent(as);
    }
    // Comes before the input, so a key press that toggles fullscreen never reaches the game, and
    // it works in the background too.
    if (handleWindowKey(event)) return true;
    // Input while away would reach a paused game and be lost to a replay.
    if (!m_background) m_input->handle(event);
    return true;
}

void DesktopLoop::stepFrame() {
    FixedFrame::step();
}

bool DesktopLoop::saveRecording() const {
    // Having nothing to record counts as success, so run() still returns 0.
    if (!m_recorder) return true;
    if (!m_recorder->save(m_settings.recordFile)) return false;
    gb::log("DesktopLoop: session of %lld frames recorded to \"%s\"",
            static_cast<long long>(m_recorder->framesRecorded()), m_settings.recordFile.c_str());
    return true;
}

bool DesktopLoop::screenshot(const std::string& file) {
    Director* director = Director::getInstance();
    int w = 0, h = 0;
    bool written = false;
    if (m_gles) {
        m_gles->outputSize(w, h);
        // The capture is requested before the frame is drawn, and its result is read after
        // endFrame(). The lambda refers to locals of this call, so it must not outlive it.
        m_gles->renderer()->captureAtEndOfFrame([&written, &file](const Image& frame) {
            std::string error;
            std::shared_ptr<ImageCodec> codec = ImageCodec::installed();
            written = !frame.empty() && codec && codec->writePng(frame, file, error);
            if (!written)
                gb::log("DesktopLoop: cannot write \"%s\": %s", file.c_str(), error.c_str());
        });
    } else {
        m_renderer->outputSize(w, h);
        m_renderer->captureAtEndOfFrame(file);
    }
    BatchRenderer* target = windowRenderer();
    // Draws the scene once more without stepping the game; with no running scene the picture is
    // plain black.
    target->beginFrame(w, h, Color4F(0, 0, 0, 1));
    if (Scene* scene = director->getRunningScene())
        scene->visit(target, director->getDesignToFrameTransform());
    target->endFrame();
    return m_gles ? written : m_renderer->lastCaptureSucceeded();
}

int DesktopLoop::run() {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = double(SDL_GetPerformanceFrequency());
    bool running = true;
    while (running) {
        SDL_Event event;
        // Away from the foreground there is nothing to draw: wait for events instead.
        if (m_background && SDL_WaitEventTimeout(&event, 100)) running = handleEvent(event);
        while (running && SDL_PollEvent(&event)) running = handleEvent(event);
        // Also asked in the background, where the event wait above lasts at most 100 ms.
        if (running && m_settings.quitRequested && m_settings.quitRequested()) running = false;
        if (!running) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = double(now - last) / frequency;
        // Updated before the background check, so time spent away doesn't pile up in the next
        // elapsed value.
        last = now;
        if (m_background) continue;
        const int frames = m_step.advance(elapsed);
        FixedFrame::catchUp(frames);
        // In seconds. Rounding up turns 0.0042 into a 5 ms sleep; rounding down would wake early,
        // and a wait under 1 ms would become a busy loop. After a turn that ran frames there is no
        // sleep, so events are polled again at once.
        const double wait = m_step.untilNextFrame();
        // Sleeps the whole wait: skipped frames do not block in a vsynced present, and
        // polling through the last milliseconds cost more than the idle game itself.
        if (frames == 0 && wait > 0) SDL_Delay(Uint32(std::ceil(wait * 1000)));
    }
    savePlacement();
    // Exit status 2 means the recording could not be written.
    return saveRecording() ? 0 : 2;
}

}  // namespace sdl
}  // namespace gb
