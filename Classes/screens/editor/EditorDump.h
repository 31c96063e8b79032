#pragma once
// The headless dump's "editor" section: the editing session, while there is
// one (docs/headless.md).
namespace EditorDump {
void registerSection();
}
