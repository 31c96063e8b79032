/*
 * Holds the table that ties each target's name to its function, and looks a target up in it by
 * exact name.
 */
#include "FuzzTargets.h"

const std::vector<FuzzTarget>& fuzzTargets() {
    static const std::vector<FuzzTarget> targets = {
        {"config", fuzzConfig},           {"level", fuzzLevelRecord},
        {"tutorials", fuzzTutorials},     {"texttable", fuzzTextTable},
        {"spritesheet", fuzzSpriteSheet}, {"bmfont", fuzzBitmapFont},
        {"atlaslabel", fuzzAtlasLabel},   {"layout", fuzzLayout},
        {"armature", fuzzArmature},       {"particles", fuzzParticles},
        {"image", fuzzImageHeader},       {"script", fuzzScript},
        {"store", fuzzSettingsStore},
    };
    return targets;
}

const FuzzTarget* findFuzzTarget(const std::string& name) {
    // The table is a static that lives until exit, so the returned pointer stays valid.
    for (const FuzzTarget& target : fuzzTargets())
        if (name == target.name) return &target;
    return nullptr;
}
