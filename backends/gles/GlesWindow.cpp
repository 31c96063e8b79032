#include "backends/gles/GlesWindow.h"

#include "engine/base/Log.h"

namespace gb {
namespace gles {

void GlesWindow::prepareAttributes() {
    // EGL rather than GLX: the same way to the context as on a phone.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

std::unique_ptr<GlesWindow> GlesWindow::open(SDL_Window* window) {
    if (!window) return nullptr;
    std::unique_ptr<GlesWindow> gles(new GlesWindow());
    gles->m_window = window;
    if (!gles->makeContext()) return nullptr;
    gles->m_renderer = GlesRenderer::create();
    if (!gles->m_renderer) return nullptr;
    GlesWindow* self = gles.get();
    gles->m_renderer->setPresent([self] {
        if (self->m_present) SDL_GL_SwapWindow(self->m_window);
    });
    // A frame like the one shown is neither drawn nor swapped: the window keeps showing it.
    gles->m_renderer->setSkipUnchangedFrames(true);
    return gles;
}

GlesWindow::~GlesWindow() {
    m_renderer.reset();  // its GL objects go while their context is current
    if (m_context) SDL_GL_DeleteContext(m_context);
}

bool GlesWindow::makeContext() {
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        gb::log("GlesWindow: no OpenGL ES 2 context for the window: %s", SDL_GetError());
        return false;
    }
    if (SDL_GL_MakeCurrent(m_window, m_context) != 0) {
        gb::log("GlesWindow: the context cannot be made current: %s", SDL_GetError());
        return false;
    }
    // Shown at the display's pace where it has one; Xvfb has none and returns at once.
    SDL_GL_SetSwapInterval(1);
    return true;
}

bool GlesWindow::outputSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return width > 0 && height > 0;
}

bool GlesWindow::recreateContext() {
    SDL_GL_MakeCurrent(m_window, nullptr);
    SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
    return makeContext();
}

}  // namespace gles
}  // namespace gb
