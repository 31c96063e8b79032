#include "screens/finish/GameFinishLayer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "screens/finish/FinishViewKit.h"

namespace {
const char* const kScoreLabel = "BitmapLabel_win_get_score";
const char* const kCountKey = "updateWinScore";
}  // namespace

GameFinishLayer* GameFinishLayer::create() {
    return gb::createAutoreleased<GameFinishLayer>();
}

void GameFinishLayer::setData(bool win, int level, int score, int stars, int extra) {
    kbFinishLayer::setData(win, level, score, stars, extra);
    if (!win) return;
    m_targetScore = score;
    FinishViewKit::setText(findWidget(kScoreLabel), "1");
    schedule([this](float dt) { updateWinScore(dt); }, 0.02f, kCountKey);
}

void GameFinishLayer::updateWinScore(float) {
    gb::Widget* label = findWidget(kScoreLabel);
    int value = std::atoi(FinishViewKit::textOf(label).c_str());
    if (value < m_targetScore) {
        value += (m_targetScore + 49) / 50;
        FinishViewKit::setText(label, std::to_string(std::min(value, m_targetScore)));
    }
    if (value >= m_targetScore) {
        // The count starts at 1, so a score of 0 would otherwise stay at 1.
        FinishViewKit::setText(label, std::to_string(m_targetScore));
        unschedule(kCountKey);
    }
}
