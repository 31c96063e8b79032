#pragma once
// Writes a played session as a headless script (docs/headless.md): a header step with
// the seed, the start time and the frame size, then each input and each new frame size
// at its frame, with the frames between them as {"frames": n} gaps.
#include <cstdint>
#include <string>

#include <json/json.h>

#include "engine/base/Types.h"

namespace gb {
namespace sdl {

enum class InputPhase { Began, Moved, Ended, Cancelled };
const char* inputPhaseName(InputPhase phase);

class SessionRecorder {
  public:
    SessionRecorder(int64_t seed, int64_t clockStart);

    void frameDone() { ++m_pendingFrames; }
    void touch(InputPhase phase, int id, const Vec2& designPoint);
    void back();
    // The window's frame size in pixels: the header's until anything else is recorded,
    // then a {"size": "WxH"} step whenever it changes.
    void frameSize(int width, int height);
    // Any step the runner understands, placed at the current frame.
    void step(const Json::Value& step);

    // The script so far, the trailing frames included.
    Json::Value script() const;
    bool save(const std::string& path) const;
    int64_t framesRecorded() const { return m_totalFrames + m_pendingFrames; }

  private:
    void flushFrames();

    Json::Value m_steps{Json::arrayValue};
    int64_t m_pendingFrames = 0;
    int64_t m_totalFrames = 0;
    int m_width = 0, m_height = 0;
};

}  // namespace sdl
}  // namespace gb
