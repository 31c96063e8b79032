/*
 * Turns animation files into shared armature data that can be looked up by name, and takes them
 * out again one file at a time. Adding a file parses it, registers its armatures, loads its sprite
 * sheets and then records both lists under the file name. Removal works from that record, so it
 * needs no second parse.
 */
#include "engine/animation/ArmatureDataManager.h"

#include "engine/base/Log.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/DataFile.h"

namespace gb {

namespace {
constexpr const char* kOwner = "ArmatureDataManager";
}

ArmatureDataManager* ArmatureDataManager::getInstance() {
    static ArmatureDataManager instance;
    return &instance;
}

bool ArmatureDataManager::addArmatureFile(const std::string& file) {
    if (isFileLoaded(file)) return true;
    ArmatureFileData data;
    // Parsing fills a local, so a missing or bad file returns before either map or the sprite
    // frame cache has changed.
    if (!loadDataFile(kOwner, file, data, parseArmatureFile)) return false;
    LoadedFile loaded;
    loaded.spriteSheets = data.spriteSheets;
    for (const auto& armature : data.armatures) {
        // A later file may reuse an armature name: the newest one wins, as a
        // reload of changed art should.
        m_armatures[armature->name] = armature;
        loaded.armatureNames.push_back(armature->name);
    }
    // Must come before the next line, which moves loaded, and this list with it, into m_files.
    loadSpriteSheets(loaded.spriteSheets);
    m_files[file] = std::move(loaded);
    return true;
}

void ArmatureDataManager::removeArmatureFile(const std::string& file) {
    auto found = m_files.find(file);
    if (found == m_files.end()) return;
    for (const std::string& name : found->second.armatureNames) {
        // Only drop the name when no other loaded file registered it since.
        bool claimedElsewhere = false;
        for (const auto& other : m_files) {
            if (other.first == file) continue;
            for (const std::string& otherName : other.second.armatureNames)
                claimedElsewhere |= otherName == name;
        }
        if (!claimedElsewhere) m_armatures.erase(name);
    }
    unloadSpriteSheets(found->second.spriteSheets);
    // Erased last, because found points into this entry, and so does file when removeAll() passes
    // the map's own key.
    m_files.erase(found);
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(
    const std::string& name) const {
    auto found = m_armatures.find(name);
    // An unknown name gives nullptr, so callers need to test the result.
    return found == m_armatures.end() ? nullptr : found->second;
}

void ArmatureDataManager::removeAll() {
    while (!m_files.empty()) removeArmatureFile(m_files.begin()->first);
    m_armatures.clear();
}

void ArmatureDataManager::loadSpriteSheets(const std::vector<std::string>& sheets) {
    for (const std::string& sheet : sheets)
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

void ArmatureDataManager::unloadSpriteSheets(const std::vector<std::string>& sheets) {
    for (const std::string& sheet : sheets)
        SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
}

}  // namespace gb
