#include "profile/kbConfig.h"

#include <cmath>

#include "common/JsonFile.h"
#include "engine/base/Log.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/storage/SettingsStore.h"

namespace {

// A design size that is not a positive number would break screen fitting, so
// such a value keeps the default.
void readDesignLength(const Json::Value& root, const char* key, float& length) {
    const Json::Value& value = JsonFile::member(root, key);
    if (value.isNull()) return;
    float read = value.isNumeric() ? JsonFile::toFloat(value) : 0.0f;
    if (read > 0.0f && std::isfinite(read)) {
        length = read;
        return;
    }
    gb::log("%s: \"%s\" is not a positive number; %g is kept", kbConfig::kConfigFile, key,
            static_cast<double>(length));
}

}  // namespace

int kbConfig::init() {
    m_maxLevel = gb::SettingsStore::instance().getInt("_maxLevel", 0);
    if (m_maxLevel < 0) m_maxLevel = 0;
    if (m_maxLevel >= kLevelCount) m_maxLevel = kLevelCount - 1;
    m_currentLevel = m_maxLevel;
    loadConfig();
    readPlistsConfig();
    return 0;
}

int kbConfig::loadConfig() {
    if (!JsonFile::load(kConfigFile, m_root)) return -1;
    // A file without the design size keeps the director's default.
    readDesignLength(m_root, "defaultWidth", m_defaultWidth);
    readDesignLength(m_root, "defaultHeight", m_defaultHeight);
    return 0;
}

void kbConfig::readPlistsConfig() {
    if (m_root.isNull()) return;
    const Json::Value& plists = JsonFile::member(m_root, "plists");
    if (plists.isNull()) return;
    if (!plists.isArray()) {
        gb::log("%s: \"plists\" is not an array", kConfigFile);
        return;
    }
    for (const Json::Value& plist : plists) {
        if (plist.isString()) {
            m_plists.push_back(plist.asString());
        } else {
            gb::log("%s: an entry of \"plists\" is not a text", kConfigFile);
        }
    }
}

void kbConfig::preLoadPlist() {
    // A list that cannot be used is logged by the cache; the others still load.
    gb::SpriteFrameCache* frames = gb::SpriteFrameCache::getInstance();
    for (const std::string& plist : m_plists) frames->addSpriteFramesWithFile(plist);
}
