#pragma once
// Undo and redo over whole level records: every change (a cell, a stroke of
// cells, a field) keeps the record as it was before it. Records are a few
// hundred integers, so keeping whole ones is simpler than keeping changes and
// cannot miss a part of one.
#include <cstddef>
#include <vector>

#include "profile/LevelData.h"

class EditHistory {
  public:
    // Keeps `before` as the state the next undo returns to, and forgets what
    // could have been redone.
    void keepBefore(const LevelData& before);
    // The state to go back to from `current`, which redo will return to;
    // false with nothing to undo.
    bool stepBack(LevelData& current);
    bool stepForward(LevelData& current);

    size_t undoDepth() const { return m_undo.size(); }
    size_t redoDepth() const { return m_redo.size(); }

  private:
    // Far beyond an afternoon of edits; the oldest go first.
    static constexpr size_t kMostSteps = 500;
    std::vector<LevelData> m_undo;
    std::vector<LevelData> m_redo;
};
