#pragma once
// The drawing context of the run and how to lose it: whoever owns the context (the window's
// GL context, a headless EGL context) says how it is destroyed and made anew, so that tests
// and scripts can play a phone's lost context in the middle of a scene. Where nothing draws
// on a device there is no context to lose, and recreating it does nothing.
#include <functional>

namespace gb {

class DrawingContext {
  public:
    // Destroys the current context and makes a new one current; false when that failed.
    using Recreate = std::function<bool()>;
    static void setRecreate(Recreate recreate);
    // The owner's recreation (true when there is none). The host's renderer-created entry
    // is the caller's to run after it.
    static bool recreate();
};

}  // namespace gb
