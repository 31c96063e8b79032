/*
 * Draws a random colour and remembers the current run in m_recent, which carries over between
 * calls.
 */
#include "level/ShotColourDraw.h"

#include <algorithm>
#include <cstddef>

int ShotColourDraw::draw(std::vector<int> colours, const std::vector<int>& wholeBoard, int gunCode,
                         Random random) {
    if (gunCode != 0 && colours.size() >= 2) {
        auto it = std::find(colours.begin(), colours.end(), gunCode);
        if (it != colours.end()) colours.erase(it);
    }
    if (colours.empty()) colours = wholeBoard;
    if (colours.empty()) {
        m_recent.clear();
        return 1;
    }
    const size_t n = colours.size();
    size_t index = static_cast<size_t>(random()) % n;
    if (!m_recent.empty() && m_recent.back() != colours[index]) m_recent.clear();
    m_recent.push_back(colours[index]);
    // With colours {1, 3, 5} and a run {3, 3}, drawing 3 again moves on to 5 and the run restarts
    // as {5}. A single colour may repeat without limit.
    if (m_recent.size() >= 3 && n >= 2) {
        index = (index + 1) % n;
        m_recent.clear();
        m_recent.push_back(colours[index]);
    }
    return colours[index];
}
