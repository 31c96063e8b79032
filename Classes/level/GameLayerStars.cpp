// The stars a score earns and the HUD that shows them and the gold: the rule
// is StarRating's, the widgets are the ScoreHud's.
#include "level/GameLayer.h"
#include "level/StarRating.h"
#include "profile/GlobalData.h"
#include "profile/LevelData.h"

int GameLayer::getFinalStar() const {
    if (!m_levelData) return 0;
    const LevelData& level = *m_levelData;
    return StarRating::starsFor(m_score, level.level_star1, level.level_star2, level.level_star3);
}

int GameLayer::getCurrenStarPercentage(int score) {
    m_hud.lightStars(getFinalStar());
    return StarRating::barPercent(score, m_levelData ? m_levelData->level_star3 : 0);
}

void GameLayer::setStarPosition() {
    if (!m_levelData || m_levelData->level_star3 <= 0) return;
    m_hud.placeStarMarkers(m_levelData->level_star1, m_levelData->level_star2,
                           m_levelData->level_star3);
}

void GameLayer::showGoldNum() {
    m_hud.showGold(GlobalData::getSingleton().getGlod());
}

void GameLayer::refreshStarBar() {
    if (m_hud.hasStarBar()) m_hud.showBarPercent(getCurrenStarPercentage(m_score));
}

void GameLayer::showLevelScores() {
    m_hud.hideStars();
    setStarPosition();
    refreshStarBar();
    showGoldNum();
}
