#include "backends/sdl/SessionRecorder.h"

#include <fstream>

#include "engine/base/Log.h"

namespace gb {
namespace sdl {

const char* inputPhaseName(InputPhase phase) {
    switch (phase) {
        case InputPhase::Began:
            return "down";
        case InputPhase::Moved:
            return "move";
        case InputPhase::Ended:
            return "up";
        case InputPhase::Cancelled:
            return "cancel";
    }
    return "cancel";
}

SessionRecorder::SessionRecorder(int64_t seed, int64_t clockStart) {
    Json::Value header(Json::objectValue);
    header["seed"] = Json::Int64(seed);
    header["clock"] = Json::Int64(clockStart);
    m_steps.append(header);
}

void SessionRecorder::flushFrames() {
    if (m_pendingFrames == 0) return;
    Json::Value gap(Json::objectValue);
    gap["frames"] = Json::Int64(m_pendingFrames);
    m_steps.append(gap);
    m_totalFrames += m_pendingFrames;
    m_pendingFrames = 0;
}

void SessionRecorder::step(const Json::Value& step) {
    flushFrames();
    m_steps.append(step);
}

void SessionRecorder::touch(InputPhase phase, int id, const Vec2& designPoint) {
    Json::Value s(Json::objectValue);
    s["touch"] = inputPhaseName(phase);
    s["id"] = id;
    // Floats widen to doubles exactly and jsoncpp writes 17 digits, so the replay sees
    // the very value the live game saw.
    s["x"] = double(designPoint.x);
    s["y"] = double(designPoint.y);
    step(s);
}

void SessionRecorder::back() {
    Json::Value s(Json::objectValue);
    s["back"] = true;
    step(s);
}

void SessionRecorder::frameSize(int width, int height) {
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    if (m_steps.size() == 1 && m_pendingFrames == 0) {
        m_steps[0]["size"] = size;
        return;
    }
    Json::Value s(Json::objectValue);
    s["size"] = size;
    step(s);
}

Json::Value SessionRecorder::script() const {
    Json::Value steps = m_steps;
    if (m_pendingFrames > 0) {
        Json::Value gap(Json::objectValue);
        gap["frames"] = Json::Int64(m_pendingFrames);
        steps.append(gap);
    }
    return steps;
}

bool SessionRecorder::save(const std::string& path) const {
    std::ofstream out(path, std::ios::trunc);
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    out << Json::writeString(builder, script()) << "\n";
    out.close();
    if (!out) {
        gb::log("SessionRecorder: cannot write \"%s\"", path.c_str());
        return false;
    }
    return true;
}

}  // namespace sdl
}  // namespace gb
