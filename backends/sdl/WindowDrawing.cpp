/*
 * Decides whether a window is drawn through SDL's accelerated renderer or in software.
 * probeWindowDrawing forks a child, which describes its renderer as two lines of text on a pipe;
 * the parent decodes them and lets chooseWindowDrawing judge the names. describeRenderer and
 * chooseWindowDrawing keep no state, so they serve equally for a renderer made in this process.
 * The probe keeps its answer in statics, and has to run before SDL's video starts here to learn
 * anything.
 */
#include "backends/sdl/WindowDrawing.h"

#include <SDL.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/base/Log.h"

namespace gb {
namespace sdl {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
// Limits each wait for data on the pipe, not the probe as a whole.
constexpr int kProbeMilliseconds = 5000;

std::string lowered(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Both lines of a report: the renderer's name, then the GL renderer's (either may be empty).
std::string encode(const DisplayRenderer& d) {
    // A line break inside a name would shift the fields that decode splits at line breaks.
    auto oneLine = [](std::string s) {
        std::replace(s.begin(), s.end(), '\n', ' ');
        return s;
    };
    return oneLine(d.renderer) + "\n" + oneLine(d.glRenderer) + "\n";
}

// Needs both line ends, so a report cut short fails. Two bare line ends are a valid report with
// empty names: the child ran but found no renderer, which leads to SoftwareSurface, whereas a
// failure leaves the answer at Accelerated.
bool decode(const std::string& text, DisplayRenderer& out) {
    const size_t first = text.find('\n');
    if (first == std::string::npos) return false;
    const size_t second = text.find('\n', first + 1);
    if (second == std::string::npos) return false;
    out.renderer = text.substr(0, first);
    out.glRenderer = text.substr(first + 1, second - first - 1);
    return true;
}

// The child's side: never returns.
[[noreturn]] void reportFromChild(int fd) {
    // Stays empty if video, window or renderer cannot be made, and is reported all the same.
    DisplayRenderer found;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer =
            window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (renderer) found = describeRenderer(renderer);
    }
    const std::string text = encode(found);
    ssize_t ignored = write(fd, text.data(), text.size());
    (void)ignored;
    // No clean-up: the parent's atexit handlers and buffers are not the child's to run.
    _exit(0);
}

bool probeInChild(DisplayRenderer& out) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        reportFromChild(fds[1]);
    }
    // The parent has to give up its own write end, or read would never see the end of the pipe
    // after the child exits and the loop would sit out the full timeout.
    close(fds[1]);
    std::string text;
    pollfd readable{fds[0], POLLIN, 0};
    char buffer[512];
    // Ends on a timeout or poll error, or when read returns 0 because the child has closed its
    // end.
    while (poll(&readable, 1, kProbeMilliseconds) > 0) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, size_t(n));
    }
    close(fds[0]);
    int status = 0;
    // Zero means the child is still running. The second waitpid then reaps it, so no zombie is
    // left; killing a child that is just exiting loses nothing, as its text has already been read.
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);  // a driver that hangs is not waited for
        waitpid(child, &status, 0);
    }
    return decode(text, out);
}

}  // namespace

bool isSoftwareGl(const std::string& glRenderer) {
    // Names, not words like "LLVM": real GPU drivers name the LLVM they compile with too.
    static const char* const kSoftware[] = {
        "llvmpipe",    "softpipe",           "swrast", "software rasterizer", "swiftshader",
        "gdi generic", "basic render driver"};
    const std::string name = lowered(glRenderer);
    for (const char* software : kSoftware)
        if (name.find(software) != std::string::npos) return true;
    return false;
}

WindowDrawing chooseWindowDrawing(const DisplayRenderer& offered) {
    const std::string renderer = lowered(offered.renderer);
    if (renderer.empty() || renderer == "software") return WindowDrawing::SoftwareSurface;
    // The prefix also covers names such as "opengles2". Renderers of other names count as
    // accelerated without a further check.
    if (renderer.compare(0, 6, "opengl") == 0) {
        // A GL that cannot name itself proves nothing about a device behind it.
        if (offered.glRenderer.empty() || isSoftwareGl(offered.glRenderer))
            return WindowDrawing::SoftwareSurface;
    }
    return WindowDrawing::Accelerated;
}

DisplayRenderer describeRenderer(SDL_Renderer* renderer) {
    DisplayRenderer d;
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return d;
    d.renderer = info.name ? info.name : "";
    // glGetString answers only with a current context. It is looked up through SDL, so this code
    // calls no GL function by a linked name.
    if (lowered(d.renderer).compare(0, 6, "opengl") == 0 && SDL_GL_GetCurrentContext()) {
        using GetString = const unsigned char* (*)(unsigned);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
        if (name) d.glRenderer = reinterpret_cast<const char*>(name);
    }
    return d;
}

WindowDrawing probeWindowDrawing() {
    static bool asked = false;
    static WindowDrawing answer = WindowDrawing::Accelerated;
    if (asked) return answer;
    // Returns without setting asked, so a later call made while video is not running can still
    // probe.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return WindowDrawing::Accelerated;  // checked in place
    // Set before the probe, so a failed one is not repeated: later calls return the initial
    // Accelerated.
    asked = true;
    DisplayRenderer offered;
    if (!probeInChild(offered)) {
        gb::log("WindowDrawing: the display could not be asked; the window's renderer decides");
        return answer;
    }
    answer = chooseWindowDrawing(offered);
    gb::log("WindowDrawing: display offers \"%s\"%s%s%s: %s", offered.renderer.c_str(),
            offered.glRenderer.empty() ? "" : " (", offered.glRenderer.c_str(),
            offered.glRenderer.empty() ? "" : ")",
            answer == WindowDrawing::Accelerated ? "drawing through it"
                                                 : "drawing in software into the window surface");
    return answer;
}

}  // namespace sdl
}  // namespace gb
