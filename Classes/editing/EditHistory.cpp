#include "editing/EditHistory.h"

#include <utility>

void EditHistory::record(const LevelData& before) {
    if (m_undo.size() == kMostSteps) m_undo.erase(m_undo.begin());
    m_undo.push_back(before);
    m_redo.clear();
}

bool EditHistory::undo(LevelData& current) {
    if (m_undo.empty()) return false;
    m_redo.push_back(std::move(current));
    current = std::move(m_undo.back());
    m_undo.pop_back();
    return true;
}

bool EditHistory::redo(LevelData& current) {
    if (m_redo.empty()) return false;
    m_undo.push_back(std::move(current));
    current = std::move(m_redo.back());
    m_redo.pop_back();
    return true;
}

void EditHistory::clear() {
    m_undo.clear();
    m_redo.clear();
}
