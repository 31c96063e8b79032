/*
 * Chooses the record a session starts from, falling back to an empty board when no stored one is
 * found, and ties saves of shipped levels back to the configuration in memory.
 */
#include "editing/EditorOpening.h"

#include "editing/EditorPlaces.h"
#include "editing/LevelStore.h"
#include "profile/GameConfig.h"

std::unique_ptr<EditorSession> openEditorSession(int number, GameConfig* config) {
    const int columns = config ? config->getCol() : 10;
    LevelData level = EditorSession::emptyLevel(number, columns);
    std::string error;
    if (number <= LevelStore::kShippedLevels) {
        // Level numbers start at 1 and the configuration's records at 0, so level 1 is record 0.
        if (const LevelData* shipped = config ? config->getLevelData(number - 1) : nullptr)
            level = *shipped;
    } else if (!EditorPlaces::current().dataFolder.empty()) {
        const std::string file =
            LevelStore::userLevelFile(EditorPlaces::current().dataFolder, number);
        // Read into a separate record, so a failed read leaves the empty level whole.
        LevelData read;
        if (LevelStore::readRecordFile(file, columns, read, error)) level = read;
    }
    auto session = std::make_unique<EditorSession>(number, level, columns);
    session->tell("editing level " + std::to_string(number), false);
    // The running game plays a saved shipped level as saved from then on.
    if (config && number <= LevelStore::kShippedLevels)
        session->setSavedHook([config, number](const LevelData& saved) {
            // Looked up again at each save; the hook holds the bare `config` pointer, which must
            // stay valid as long as the session can save.
            LevelData* shipped = config->getLevelData(number - 1);
            if (!shipped) return;
            // Copied out first, because the assignment replaces the whole record and these two
            // must keep the running game's values.
            const int star = shipped->star, score = shipped->score;
            *shipped = saved;
            shipped->star = star;
            shipped->score = score;
        });
    return session;
}
