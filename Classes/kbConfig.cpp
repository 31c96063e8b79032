/*
 * Holds the start-up settings: a stored level from the settings store, and the design size and
 * plist names from a JSON file. init() reads the level first, then parses the file into m_root,
 * which must happen before readPlistsConfig() takes the names from it. preLoadPlist() later passes
 * each name to a callback set from outside; until one is set, the names are only logged.
 */
#include "kbConfig.h"

#include "JsonFile.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"

namespace {

// Built on first use, so the setter works even during another file's static initialisation.
kbConfig::PlistPreloader& plistPreloader() {
    static kbConfig::PlistPreloader preloader;
    return preloader;
}

}  // namespace

void kbConfig::setPlistPreloader(PlistPreloader preloader) {
    plistPreloader() = std::move(preloader);
}

int kbConfig::init() {
    m_maxLevel = gb::SettingsStore::instance().getInt("_maxLevel", 0);
    if (m_maxLevel < 0) m_maxLevel = 0;
    // Levels count from 0, so a stored value of kLevelCount or more drops to the last index.
    if (m_maxLevel >= kLevelCount) m_maxLevel = kLevelCount - 1;
    m_currentLevel = m_maxLevel;
    loadConfig();
    readPlistsConfig();
    return 0;
}

int kbConfig::loadConfig() {
    if (!JsonFile::load(kConfigFile, m_root)) return -1;
    // A file without the design size keeps 480 x 800.
    if (!JsonFile::member(m_root, "defaultWidth").isNull()) {
        m_defaultWidth = JsonFile::readFloat(m_root, "defaultWidth", kConfigFile);
    }
    if (!JsonFile::member(m_root, "defaultHeight").isNull()) {
        m_defaultHeight = JsonFile::readFloat(m_root, "defaultHeight", kConfigFile);
    }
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
    for (const std::string& plist : m_plists) {
        if (plistPreloader()) {
            plistPreloader()(plist);
        } else {
            gb::log("preLoadPlist: no sprite-frame cache attached for %s", plist.c_str());
        }
    }
}
