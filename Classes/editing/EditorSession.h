#pragma once
// One editing session: the level being edited (its number, its record), the
// code the palette has chosen, the history of changes, the last message and
// the proof. Every change goes through here, so each is checked and undoable;
// the editor scene draws what it holds and hands it the player's input. It
// outlives the scene: a test play leaves the editor and comes back to it.
#include <functional>
#include <memory>
#include <string>

#include <json/json.h>

#include "editing/EditHistory.h"
#include "editing/EditorPlaces.h"
#include "editing/LevelFields.h"
#include "editing/ProofSummary.h"
#include "profile/LevelData.h"

class EditorSession {
  public:
    static constexpr int kProofSeeds = 50;
    static constexpr int kNewLevelRows = 8;

    // A level of `columns` columns; `level.index` is number − 1.
    EditorSession(int number, const LevelData& level, int columns);
    // A proof still running is stopped: nobody will read it.
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;
    // An empty board with the fields a new level starts from.
    static LevelData emptyLevel(int number, int columns);

    int number() const { return m_number; }
    int columns() const { return m_columns; }
    int rows() const { return static_cast<int>(m_level.targetGrids.size()); }
    const LevelData& level() const { return m_level; }
    int codeAt(int row, int column) const;

    // ---- The palette ----
    int chosenEntry() const { return m_entry; }
    int chosenColour() const { return m_colour; }
    int chosenCode() const;
    void chooseEntry(int entry);
    void chooseColour(int colour);
    // The next or previous palette entry (wrapping).
    void stepEntry(int by);

    // ---- Changes; each refused one says why in the message ----
    // Places the chosen code; inside a stroke the whole stroke is one undo step.
    bool placeChosen(int row, int column);
    bool eraseCell(int row, int column);
    void beginStroke();
    void endStroke();
    bool setField(LevelField field, double value);
    bool nudgeField(LevelField field, int steps);
    bool undoChange();
    bool redoChange();
    size_t undoDepth() const { return m_history.undoDepth(); }
    size_t redoDepth() const { return m_history.redoDepth(); }

    // The field the panel's keys change.
    LevelField selectedField() const { return m_field; }
    void selectField(int by);
    void selectField(LevelField field) { m_field = field; }

    // ---- Using the board ----
    // Whether the board may be played or proven; if not the message says why.
    bool checkPlayable(const char* what);
    bool saveLevel();
    // Told the record each time a save has written it.
    void setSavedHook(std::function<void(const LevelData&)> saved) { m_saved = std::move(saved); }

    // ---- The proof ----
    bool startProof();
    // Called every frame: takes what the bot has finished.
    void pollProof();
    bool proving() const { return m_proving; }
    const ProofProgress& proofProgress() const { return m_progress; }
    bool hasProof() const { return m_hasProof; }
    const ProofSummary& proof() const { return m_proof; }

    const std::string& message() const { return m_message; }
    bool messageRefuses() const { return m_refused; }
    void tell(const std::string& message, bool refused);

    Json::Value editorDump() const;

  private:
    bool changeCell(int row, int column, int code);
    void keepForUndo();

    int m_number;
    int m_columns;
    LevelData m_level;
    EditHistory m_history;
    int m_entry = 1;
    int m_colour = 1;
    LevelField m_field = LevelField::Moves;
    bool m_inStroke = false;
    bool m_strokeRecorded = false;
    std::string m_message;
    bool m_refused = false;

    bool m_proving = false;
    ProofProgress m_progress;
    bool m_hasProof = false;
    ProofSummary m_proof;
    std::function<void(const LevelData&)> m_saved;
};
