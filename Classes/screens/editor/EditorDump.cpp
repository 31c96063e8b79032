#include "screens/editor/EditorDump.h"

#include "common/Navigator.h"
#include "common/RunningScene.h"
#include "common/PopupTags.h"
#include "editing/EditorSession.h"
#include "engine/platform/StateDump.h"

namespace EditorDump {

void registerSection() {
    gb::StateDump::addSection("editor", [] {
        Navigator* navigator = Navigator::active();
        EditorSession* session =
            navigator && navigator->editorSession ? navigator->editorSession() : nullptr;
        if (!session) return Json::Value();
        Json::Value dump = session->editorDump();
        // While the board is tried in the level scene the session waits.
        dump["shown"] = runningSceneChild(kEditorLayerTag) != nullptr;
        return dump;
    });
}

}  // namespace EditorDump
