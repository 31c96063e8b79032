// Points for every bubble that bursts or falls (the board's rules), added to
// the score with the suit's factor and floated up by the ScoreHud.
#include "level/GameLayer.h"
#include "profile/GlobalData.h"

int GameLayer::getRemoveBubbleScore(int key, bool bonus) {
    return m_rules.burstPoints(key, bonus);
}

int GameLayer::getDropBubbleScore(int key, bool bonus) {
    return m_rules.fallPoints(key, bonus);
}

void GameLayer::getRemoveBubbleNum(int& colour, int& special, int& cat, int& other) {
    BatchCounts counts{colour, special, cat, other};
    m_rules.countBatch(m_eraseList, counts);
    colour = counts.colour;
    special = counts.special;
    cat = counts.cat;
    other = counts.other;
}

void GameLayer::resetLevelCounters() {
    m_turnScore = 0;
    m_combo.resetForLevel();
    m_cats.startLevel();
}

void GameLayer::readScoreFactor() {
    m_scoreFactor = GlobalData::getSingleton().getsuitScoreAdd();
}

int GameLayer::scoredPoints(int points) const {
    // Single precision and truncated: 10 at 1.15 is 11, not 12.
    const float scaled = static_cast<float>(points) * m_scoreFactor;
    return static_cast<int>(scaled);
}

void GameLayer::addScore(int points, gb::Vec2 position, float delay, int style) {
    const int added = scoredPoints(points);
    m_hud.floatPoints(added, position, delay, style, m_board.cellWidth());
    m_score += added;
    refreshStarBar();
}
