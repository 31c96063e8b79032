#pragma once
// Skeletal animation files read into plain data: armatures, their bones and
// movements with per-bone key frames. Times are in seconds once read.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gb {

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct BoneData {
    std::string name;
    std::string parent;   // "" = the armature
    std::string display;  // sprite-frame name or image file; "" draws nothing
    bool displayIsFrame = true;
    float pivotX = 0.5f, pivotY = 0.5f;
    BonePose setup;
    int z = 0;
};

struct KeyFrame {
    float time = 0;
    BonePose pose;
    float opacity = 255;
    std::string display;  // "" keeps the current one
    bool tween = true;
};

struct MovementData {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::map<std::string, std::vector<KeyFrame>> boneFrames;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;  // parents before children
    std::vector<MovementData> movements;

    const BoneData* findBone(const std::string& boneName) const;
    const MovementData* findMovement(const std::string& movementName) const;
};

struct ArmatureFileData {
    float frameRate = 60;
    std::vector<std::string> spriteSheets;
    std::vector<std::shared_ptr<const ArmatureData>> armatures;
};

// False with error set to the fault and its place.
bool parseArmatureFile(const std::string& text, ArmatureFileData& out, std::string& error);

// The pose, opacity and shown display of a bone at a time within a movement.
struct SampledBone {
    BonePose pose;
    float opacity = 255;
    std::string display;  // "" when no key frame so far names one
};
SampledBone sampleKeyFrames(const std::vector<KeyFrame>& frames, float time);

}  // namespace gb
