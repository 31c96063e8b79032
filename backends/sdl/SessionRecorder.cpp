/*
 * Builds the script as a JSON array whose first element is the header. Inputs and size changes
 * pass through step, which first writes the frames gone by since the last entry as a gap, then
 * appends the entry. m_totalFrames counts the frames already written in gaps, so the difference
 * from framesRecorded is what is still pending.
 */
#include "backends/sdl/SessionRecorder.h"

#include <fstream>

#include "engine/base/Log.h"
#include "engine/entry/FixedFrame.h"

namespace gb {
namespace sdl {

SessionRecorder::SessionRecorder(int64_t seed, int64_t clockStart, const Json::Value& extra)
    : m_firstFrame(FixedFrame::stepped()) {
    Json::Value header(Json::objectValue);
    // Copied first, so that seed and clock win over extra members of the same name.
    if (extra.isObject())
        for (const std::string& name : extra.getMemberNames()) header[name] = extra[name];
    header["seed"] = Json::Int64(seed);
    header["clock"] = Json::Int64(clockStart);
    m_steps.append(header);
    InputEntry::addListener(this);
}

SessionRecorder::~SessionRecorder() {
    InputEntry::removeListener(this);
}

int64_t SessionRecorder::framesRecorded() const {
    return static_cast<int64_t>(FixedFrame::stepped() - m_firstFrame);
}

int64_t SessionRecorder::pendingFrames() const {
    return framesRecorded() - m_totalFrames;
}

void SessionRecorder::flushFrames() {
    const int64_t pending = pendingFrames();
    // Entries made in the same frame follow each other without a gap. Touches at frames 5, 5 and 8
    // give a gap of 5, two touches, a gap of 3 and a touch.
    if (pending == 0) return;
    Json::Value gap(Json::objectValue);
    gap["frames"] = Json::Int64(pending);
    m_steps.append(gap);
    m_totalFrames += pending;
}

void SessionRecorder::step(const Json::Value& step) {
    flushFrames();
    m_steps.append(step);
}

void SessionRecorder::onTouch(TouchPhase phase, int id, const Vec2& point) {
    Json::Value s(Json::objectValue);
    s["touch"] = InputEntry::touchPhaseName(phase);
    s["id"] = id;
    // Floats widen to doubles exactly and jsoncpp writes 17 digits, so the replay sees
    // the very value the live game saw.
    s["x"] = double(point.x);
    s["y"] = double(point.y);
    step(s);
}

void SessionRecorder::onKey(Key key, KeyPhase phase) {
    Json::Value s(Json::objectValue);
    if (key == Key::Back) {
        if (phase != KeyPhase::Pressed) return;  // the back key acts only when pressed
        s["back"] = true;
    } else {
        s["key"] = keyName(key);
        s["phase"] = phase == KeyPhase::Pressed ? "down" : "up";
    }
    step(s);
}

void SessionRecorder::frameSize(int width, int height) {
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // Only the header exists and no frame has been stepped, so the size is still the starting one;
    // a further change before the first frame overwrites it.
    if (m_steps.size() == 1 && pendingFrames() == 0) {
        m_steps[0]["size"] = size;
        return;
    }
    Json::Value s(Json::objectValue);
    s["size"] = size;
    step(s);
}

Json::Value SessionRecorder::script() const {
    // Works on a copy, so saving midway does not split the running gap or disturb the recording.
    Json::Value steps = m_steps;
    if (pendingFrames() > 0) {
        Json::Value gap(Json::objectValue);
        gap["frames"] = Json::Int64(pendingFrames());
        steps.append(gap);
    }
    return steps;
}

bool SessionRecorder::save(const std::string& path) const {
    std::ofstream out(path, std::ios::trunc);
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    out << Json::writeString(builder, script()) << "\n";
    // Closing flushes the buffer, so the check below also catches a write that fails only at the
    // end, as well as a failed open.
    out.close();
    if (!out) {
        gb::log("SessionRecorder: cannot write \"%s\"", path.c_str());
        return false;
    }
    return true;
}

}  // namespace sdl
}  // namespace gb
