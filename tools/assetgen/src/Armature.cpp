/*
 * Collects bones and movements into a JSON tree and prints finished trees as one animation
 * document. An ArmatureBuilder owns its tree and returns itself from each adding call, so calls
 * can be chained; entries keep the order in which they were added. Keys start with every channel
 * unset, the small helpers fill in a channel or two, and movement() writes out just the channels
 * that were set. armatureFile() comes last and copies the trees as they stand at that moment.
 */
#include "Armature.h"

namespace assetgen {

ArmatureBuilder::ArmatureBuilder(const std::string& name) {
    v_["name"] = name;
    // Set up front so that an armature without bones or movements still carries both arrays.
    v_["bones"] = Json::Value(Json::arrayValue);
    v_["movements"] = Json::Value(Json::arrayValue);
}

// Values equal to the defaults (no parent, no frame, z 0, rotation 0, scale 1) are left out of the
// JSON. One scale serves both axes.
ArmatureBuilder& ArmatureBuilder::bone(const std::string& name, const std::string& parent,
                                       const std::string& frame, double x, double y, int z,
                                       double rotation, double scale) {
    Json::Value b;
    b["name"] = name;
    if (!parent.empty()) b["parent"] = parent;
    if (!frame.empty()) b["frame"] = frame;
    b["x"] = x;
    b["y"] = y;
    if (z) b["z"] = z;
    if (rotation != 0) b["rotation"] = rotation;
    if (scale != 1) {
        b["scaleX"] = scale;
        b["scaleY"] = scale;
    }
    v_["bones"].append(b);
    return *this;
}

ArmatureBuilder& ArmatureBuilder::movement(
    const std::string& name, int frames, bool loop,
    const std::vector<std::pair<std::string, std::vector<Key>>>& bones) {
    Json::Value m;
    m["name"] = name;
    m["frames"] = frames;
    m["loop"] = loop;
    m["bones"] = Json::Value(Json::objectValue);
    for (const auto& [bone, keys] : bones) {
        Json::Value list(Json::arrayValue);
        for (const Key& k : keys) {
            Json::Value j;
            j["frame"] = k.frame;
            // The unset mark is an ordinary number, -1e30, so comparing with != works; a real NaN
            // would differ even from itself and always be written.
            if (k.x != Key::NAN_UNSET()) j["x"] = k.x;
            if (k.y != Key::NAN_UNSET()) j["y"] = k.y;
            if (k.rotation != Key::NAN_UNSET()) j["rotation"] = k.rotation;
            if (k.scaleX != Key::NAN_UNSET()) j["scaleX"] = k.scaleX;
            if (k.scaleY != Key::NAN_UNSET()) j["scaleY"] = k.scaleY;
            // Zero is a real opacity, so unset is any negative value: fade(10, 0) does write an
            // opacity of 0.
            if (k.opacity >= 0) j["opacity"] = k.opacity;
            if (!k.display.empty()) j["display"] = k.display;
            list.append(j);
        }
        // Keyed by bone name, so a bone listed twice keeps just its last list of keys.
        m["bones"][bone] = list;
    }
    v_["movements"].append(m);
    return *this;
}

std::string armatureFile(const std::vector<std::string>& sheets,
                         const std::vector<ArmatureBuilder>& armatures) {
    Json::Value doc;
    doc["version"] = 1;
    doc["frameRate"] = 60;
    for (const auto& s : sheets) doc["spriteSheets"].append(s);
    for (const auto& a : armatures) doc["armatures"].append(a.json());
    Json::StreamWriterBuilder builder;
    builder["indentation"] = " ";
    return Json::writeString(builder, doc) + "\n";
}

// Sets no channel at all, leaving the caller to fill in others, such as display.
Key at(int frame) {
    Key k;
    k.frame = frame;
    return k;
}
Key pos(int frame, double x, double y) {
    Key k;
    k.frame = frame;
    k.x = x;
    k.y = y;
    return k;
}
Key rot(int frame, double degrees) {
    Key k;
    k.frame = frame;
    k.rotation = degrees;
    return k;
}
Key scl(int frame, double sx, double sy) {
    Key k;
    k.frame = frame;
    k.scaleX = sx;
    k.scaleY = sy;
    return k;
}
Key fade(int frame, int opacity) {
    Key k;
    k.frame = frame;
    k.opacity = opacity;
    return k;
}

}  // namespace assetgen
