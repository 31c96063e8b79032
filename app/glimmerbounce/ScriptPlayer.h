#pragma once
// Plays validated script steps against the game, one fixed 1/60 s frame at a time.
// Frames go through gb::FixedFrame and input through gb::InputEntry, as they do from
// the window and the host.
#include <cstdint>
#include <string>
#include <vector>

#include "Script.h"

class ScriptPlayer {
  public:
    ScriptPlayer();
    // False with a one-line error ("steps[4]: ...") when a step fails.
    bool run(const std::vector<ScriptStep>& steps, std::string& error);
    // Fixed frames stepped since the player was made, by it or by the loop it plays in.
    int64_t frames() const;

  private:
    bool runStep(const ScriptStep& step, std::string& error);

    uint64_t firstFrame_;
};
