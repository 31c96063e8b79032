/*
 * Runs a movement's clock and turns its time into bone poses. play() resolves each bone's key
 * frames by name once, update() advances the time and sends events, and sampleBone() reads the
 * pose at that time. Callbacks may call play() or stop() in the middle of an update, so both bump
 * a generation counter that send() compares before and after the call.
 */
#include "engine/animation/ArmatureAnimation.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace gb {

namespace {
// Far below one frame, so that float steps of 1/60 s reach a length exactly on
// the frame it is due rather than one frame late.
constexpr double kTimeEpsilon = 1e-4;
const std::string kNoMovement;
}  // namespace

ArmatureAnimation::ArmatureAnimation(Armature* owner, std::shared_ptr<const ArmatureData> data)
    : m_owner(owner), m_data(std::move(data)) {}

bool ArmatureAnimation::play(const std::string& movementName) {
    const MovementData* movement = m_data->findMovement(movementName);
    if (!movement) {
        gb::log("Armature %s: no movement named \"%s\"", m_data->name.c_str(),
                movementName.c_str());
        return false;
    }
    m_movement = movement;
    m_boneFrames.assign(m_data->bones.size(), nullptr);
    // A bone with no key frames, or an empty list, keeps its null entry and is sampled at its
    // set-up pose.
    for (size_t i = 0; i < m_data->bones.size(); ++i) {
        auto frames = movement->boneFrames.find(m_data->bones[i].name);
        if (frames != movement->boneFrames.end() && !frames->second.empty())
            m_boneFrames[i] = &frames->second;
    }
    m_time = 0;
    m_startPending = true;
    m_complete = false;
    m_paused = false;
    ++m_generation;
    return true;
}

void ArmatureAnimation::stop() {
    m_movement = nullptr;
    m_boneFrames.clear();
    m_startPending = false;
    m_complete = false;
    ++m_generation;
}

const std::string& ArmatureAnimation::getCurrentMovementID() const {
    return m_movement ? m_movement->name : kNoMovement;
}

bool ArmatureAnimation::send(MovementEventType type) {
    uint64_t generation = m_generation;
    if (m_callback) {
        // The callback may replace itself; keep the one running alive.
        MovementEventCallback callback = m_callback;
        callback(m_owner, type, m_movement->name);
    }
    return generation == m_generation;
}

void ArmatureAnimation::update(float dt) {
    if (!m_movement || m_complete || m_paused) return;
    if (m_startPending) {
        m_startPending = false;
        // The callback changed course, so this dt is dropped; a newly played movement stays at
        // time 0 with its own Start pending.
        if (!send(MovementEventType::Start)) return;
    }
    m_time += dt;
    const double length = m_movement->length;
    while (m_time + kTimeEpsilon >= length) {
        if (!m_movement->loop) {
            m_time = length;
            // Set before the event goes out, so that a play() in the callback can clear it again.
            m_complete = true;
            send(MovementEventType::Complete);
            return;
        }
        // Leftover time carries into the next pass: 0.51 s of a 0.5 s loop leaves 0.01. The
        // tolerance can trigger slightly early, at 0.49995 say, and the clamp then avoids a
        // negative time.
        m_time = std::max(0.0, m_time - length);
        if (!send(MovementEventType::LoopComplete)) return;
    }
}

SampledBone ArmatureAnimation::sampleBone(size_t boneIndex) const {
    const BoneData& bone = m_data->bones[boneIndex];
    // A completed movement is still sampled, at its full length, so its last pose holds until
    // play() or stop().
    if (m_movement && boneIndex < m_boneFrames.size() && m_boneFrames[boneIndex])
        return sampleKeyFrames(*m_boneFrames[boneIndex], static_cast<float>(m_time));
    SampledBone still;
    still.pose = bone.setup;
    return still;
}

}  // namespace gb
