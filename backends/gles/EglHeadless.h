#pragma once
// A GL ES 2 context with no window: EGL's surfaceless platform (Mesa), else the default
// display, drawing into a pbuffer of the frame size. Headless runs, screenshots and tests
// draw through it with the GLES renderer; it can also drop its context and make a new one,
// as a phone loses its GL context while the app is away.
#include <memory>
#include <string>

namespace gb {
namespace gles {

class EglHeadless {
  public:
    // Current on the calling thread; nullptr with the reason in `error` when EGL or a GL ES
    // 2 config is not to be had here.
    static std::unique_ptr<EglHeadless> open(int width, int height, std::string& error);
    ~EglHeadless();
    EglHeadless(const EglHeadless&) = delete;
    EglHeadless& operator=(const EglHeadless&) = delete;

    // A pbuffer of the new size, made current with the same context.
    bool resize(int width, int height);
    // Destroys the context (and with it every GL object) and makes a new one current.
    bool recreateContext();
    bool makeCurrent();
    int width() const { return m_width; }
    int height() const { return m_height; }

  private:
    EglHeadless() = default;
    bool makeContext();
    bool makeSurface(int width, int height);
    void destroySurface();
    void destroyContext();

    void* m_display = nullptr;  // EGLDisplay
    void* m_config = nullptr;   // EGLConfig
    void* m_context = nullptr;  // EGLContext
    void* m_surface = nullptr;  // EGLSurface
    int m_width = 0, m_height = 0;
    std::string m_error;
};

}  // namespace gles
}  // namespace gb
