/*
 * Builds an OpenGL ES 2 context that draws into an offscreen pbuffer. open() finds a display,
 * initialises it, picks a config, then makes context and surface and binds them to the calling
 * thread. The config is kept, so resize() can replace the surface under the same context and
 * recreateContext() can replace the context over the same surface. The private steps leave their
 * reason in m_error, which open() passes to its caller and the later calls log.
 */
#include "backends/gles/EglHeadless.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

namespace gb {
namespace gles {
namespace {

// eglGetError() also resets the error, so this must run once, right after the failing call and
// before any other EGL call.
std::string eglErrorText(const char* what) {
    char text[96];
    std::snprintf(text, sizeof text, "%s failed (EGL error 0x%04x)", what, unsigned(eglGetError()));
    return text;
}

// Looks for a whole word in a space-separated list. Searching "EGL_EXT_foo" in "EGL_EXT_foo_bar
// EGL_EXT_foo", the first hit is refused because '_' follows it, and the second counts because a
// space precedes it and the string ends after it.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + n, name))
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

// The surfaceless platform needs no X server or GPU device; without it, the default display.
EGLDisplay headlessDisplay() {
    // Asking without a display lists the client extensions. EGL without that feature returns null,
    // which hasExtension() takes as not found.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        // An extension function has to be looked up at run time; if it is absent or gives no
        // display, the default display below is used.
        if (getPlatformDisplay) {
            EGLDisplay display =
                getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY) return display;
        }
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

std::unique_ptr<EglHeadless> EglHeadless::open(int width, int height, std::string& error) {
    std::unique_ptr<EglHeadless> egl(new EglHeadless());
    EGLDisplay display = headlessDisplay();
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        error = eglErrorText("eglInitialize");
        return nullptr;
    }
    // Stored only once initialised: the destructor does nothing without a display, and with one it
    // cleans up whatever a later failure leaves half made.
    egl->m_display = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = eglErrorText("eglBindAPI(OpenGL ES)");
        return nullptr;
    }
    const EGLint want[] = {EGL_SURFACE_TYPE,
                           EGL_PBUFFER_BIT,
                           EGL_RENDERABLE_TYPE,
                           EGL_OPENGL_ES2_BIT,
                           EGL_RED_SIZE,
                           8,
                           EGL_GREEN_SIZE,
                           8,
                           EGL_BLUE_SIZE,
                           8,
                           EGL_ALPHA_SIZE,
                           8,
                           EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    // eglChooseConfig succeeds even when nothing matches, so the count is checked too.
    if (!eglChooseConfig(display, want, &config, 1, &found) || found < 1) {
        error = "no EGL config with a pbuffer and OpenGL ES 2";
        return nullptr;
    }
    egl->m_config = config;
    // The order matters: makeCurrent() binds what the two calls before it made, and the chain
    // stops at the first failure so that m_error holds its reason.
    if (!egl->makeContext() || !egl->makeSurface(width, height) || !egl->makeCurrent()) {
        error = egl->m_error;
        return nullptr;
    }
    return egl;
}

EglHeadless::~EglHeadless() {
    if (!m_display) return;
    // EGL puts off destroying a surface or context while it is current, so both are released from
    // the thread first.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    destroySurface();
    destroyContext();
    // The display stays initialised: EGL counts no references, and another headless
    // context of this process may be using it.
}

bool EglHeadless::makeContext() {
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    m_context = eglCreateContext(m_display, m_config, EGL_NO_CONTEXT, attributes);
    if (m_context == EGL_NO_CONTEXT) {
        m_context = nullptr;
        m_error = eglErrorText("eglCreateContext(OpenGL ES 2)");
        return false;
    }
    return true;
}

bool EglHeadless::makeSurface(int width, int height) {
    // Zero and negative sizes are refused here, before EGL is asked.
    if (width <= 0 || height <= 0) {
        m_error = "pbuffer size refused";
        return false;
    }
    const EGLint attributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(m_display, m_config, attributes);
    if (surface == EGL_NO_SURFACE) {
        m_error = eglErrorText("eglCreatePbufferSurface");
        return false;
    }
    // The size is recorded only with a surface that exists, so width() and height() give the last
    // one made.
    m_surface = surface;
    m_width = width;
    m_height = height;
    return true;
}

void EglHeadless::destroySurface() {
    if (m_surface) eglDestroySurface(m_display, m_surface);
    m_surface = nullptr;
}

void EglHeadless::destroyContext() {
    if (m_context) eglDestroyContext(m_display, m_context);
    m_context = nullptr;
}

bool EglHeadless::makeCurrent() {
    if (!eglMakeCurrent(m_display, m_surface, m_surface, m_context)) {
        m_error = eglErrorText("eglMakeCurrent");
        gb::log("EglHeadless: %s", m_error.c_str());
        return false;
    }
    return true;
}

bool EglHeadless::resize(int width, int height) {
    // An unchanged size keeps the surface and the pixels in it.
    if (width == m_width && height == m_height) return true;
    // The old pbuffer is unbound so that destroying it takes effect at once. The context and its
    // textures, buffers and programs live on.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    destroySurface();
    if (!makeSurface(width, height)) {
        gb::log("EglHeadless: %dx%d: %s", width, height, m_error.c_str());
        return false;
    }
    return makeCurrent();
}

// Only the context is replaced; the pbuffer keeps its size. GL names from the old context mean
// nothing in the new one, so a renderer drawing here has to make its objects again.
bool EglHeadless::recreateContext() {
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    destroyContext();
    if (!makeContext()) {
        gb::log("EglHeadless: %s", m_error.c_str());
        return false;
    }
    return makeCurrent();
}

}  // namespace gles
}  // namespace gb
