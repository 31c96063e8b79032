/*
 * Tests armature files at two levels: parseArmatureFile and sampleKeyFrames work on plain data,
 * and ArmatureDataManager registers what a file holds under the armature names. A file is taken or
 * refused as a whole, and a refusal has to name the file and its fault in the log. The manager is
 * a singleton, so the fixture empties it after each test.
 */
#include "engine/animation/ArmatureData.h"

#include "engine/animation/ArmatureDataManager.h"

#include "DataFixture.h"

namespace {

class ArmatureDataTest : public DataFixture {
  protected:
    // Names such as "cat" would otherwise stay registered and let the next test find data it never
    // loaded.
    void TearDown() override {
        gb::ArmatureDataManager::getInstance()->removeAll();
        DataFixture::TearDown();
    }
};

// Key frames count at 30 a second, so frame 15 is at 0.5 s and frame 30 at 1 s. "idle" gives its
// length in frames and "land" in seconds, and a movement may use only one of the two. "body" has
// to stand before "tail", because a parent must be an earlier bone.
const char* kTwoArmatures = R"({
  "frameRate": 30,
  "armatures": [
    {"name": "cat", "bones": [{"name": "body", "frame": "body.png", "y": 5},
                              {"name": "tail", "parent": "body", "rotation": 10}],
     "movements": [
       {"name": "idle", "frames": 30, "loop": true,
        "bones": {"tail": [{"frame": 0, "rotation": 0}, {"frame": 15, "rotation": 30, "tween": false},
                           {"frame": 30, "rotation": 60, "opacity": 0, "display": "tail2.png"}]}},
       {"name": "land", "duration": 0.25}]},
    {"name": "dog", "bones": [{"name": "root"}]}
  ]})";

TEST_F(ArmatureDataTest, FramesCountAtTheFileRateAndKeyFramesInterpolate) {
    gb::ArmatureFileData data;
    std::string error;
    ASSERT_TRUE(gb::parseArmatureFile(kTwoArmatures, data, error)) << error;
    ASSERT_EQ(data.armatures.size(), 2u);
    const gb::ArmatureData& cat = *data.armatures[0];
    const gb::MovementData* idle = cat.findMovement("idle");
    ASSERT_NE(idle, nullptr);
    // 30 frames at the file's rate of 30 make 1 second; lengths are kept in seconds whichever way
    // the file gives them.
    EXPECT_FLOAT_EQ(idle->length, 1.0f);
    EXPECT_TRUE(idle->loop);
    EXPECT_FLOAT_EQ(cat.findMovement("land")->length, 0.25f);
    EXPECT_FALSE(cat.findMovement("land")->loop);

    const std::vector<gb::KeyFrame>& tail = idle->boneFrames.at("tail");
    struct Sample {
        float time, rotation, opacity;
        const char* display;
    };
    // The keys lie at 0 s, 0.5 s and 1 s with rotations 0, 30 and 60. At 0.25 s half of the way
    // from 0 to 30 gives 15. At 0.75 s blending would give 45, but the key at 0.5 s has its tween
    // off, so rotation stays at 30 and opacity at 255 until the last key takes over.
    const Sample samples[] = {
        {-1.0f, 0, 255, ""},         // before the first key the first holds
        {0.25f, 15, 255, ""},        // halfway to the second key
        {0.75f, 30, 255, ""},        // a key without tween holds its value
        {1.0f, 60, 0, "tail2.png"},  // the last key
        {9.0f, 60, 0, "tail2.png"},  // and after it
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.time);
        // The sampler gets neither a length nor a loop flag, so 9 s ends on the last key even
        // though "idle" loops. Folding the time into the loop is up to the caller.
        gb::SampledBone bone = gb::sampleKeyFrames(tail, s.time);
        EXPECT_NEAR(bone.pose.rotation, s.rotation, 1e-4);
        EXPECT_NEAR(bone.opacity, s.opacity, 1e-4);
        EXPECT_EQ(bone.display, s.display);
        EXPECT_FLOAT_EQ(bone.pose.y, 0.0f);  // key frames take the set-up value of absent members
    }
}

TEST_F(ArmatureDataTest, ManagerRegistersAndForgetsByFile) {
    gb::ArmatureDataManager* manager = gb::ArmatureDataManager::getInstance();
    std::string file = write("res/cat/cat.ExportJson", kTwoArmatures);
    ASSERT_TRUE(manager->addArmatureFile(file));
    // One call registers every armature in the file, not just the one the file is named after.
    ASSERT_NE(manager->getArmatureData("dog"), nullptr);
    // Holding the shared pointer is what keeps the data alive past the unload; a plain pointer
    // taken from it would not.
    std::shared_ptr<const gb::ArmatureData> kept = manager->getArmatureData("cat");
    // Takes the same path that was given to addArmatureFile and drops both armatures that came
    // from it.
    manager->removeArmatureFile(file);
    EXPECT_EQ(manager->getArmatureData("cat"), nullptr);
    EXPECT_EQ(manager->getArmatureData("dog"), nullptr);
    EXPECT_EQ(kept->bones.size(), 2u);  // data a node still holds survives the unload
    // Asking for a name that is not registered returns null without a log line, as the two lookups
    // after the removal show.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(ArmatureDataTest, MalformedFilesAreOneLineAndRegisterNothing) {
    struct Case {
        std::string content;
        const char* fault;
    };
    // Each fault is a piece of the expected log line, with the place in the file where that
    // matters: key frames 2 and then 1 are blamed on entry [1], the one that goes back. Two rows
    // reach the minimum length from different sides, 0.00001 s given directly and 1 frame at
    // 100000 a second, which is also 0.00001 s, so the check has to use the computed length.
    const Case cases[] = {
        {"{\"armatures\": [", "not valid JSON"},
        {"{\"armatures\": " + std::string(2000, '[') + std::string(2000, ']') + "}",
         "not valid JSON: Exceeded stackLimit"},
        {"{}", "\"armatures\" is missing"},
        {R"({"armatures": []})", "\"armatures\" is empty"},
        {R"({"frameRate": 0, "armatures": [{"name": "a", "bones": []}]})",
         "\"frameRate\" must be positive"},
        {R"({"armatures": [{"name": "a", "bones": [{"name": "b", "parent": "c"}]}]})",
         "armatures[0]/bones[0]: \"parent\" \"c\" is not an earlier bone"},
        {R"({"armatures": [{"name": "a", "bones": [{"name": "b"}, {"name": "b"}]}]})",
         "repeats \"b\""},
        {R"({"armatures": [{"name": "a", "bones": []}, {"name": "a", "bones": []}]})",
         "armatures[1]"},
        {R"({"armatures": [{"name": "a", "bones": [], "movements": [{"name": "m"}]}]})",
         "\"frames\" or \"duration\" is missing"},
        {R"({"armatures": [{"name": "a", "bones": [], "movements": [{"name": "m", "frames": 3, "duration": 1}]}]})",
         "not both"},
        {R"({"armatures": [{"name": "a", "bones": [], "movements": [{"name": "m", "duration": -1}]}]})",
         "must be positive"},
        {R"({"armatures": [{"name": "a", "bones": [], "movements": [{"name": "m",
             "duration": 0.00001, "loop": true}]}]})",
         "the length must be at least 0.001 s"},
        {R"({"frameRate": 100000, "armatures": [{"name": "a", "bones": [], "movements": [
             {"name": "m", "frames": 1}]}]})",
         "the length must be at least 0.001 s"},
        {R"({"armatures": [{"name": "a", "bones": [], "movements": [{"name": "m", "frames": 3,
             "bones": {"ghost": []}}]}]})",
         "unknown bone \"ghost\""},
        {R"({"armatures": [{"name": "a", "bones": [{"name": "b"}], "movements": [{"name": "m", "frames": 3,
             "bones": {"b": [{"frame": 2}, {"frame": 1}]}}]}]})",
         "movements[0]/bones/b[1]: key frames must be in increasing order"},
        {R"({"armatures": [{"name": "a", "bones": [{"name": "b"}], "movements": [{"name": "m", "frames": 3,
             "bones": {"b": [{"frame": 0, "opacity": "full"}]}}]}]})",
         "\"opacity\" must be an int 0..255"},
    };
    gb::ArmatureDataManager* manager = gb::ArmatureDataManager::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.substr(0, 200));
        // All rows use the same path, so a refused file must not be remembered as loaded, or the
        // next row would not be read afresh.
        std::string file = write("anim/bad.ExportJson", c.content);
        EXPECT_FALSE(manager->addArmatureFile(file));
        EXPECT_FALSE(manager->isFileLoaded(file));
        // In the row with two armatures named "a" the first is fine on its own, yet it must not be
        // registered when the second fails.
        EXPECT_EQ(manager->getArmatureData("a"), nullptr);
        expectOneFaultLine(file, c.fault);
    }
}

}  // namespace
