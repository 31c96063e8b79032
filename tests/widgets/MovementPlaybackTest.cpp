/*
 * Steps an ArmatureAnimation through 1/60 s updates and checks which movement events come on which
 * update, along with the sampled rotation and the current movement. Each test parses a small JSON
 * armature, attaches a Recorder and compares its list with the expected one. The Recorder takes
 * the animation's movement callback and counts updates itself, so time has to advance through
 * run() for the frame numbers to hold.
 */
#include "engine/animation/ArmatureAnimation.h"

#include "DataFixture.h"

namespace {

using gb::MovementEventType;

constexpr float kFrame = 1.0f / 60.0f;

// A parse failure is reported without stopping the test, and a file that yields no armature gives
// null.
std::shared_ptr<const gb::ArmatureData> parseOne(const std::string& json) {
    gb::ArmatureFileData file;
    std::string error;
    EXPECT_TRUE(gb::parseArmatureFile(json, file, error)) << error;
    return file.armatures.empty() ? nullptr : file.armatures.front();
}

struct Event {
    int frame;
    MovementEventType type;
    std::string movement;
    bool operator==(const Event& o) const {
        return frame == o.frame && type == o.type && movement == o.movement;
    }
};

// Runs whole 1/60 s frames and notes on which frame each event came.
class Recorder {
  public:
    // The callback captures this, so the Recorder must stay at its address and outlive any further
    // update of the animation.
    explicit Recorder(gb::ArmatureAnimation& animation) : m_animation(animation) {
        animation.setMovementEventCallback(
            [this](gb::Armature*, MovementEventType type, const std::string& id) {
                // The event is stored before onEvent runs, so whatever a handler starts is listed
                // after the event that caused it.
                events.push_back({m_frame, type, id});
                if (onEvent) onEvent(type, id);
            });
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Counting before the update makes the first update frame 1, so a movement of n
            // updates completes on frame n.
            ++m_frame;
            m_animation.update(kFrame);
        }
    }
    std::vector<Event> events;
    std::function<void(MovementEventType, const std::string&)> onEvent;

  private:
    gb::ArmatureAnimation& m_animation;
    int m_frame = 0;
};

class MovementPlaybackTest : public DataFixture {};

TEST_F(MovementPlaybackTest, CompleteComesOnTheFrameTheLengthIsReached) {
    struct Case {
        const char* rate;
        const char* length;
        int frames;
    };
    // The last column counts 1/60 s updates, not the file's frames: 12 frames at 24 a second last
    // 0.5 s, which is 30 updates.
    const Case cases[] = {
        {"60", "\"frames\": 36", 36},   {"30", "\"frames\": 15", 30},
        {"24", "\"frames\": 12", 30},   {"60", "\"duration\": 0.5", 30},
        {"60", "\"duration\": 0.1", 6}, {"60", "\"frames\": 1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + " " + c.length);
        auto data =
            parseOne(std::string("{\"frameRate\": ") + c.rate + R"(, "armatures": [{"name": "a",
            "bones": [{"name": "b"}], "movements": [{"name": "toss", )" +
                     c.length + "}]}]}");
        ASSERT_NE(data, nullptr);
        gb::ArmatureAnimation animation(nullptr, data);
        Recorder recorder(animation);
        ASSERT_TRUE(animation.play("toss"));
        // For the one-frame case this runs no update, so isComplete() must be false straight after
        // play().
        recorder.run(c.frames - 1);
        EXPECT_FALSE(animation.isComplete());
        recorder.run(1);
        EXPECT_EQ(recorder.events,
                  (std::vector<Event>{{1, MovementEventType::Start, "toss"},
                                      {c.frames, MovementEventType::Complete, "toss"}}));
        recorder.run(120);
        EXPECT_EQ(recorder.events.size(), 2u);  // a finished movement is silent
        EXPECT_TRUE(animation.isComplete());
        EXPECT_EQ(animation.getCurrentMovementID(), "toss");
    }
}

// No frameRate is given, and the tests expect 20 frames to take 20 updates, so the default has to
// be 60. The tail's set-up rotation of 5 differs from idle's first key, which tells the set-up
// pose from a keyed one.
const char* kCat = R"({"armatures": [{"name": "cat", "bones": [{"name": "tail", "rotation": 5}],
    "movements": [
      {"name": "idle", "frames": 20, "loop": true,
       "bones": {"tail": [{"frame": 0, "rotation": 0}, {"frame": 20, "rotation": 40}]}},
      {"name": "land", "frames": 10}]}]})";

TEST_F(MovementPlaybackTest, LoopingMovementSendsLoopCompleteEachRoundAndNeverCompletes) {
    gb::ArmatureAnimation animation(nullptr, parseOne(kCat));
    Recorder recorder(animation);
    animation.play("idle");
    recorder.run(65);
    EXPECT_EQ(recorder.events, (std::vector<Event>{{1, MovementEventType::Start, "idle"},
                                                   {20, MovementEventType::LoopComplete, "idle"},
                                                   {40, MovementEventType::LoopComplete, "idle"},
                                                   {60, MovementEventType::LoopComplete, "idle"}}));
    EXPECT_FALSE(animation.isComplete());
    // 5 frames into the fourth round: a quarter of the way from 0 to 40 degrees.
    EXPECT_NEAR(animation.sampleBone(0).pose.rotation, 10.0f, 1e-3);
}

TEST_F(MovementPlaybackTest, CompleteCallbackCanChainTheNextMovement) {
    gb::ArmatureAnimation animation(nullptr, parseOne(kCat));
    Recorder recorder(animation);
    recorder.onEvent = [&](MovementEventType type, const std::string& id) {
        if (type == MovementEventType::Complete && id == "land") animation.play("idle");
    };
    animation.play("land");
    recorder.run(5);
    EXPECT_FLOAT_EQ(animation.sampleBone(0).pose.rotation, 5.0f);  // land moves no bone
    // That makes 31 updates: land ends on 10, idle's first round on 30, and the last update is
    // 1/20 of the way to 40 degrees.
    recorder.run(26);
    EXPECT_EQ(recorder.events, (std::vector<Event>{{1, MovementEventType::Start, "land"},
                                                   {10, MovementEventType::Complete, "land"},
                                                   {11, MovementEventType::Start, "idle"},
                                                   {30, MovementEventType::LoopComplete, "idle"}}));
    EXPECT_EQ(animation.getCurrentMovementID(), "idle");
    // The chained movement's key frames move the tail: one frame into idle's second round.
    EXPECT_NEAR(animation.sampleBone(0).pose.rotation, 2.0f, 1e-2);
}

TEST_F(MovementPlaybackTest, UnknownMovementLogsAndChangesNothing) {
    gb::ArmatureAnimation animation(nullptr, parseOne(kCat));
    Recorder recorder(animation);
    animation.play("idle");
    recorder.run(5);
    EXPECT_FALSE(animation.play("fly"));
    std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("fly"), std::string::npos);
    EXPECT_EQ(animation.getCurrentMovementID(), "idle");
    EXPECT_NEAR(animation.getCurrentTime(), 5 * kFrame, 1e-5);
    // Five updates plus these 15 make idle's 20, so the round ends on time only if the failed
    // play() left the clock alone.
    recorder.run(15);
    EXPECT_EQ(recorder.events.back(), (Event{20, MovementEventType::LoopComplete, "idle"}));

    animation.stop();
    EXPECT_EQ(animation.getCurrentMovementID(), "");
    EXPECT_FLOAT_EQ(animation.sampleBone(0).pose.rotation, 5.0f);  // back to the set-up pose
}

}  // namespace
