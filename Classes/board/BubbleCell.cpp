/*
 * Keeps a cell's derived values in step with its code. The filter type is worked out from the code
 * and the markings, so it has to be refreshed after either changes.
 */
#include "board/BubbleCell.h"

void BubbleCell::setFilterTypeByState() {
    m_filterType =
        filterTypeFor(state, m_chainState, m_reduceMovesState, m_addMovesState, m_addEnergyState);
}

// With the cycle {1, 2, 3, 5}, a step from index 3 wraps to index 0 and shows 1. A cell without a
// cycle keeps its colour.
void BubbleCell::changeRandomColor() {
    if (m_colourCycle.empty()) return;
    m_colourIndex += 1;
    if (m_colourIndex >= static_cast<int>(m_colourCycle.size())) m_colourIndex = 0;
    m_currentColour = m_colourCycle[m_colourIndex];
}

// Markings are left in place, so a locked cell keeps FILTER_CHAIN under its new code. Recolouring
// to the same code changes nothing, not even the phase.
int BubbleCell::recolourTo(int code) {
    const int old = state;
    if (code == state) return old;
    state = code;
    setFilterTypeByState();
    if (state != 0) m_phase = BubblePhase::OnBoard;
    return old;
}
