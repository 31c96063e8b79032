#pragma once
// Playback of one armature's movements: the clock of the current movement,
// its events, and the pose of every bone at that moment.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ArmatureData.h"

namespace gb {

class Armature;

enum class MovementEventType { Start, Complete, LoopComplete };

class ArmatureAnimation {
  public:
    using MovementEventCallback = std::function<void(Armature* armature, MovementEventType type,
                                                     const std::string& movementID)>;

    ArmatureAnimation(Armature* owner, std::shared_ptr<const ArmatureData> data);

    // Starts the movement from its beginning; Start is sent on the next update.
    // A name the armature lacks logs a line and changes nothing (false).
    bool play(const std::string& movementName);
    // Stops playback and forgets the movement; the bones go back to their set-up pose.
    void stop();
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }

    // The movement playing or completed last; "" after stop() or before any play.
    const std::string& getCurrentMovementID() const;
    bool isPlaying() const { return m_movement && !m_complete && !m_paused; }
    bool isComplete() const { return m_complete; }
    float getCurrentTime() const { return static_cast<float>(m_time); }

    void setMovementEventCallback(MovementEventCallback callback) {
        m_callback = std::move(callback);
    }

    void update(float dt);

    // Pose, opacity and display of the bone with this index in the armature's
    // bone list, at the current moment (the set-up pose when nothing plays).
    SampledBone sampleBone(size_t boneIndex) const;

    const ArmatureData& data() const { return *m_data; }

  private:
    // False when the callback started another movement or stopped this one.
    bool send(MovementEventType type);

    Armature* m_owner;
    std::shared_ptr<const ArmatureData> m_data;
    const MovementData* m_movement = nullptr;
    // The movement's key frames of each bone, by the bone's index (null: none), found when it
    // starts: every bone is sampled every frame.
    std::vector<const std::vector<KeyFrame>*> m_boneFrames;
    double m_time = 0;
    bool m_startPending = false;
    bool m_complete = false;
    bool m_paused = false;
    uint64_t m_generation = 0;  // bumped by play/stop, so callbacks can change course
    MovementEventCallback m_callback;
};

}  // namespace gb
