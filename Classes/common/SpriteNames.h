#pragma once
// Screens name their pieces by one string that may be a frame of a loaded
// sprite sheet or an image file of its own; sheet frames win.
#include <string>

namespace gb {
class Sprite;
}

class SpriteNames {
  public:
    static bool isFrame(const std::string& name);
    // Null (and a log line from the engine) when neither exists.
    static gb::Sprite* sprite(const std::string& name);
};
