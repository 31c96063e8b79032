/*
 * Plays an armature without pictures on a test stage and checks on which frame its movement events
 * arrive, how its bones hang together and what happens when a name or file is gone. SetUp loads
 * the file, addPet puts a node on the scene with a recording callback, and frames(n) then moves
 * time on. The stage runs at 60 frames a second and the file counts at 30, so a file frame lasts
 * two stage frames.
 */
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureDataManager.h"

#include "StageFixture.h"

namespace {

using gb::MovementEventType;

// Bones without pictures: the timing and the bone tree need no art.
const char* kPet = R"({"frameRate": 30, "armatures": [{"name": "pet",
  "bones": [{"name": "body", "y": 10}, {"name": "head", "parent": "body", "y": 30, "z": 2}],
  "movements": [
    {"name": "toss", "frames": 18, "bones": {"head": [{"frame": 0, "rotation": 0}, {"frame": 18, "rotation": 90}]}},
    {"name": "idle", "duration": 0.5, "loop": true},
    {"name": "Hit", "frames": 6}]}]})";

class ArmatureNodeTest : public StageFixture {
  protected:
    // Loading comes before any test body because Armature::create looks the name up in the manager
    // and returns null when it is not there.
    void SetUp() override {
        StageFixture::SetUp();
        file = write("pet_012/pet_012.ExportJson", kPet);
        ASSERT_TRUE(gb::ArmatureDataManager::getInstance()->addArmatureFile(file));
    }
    void TearDown() override {
        gb::ArmatureDataManager::getInstance()->removeAll();
        StageFixture::TearDown();
    }

    // The callback is set before the caller plays anything, so that the Start event is caught too.
    // It reads startFrame at the time of the event, which lets a test move the origin later
    // without setting a new callback.
    gb::Armature* addPet() {
        gb::Armature* pet = gb::Armature::create("pet");
        EXPECT_NE(pet, nullptr);
        scene->addChild(pet);
        pet->getAnimation()->setMovementEventCallback(
            [this](gb::Armature*, MovementEventType type, const std::string& id) {
                // The frame counter moves on after the frame's updates.
                int frame = static_cast<int>(director->getTotalFrames() - startFrame) + 1;
                // In the first frame after the origin the counter still equals startFrame, which
                // gives 1; in the 36th it is 35 further on, which gives 36.
                events.push_back({type, id, frame});
            });
        startFrame = director->getTotalFrames();
        return pet;
    }

    // Compares all three fields, so a right event on a wrong frame also fails a test.
    struct Seen {
        MovementEventType type;
        std::string movement;
        int frame;
        bool operator==(const Seen& o) const {
            return type == o.type && movement == o.movement && frame == o.frame;
        }
    };
    std::string file;
    std::vector<Seen> events;
    uint64_t startFrame = 0;
};

TEST_F(ArmatureNodeTest, EventsComeOnTheFramesTheMovementsSay) {
    gb::Armature* pet = addPet();
    pet->getAnimation()->play("toss");  // 18 frames at 30 fps: 36 frames at 60
    frames(35);
    EXPECT_EQ(events, (std::vector<Seen>{{MovementEventType::Start, "toss", 1}}));
    frames(1);
    EXPECT_EQ(events.back(), (Seen{MovementEventType::Complete, "toss", 36}));
    EXPECT_NEAR(pet->getBone("head")->getRotation(), 90.0f, 1e-3);  // the last pose holds

    events.clear();
    // For the second movement both the list and the origin have to be reset, or its frames would
    // be counted on from the first.
    startFrame = director->getTotalFrames();
    pet->getAnimation()->play("idle");  // 0.5 s, looping
    // 0.5 s are 30 stage frames, so rounds end on 30 and 60. The extra frame shows that nothing
    // follows at once. A looping movement reports Start once and LoopComplete for each round, but
    // no Complete.
    frames(61);
    EXPECT_EQ(events, (std::vector<Seen>{{MovementEventType::Start, "idle", 1},
                                         {MovementEventType::LoopComplete, "idle", 30},
                                         {MovementEventType::LoopComplete, "idle", 60}}));
}

TEST_F(ArmatureNodeTest, BonesFormTheirTreeAndTakeOpacity) {
    gb::Armature* pet = addPet();
    gb::Bone* head = pet->getBone("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getParent(), pet->getBone("body"));
    // The position is relative to the parent: 30 as in the file, not 40 with the 10 of "body"
    // added.
    EXPECT_FLOAT_EQ(head->getPositionY(), 30.0f);
    EXPECT_EQ(pet->getBone("tail"), nullptr);
    head->setOpacity(100);
    pet->setOpacity(128);
    // Opacities multiply down the tree in whole numbers: 100 * 128 / 255 is 50 with the fraction
    // dropped.
    EXPECT_EQ(head->getDisplayedOpacity(), 100 * 128 / 255);
}

TEST_F(ArmatureNodeTest, UnknownNamesLogAndChangeNothing) {
    EXPECT_EQ(gb::Armature::create("ghost"), nullptr);
    // Reading the log also empties it, which is why the check after the failed play expects 1
    // again and not 2.
    EXPECT_EQ(logLines().size(), 1u);

    gb::Armature* pet = addPet();
    pet->getAnimation()->play("idle");
    frames(10);
    EXPECT_FALSE(pet->getAnimation()->play("fly"));
    EXPECT_EQ(logLines().size(), 1u);
    EXPECT_EQ(pet->getAnimation()->getCurrentMovementID(), "idle");
    // 10 frames before the failed play and 20 after it make one round of 30. Had the call
    // restarted "idle", the event would come on frame 40, and had it stopped it, not at all.
    frames(20);
    EXPECT_EQ(events.back(), (Seen{MovementEventType::LoopComplete, "idle", 30}));
}

TEST_F(ArmatureNodeTest, CompleteCallbackMayRemoveTheArmature) {
    // One-shot effects take themselves off the scene when they end.
    gb::Armature* hit = gb::Armature::create("pet");
    scene->addChild(hit);
    int completes = 0;
    hit->getAnimation()->setMovementEventCallback(
        [&](gb::Armature* armature, MovementEventType type, const std::string&) {
            if (type != MovementEventType::Complete) return;
            ++completes;
            // The armature takes itself off the scene while its own animation is still calling it,
            // so it has to stay alive until that update has returned.
            armature->removeFromParent();
        });
    hit->getAnimation()->play("Hit");
    size_t before = scene->getChildrenCount();
    // "Hit" has 6 file frames, which are 12 stage frames, so it ends on the last one run here.
    frames(12);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(scene->getChildrenCount(), before - 1);
    // Runs on without the node, which would bring out an update still aimed at it.
    frames(5);
}

TEST_F(ArmatureNodeTest, UnloadedFileCanNoLongerCreateButLiveNodesPlayOn) {
    gb::Armature* pet = addPet();
    gb::ArmatureDataManager::getInstance()->removeArmatureFile(file);
    EXPECT_EQ(gb::Armature::create("pet"), nullptr);
    // Throws away the line logged by the failed create.
    logLines();
    // Started only after the unload, so the movement comes from the data the node itself holds and
    // not from the manager.
    pet->getAnimation()->play("toss");
    frames(36);
    EXPECT_EQ(events.back().type, MovementEventType::Complete);
}

}  // namespace
