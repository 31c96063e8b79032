#pragma once
// The desktop window drawn with OpenGL ES 2: SDL makes a GL ES 2 context for the window
// (through EGL, as a phone has it), the GLES renderer draws into it and each frame is shown
// by swapping buffers. The context can be destroyed and made anew under a running scene, to
// play a phone's lost context on the desktop.
#include <memory>

#include <SDL.h>

#include "backends/gles/GlesRenderer.h"

namespace gb {
namespace gles {

class GlesWindow {
  public:
    // After SDL's video has started (which resets them) and before the window is made: GL ES
    // 2 through EGL. The window needs SDL_WINDOW_OPENGL.
    static void prepareAttributes();
    // nullptr (and a log line) when the display gives no GL ES 2 context.
    static std::unique_ptr<GlesWindow> open(SDL_Window* window);
    ~GlesWindow();
    GlesWindow(const GlesWindow&) = delete;
    GlesWindow& operator=(const GlesWindow&) = delete;

    GlesRenderer* renderer() const { return m_renderer.get(); }
    // Drawable pixels of the window.
    bool outputSize(int& width, int& height) const;
    // Frames drawn while off are not shown (catch-up frames after a stall).
    void setPresentEnabled(bool present) { m_present = present; }
    // Destroys the GL context and makes a new one current; the renderer's objects are gone
    // with the old one until its contextRecreated() (the host's renderer-created entry).
    bool recreateContext();

  private:
    GlesWindow() = default;
    bool makeContext();

    SDL_Window* m_window = nullptr;  // not owned
    SDL_GLContext m_context = nullptr;
    std::unique_ptr<GlesRenderer> m_renderer;
    bool m_present = true;
};

}  // namespace gles
}  // namespace gb
