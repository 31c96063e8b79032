#pragma once
// Registry of the armatures of the loaded animation files, by armature name.
// Files are loaded and unloaded as a whole; an armature of an unloaded file can
// no longer be created, while nodes already made keep their data alive.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ArmatureData.h"

namespace gb {

class ArmatureDataManager {
  public:
    static ArmatureDataManager* getInstance();

    // False (one log line naming the file) when the file is missing or bad; then
    // nothing of it is registered. Loading a loaded file again does nothing.
    bool addArmatureFile(const std::string& file);
    void removeArmatureFile(const std::string& file);
    bool isFileLoaded(const std::string& file) const { return m_files.count(file) != 0; }

    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;

    void removeAll();  // tests

  private:
    // The sprite frames the bones name come with the file.
    static void loadSpriteSheets(const std::vector<std::string>& sheets);
    static void unloadSpriteSheets(const std::vector<std::string>& sheets);

    struct LoadedFile {
        std::vector<std::string> armatureNames;
        std::vector<std::string> spriteSheets;
    };
    std::map<std::string, LoadedFile> m_files;
    std::map<std::string, std::shared_ptr<const ArmatureData>> m_armatures;
};

}  // namespace gb
