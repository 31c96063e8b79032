#pragma once
// Capturing the drawn frame to a PNG. The drawing side installs the capture once
// it can read pixels back; until then capture() fails and says why.
#include <functional>
#include <string>

namespace gb {

class Screenshot {
  public:
    // Writes the last drawn frame to file; true on success (the handler logs failures).
    using Handler = std::function<bool(const std::string& file)>;

    static void setHandler(Handler handler);  // an empty handler removes it
    static bool hasHandler();
    // False, with a log line, when no handler is installed or the handler fails.
    static bool capture(const std::string& file);
};

}  // namespace gb
