/*
 * Moves whole records between two stacks, with the state being edited held by the caller: a step
 * pushes that state on one stack and takes its replacement from the other.
 */
#include "editing/EditHistory.h"

#include <utility>

void EditHistory::keepBefore(const LevelData& before) {
    // The cap is needed here alone: a step only moves a record across, so both stacks together
    // stay within kMostSteps.
    if (m_undo.size() == kMostSteps) m_undo.erase(m_undo.begin());
    m_undo.push_back(before);
    m_redo.clear();
}

bool EditHistory::stepBack(LevelData& current) {
    if (m_undo.empty()) return false;
    // The current state must be moved out before it is overwritten, or redo would have nothing to
    // return to.
    m_redo.push_back(std::move(current));
    current = std::move(m_undo.back());
    m_undo.pop_back();
    return true;
}

bool EditHistory::stepForward(LevelData& current) {
    if (m_redo.empty()) return false;
    m_undo.push_back(std::move(current));
    current = std::move(m_redo.back());
    m_redo.pop_back();
    return true;
}
