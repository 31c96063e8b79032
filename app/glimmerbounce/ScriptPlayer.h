#pragma once
// Plays validated script steps against the director, one 1/60 s frame at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "Script.h"

class ScriptPlayer {
  public:
    // Advances the virtual clock by one frame, then runs that frame.
    void stepFrame();
    // False with a one-line error ("steps[4]: ...") when a step fails.
    bool run(const std::vector<ScriptStep>& steps, std::string& error);
    int64_t frames() const { return frames_; }

  private:
    bool runStep(const ScriptStep& step, std::string& error);
    void touch(TouchStage stage, int id, float x, float y);

    int64_t frames_ = 0;
};
