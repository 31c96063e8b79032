#pragma once
// Writes a played session as a headless script (docs/headless.md): a header step with
// the seed, the start time and the frame size, then each input and each new frame size
// at its frame, with the frames between them as {"frames": n} gaps. It listens at the
// input entry, so it hears the game's input whoever gives it, and counts the fixed
// frames stepped since it was made.
#include <cstdint>
#include <string>

#include <json/json.h>

#include "engine/base/Types.h"
#include "engine/entry/InputEntry.h"

namespace gb {
namespace sdl {

class SessionRecorder : public InputListener {
  public:
    // `extra` holds further header members of the session (an object, or null).
    SessionRecorder(int64_t seed, int64_t clockStart, const Json::Value& extra = Json::Value());
    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    void onTouch(TouchPhase phase, int id, const Vec2& point) override;
    void onKey(Key key, KeyPhase phase) override;
    // The window's frame size in pixels: the header's until anything else is recorded,
    // then a {"size": "WxH"} step whenever it changes.
    void frameSize(int width, int height);
    // Any step the runner understands, placed at the current frame.
    void step(const Json::Value& step);

    // The script so far, the trailing frames included.
    Json::Value script() const;
    bool save(const std::string& path) const;
    int64_t framesRecorded() const;

  private:
    int64_t pendingFrames() const;
    void flushFrames();

    Json::Value m_steps{Json::arrayValue};
    uint64_t m_firstFrame;  // FixedFrame::stepped() when recording began
    int64_t m_totalFrames = 0;
    int m_width = 0, m_height = 0;
};

}  // namespace sdl
}  // namespace gb
