/*
 * Parses armature files from JSON and samples key frames at a given time. Parsing goes from the
 * file to its armatures, then to bones and then to movements with their key frames, and stops at
 * the first error, which is written to one shared string with the path of the faulty element. The
 * checks made here are what playback relies on: parents precede children, key times strictly
 * increase and lengths are not tiny. Sampling works on the parsed data alone and keeps no state
 * between calls.
 */
#include "engine/animation/ArmatureData.h"

#include <set>

#include "engine/ui/JsonFields.h"

namespace gb {

// A linear search that returns the first match. The pointer refers to an element of the vector, so
// adding a bone can invalidate it.
const BoneData* ArmatureData::findBone(const std::string& boneName) const {
    for (const BoneData& bone : bones) {
        if (bone.name == boneName) return &bone;
    }
    return nullptr;
}

const MovementData* ArmatureData::findMovement(const std::string& movementName) const {
    for (const MovementData& movement : movements) {
        if (movement.name == movementName) return &movement;
    }
    return nullptr;
}

namespace {

constexpr float kShortestMovement = 0.001f;  // seconds

// Builds the path used in error messages, such as "armatures[0]/bones[2]" from "armatures[0]",
// "bones" and 2.
std::string indexed(const std::string& base, const char* key, Json::ArrayIndex i) {
    return base + "/" + key + "[" + std::to_string(i) + "]";
}

// An array member; absent is an empty array unless required.
const Json::Value* arrayMember(JsonFields& f, const char* key, bool required) {
    // A null result covers an earlier failure, an absent member and a wrong type alike, so callers
    // test the pointer to skip the list and f.ok() to learn whether it was an error.
    if (!f.ok()) return nullptr;
    if (!f.has(key)) {
        if (required) f.failMember(key, "is missing");
        return nullptr;
    }
    if (!f.get(key).isArray()) {
        f.failMember(key, "must be an array");
        return nullptr;
    }
    return &f.get(key);
}

// Time of a key frame or length of a movement: a frame count or seconds, not both.
float frameOrSeconds(JsonFields& f, const char* framesKey, const char* secondsKey, float frameRate,
                     bool required, bool allowZero) {
    bool hasFrames = f.has(framesKey), hasSeconds = f.has(secondsKey);
    if (hasFrames && hasSeconds) {
        f.fail(std::string("give \"") + framesKey + "\" or \"" + secondsKey + "\", not both");
        return 0;
    }
    if (!hasFrames && !hasSeconds) {
        if (required)
            f.fail(std::string("\"") + framesKey + "\" or \"" + secondsKey + "\" is missing");
        return 0;
    }
    // Both forms end up in seconds: 30 frames at a rate of 60 give 0.5. The division is why the
    // frame rate is checked before any armature is read.
    float value = hasFrames ? f.integer(framesKey, 0, allowZero ? 0 : 1) / frameRate
                            : static_cast<float>(f.number(secondsKey, 0));
    if (f.ok() && (value < 0 || (!allowZero && value <= 0)))
        f.failMember(hasFrames ? framesKey : secondsKey,
                     allowZero ? "must not be negative" : "must be positive");
    return value;
}

// Each member falls back on its own, so a key frame that gives only a rotation keeps the bone's
// set-up position and scale. Given values replace the set-up ones and are not added to them.
BonePose readPose(JsonFields& f, const BonePose& fallback) {
    BonePose pose;
    pose.x = static_cast<float>(f.number("x", fallback.x));
    pose.y = static_cast<float>(f.number("y", fallback.y));
    pose.rotation = static_cast<float>(f.number("rotation", fallback.rotation));
    pose.scaleX = static_cast<float>(f.number("scaleX", fallback.scaleX));
    pose.scaleY = static_cast<float>(f.number("scaleY", fallback.scaleY));
    return pose;
}

bool readBone(const Json::Value& value, const std::string& path, ArmatureData& armature,
              std::string& error) {
    JsonFields f(value, path, error);
    BoneData bone;
    bone.name = f.requiredString("name");
    bone.parent = f.string("parent");
    if (f.ok() && armature.findBone(bone.name))
        f.failMember("name", "repeats \"" + bone.name + "\"");
    // The bone is not in the list yet, so this rules out a bone that is its own parent as well as
    // cycles, and lets the node tree be built in one pass.
    if (f.ok() && !bone.parent.empty() && !armature.findBone(bone.parent))
        f.failMember("parent", "\"" + bone.parent + "\" is not an earlier bone");
    if (f.ok() && f.has("frame") && f.has("image")) f.fail("give \"frame\" or \"image\", not both");
    bone.displayIsFrame = !f.has("image");
    bone.display = bone.displayIsFrame ? f.string("frame") : f.string("image");
    bone.pivotX = static_cast<float>(f.number("pivotX", 0.5));
    bone.pivotY = static_cast<float>(f.number("pivotY", 0.5));
    bone.setup = readPose(f, BonePose{});
    bone.z = f.integer("z", 0);
    if (!f.ok()) return false;
    // Added only after every check has passed, so later bones can refer to it by name.
    armature.bones.push_back(bone);
    return true;
}

bool readKeyFrames(const Json::Value& list, const std::string& path, const BoneData& bone,
                   float frameRate, std::vector<KeyFrame>& out, std::string& error) {
    if (!list.isArray()) {
        error = path + ": must be an array of key frames";
        return false;
    }
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        JsonFields f(list[i], path + "[" + std::to_string(i) + "]", error);
        KeyFrame key;
        key.time = frameOrSeconds(f, "frame", "time", frameRate, true, true);
        // The set-up pose is the fallback here, which is why the bone itself is passed in.
        key.pose = readPose(f, bone.setup);
        key.opacity = static_cast<float>(f.integer("opacity", 255, 0, 255));
        key.display = f.string("display");
        key.tween = f.boolean("tween", true);
        // Equal times are refused too, since sampleKeyFrames() divides by the gap between
        // neighbouring keys.
        if (f.ok() && !out.empty() && key.time <= out.back().time)
            f.fail("key frames must be in increasing order of time");
        if (!f.ok()) return false;
        out.push_back(key);
    }
    return true;
}

bool readMovement(const Json::Value& value, const std::string& path, float frameRate,
                  ArmatureData& armature, std::string& error) {
    JsonFields f(value, path, error);
    MovementData movement;
    movement.name = f.requiredString("name");
    // findMovement() returns the first match, so a second movement of the same name could never be
    // played.
    if (f.ok() && armature.findMovement(movement.name))
        f.failMember("name", "repeats \"" + movement.name + "\"");
    movement.length = frameOrSeconds(f, "frames", "duration", frameRate, true, false);
    // Playback wraps a looping movement once per length; a length far below a
    // frame would wrap without end.
    if (f.ok() && movement.length < kShortestMovement)
        f.fail("the length must be at least 0.001 s");
    movement.loop = f.boolean("loop", false);
    if (f.ok() && f.has("bones")) {
        const Json::Value& bones = f.get("bones");
        if (!bones.isObject()) {
            f.failMember("bones", "must be an object of bone name to key frames");
        } else {
            for (const std::string& boneName : bones.getMemberNames()) {
                const BoneData* bone = armature.findBone(boneName);
                if (!bone) {
                    f.fail("key frames for unknown bone \"" + boneName + "\"");
                    break;
                }
                // The map entry is created even for an empty list, which sampleBone() treats like
                // a bone without key frames. On failure the error text is already set, so the
                // function returns at once.
                if (!readKeyFrames(bones[boneName], path + "/bones/" + boneName, *bone, frameRate,
                                   movement.boneFrames[boneName], error))
                    return false;
            }
        }
    }
    if (!f.ok()) return false;
    armature.movements.push_back(std::move(movement));
    return true;
}

bool readArmature(const Json::Value& value, const std::string& path, float frameRate,
                  std::shared_ptr<ArmatureData>& out, std::string& error) {
    JsonFields f(value, path, error);
    out = std::make_shared<ArmatureData>();
    out->name = f.requiredString("name");
    // Bones are read before movements because key frames look up their bone by name and take its
    // set-up pose as defaults.
    const Json::Value* bones = arrayMember(f, "bones", true);
    for (Json::ArrayIndex i = 0; bones && f.ok() && i < bones->size(); ++i) {
        if (!readBone((*bones)[i], indexed(path, "bones", i), *out, error)) return false;
    }
    const Json::Value* movements = arrayMember(f, "movements", false);
    for (Json::ArrayIndex i = 0; movements && f.ok() && i < movements->size(); ++i) {
        if (!readMovement((*movements)[i], indexed(path, "movements", i), frameRate, *out, error))
            return false;
    }
    return f.ok();
}

BonePose lerpPose(const BonePose& a, const BonePose& b, float t) {
    // Rotation is mixed as a plain number and does not take the short way round: from 0 to 720
    // makes two full turns, and from 350 to 10 turns back through 180.
    auto mix = [t](float from, float to) { return from + (to - from) * t; };
    return BonePose{mix(a.x, b.x), mix(a.y, b.y), mix(a.rotation, b.rotation),
                    mix(a.scaleX, b.scaleX), mix(a.scaleY, b.scaleY)};
}

}  // namespace

// The output is filled as parsing proceeds. After a false result it may already hold the frame
// rate, sheet names and earlier armatures, so it is complete only when this returns true.
bool parseArmatureFile(const std::string& text, ArmatureFileData& out, std::string& error) {
    error.clear();
    Json::Value document;
    if (!parseJsonText(text, document, error)) return false;
    JsonFields top(document, "", error);
    // An absent version counts as 1, the only value in the allowed range.
    top.integer("version", 1, 1, 1);
    out.frameRate = static_cast<float>(top.number("frameRate", 60));
    // Written as a negated comparison so that NaN is refused along with zero and negative rates.
    if (top.ok() && !(out.frameRate > 0)) top.failMember("frameRate", "must be positive");
    if (const Json::Value* sheets = arrayMember(top, "spriteSheets", false)) {
        for (const Json::Value& sheet : *sheets) {
            if (!sheet.isString()) {
                top.failMember("spriteSheets", "must be an array of strings");
                break;
            }
            out.spriteSheets.push_back(sheet.asString());
        }
    }
    const Json::Value* armatures = arrayMember(top, "armatures", true);
    // A missing list has already failed as a required member, so the pointer is not null when
    // top.ok() holds.
    if (top.ok() && armatures->empty()) top.failMember("armatures", "is empty");
    if (!top.ok()) return false;
    std::set<std::string> names;
    for (Json::ArrayIndex i = 0; i < armatures->size(); ++i) {
        std::shared_ptr<ArmatureData> armature;
        // With an empty base the path starts with a slash, which substr(1) drops.
        std::string path = indexed("", "armatures", i).substr(1);
        if (!readArmature((*armatures)[i], path, out.frameRate, armature, error)) return false;
        if (!names.insert(armature->name).second) {
            error = path + ": \"name\" repeats \"" + armature->name + "\"";
            return false;
        }
        out.armatures.push_back(armature);
    }
    return true;
}

// Relies on frames sorted by strictly increasing time. Before the first key its pose is held,
// after the last key that one's is, and in between two neighbours are mixed.
SampledBone sampleKeyFrames(const std::vector<KeyFrame>& frames, float time) {
    SampledBone sample;
    if (frames.empty()) return sample;
    // Becomes the index of the first key later than the given time, so a key takes effect exactly
    // at its own time.
    size_t next = 0;
    while (next < frames.size() && frames[next].time <= time) ++next;
    // Displays are never mixed: the latest one named by a key already reached stays in force
    // through keys that name none.
    for (size_t i = 0; i < next; ++i) {
        if (!frames[i].display.empty()) sample.display = frames[i].display;
    }
    if (next == 0 || next == frames.size()) {
        const KeyFrame& held = next == 0 ? frames.front() : frames.back();
        // No key has been reached yet, so the loop above found nothing and the first key's display
        // goes with its held pose.
        if (next == 0 && !held.display.empty()) sample.display = held.display;
        sample.pose = held.pose;
        sample.opacity = held.opacity;
        return sample;
    }
    const KeyFrame& from = frames[next - 1];
    const KeyFrame& to = frames[next];
    // Without tween, t stays 0 and the earlier key holds until the next one is reached. With keys
    // at 0.2 and 0.6, time 0.3 gives t = 0.25, and an opacity going from 255 to 55 is then 205.
    float t = from.tween ? (time - from.time) / (to.time - from.time) : 0.0f;
    sample.pose = lerpPose(from.pose, to.pose, t);
    sample.opacity = from.opacity + (to.opacity - from.opacity) * t;
    return sample;
}

}  // namespace gb
