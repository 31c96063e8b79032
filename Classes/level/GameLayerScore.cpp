// Points for every bubble that bursts or falls, and the floating labels that
// show them.
#include <cstdio>
#include <cstdlib>

#include "level/GameLayer.h"
#include "profile/GlobalData.h"
#include "engine/actions/Actions.h"
#include "engine/labels/LabelAtlas.h"
#include "engine/ui/UILoadingBar.h"

namespace {

struct LabelStyle {
    const char* atlas;
    int width, height;
    char first;
    float scale;
};
// 0: a burst's small digits; 1: a fall's or a bonus's yellow ones.
constexpr LabelStyle kLabelStyles[2] = {{"font_score_small.png", 20, 26, '0', 0.9f},
                                        {"font_score_yellow.png", 30, 40, '/', 0.75f}};

}  // namespace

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
    m_lastPraise = 0;
    m_savedCatCount = 0;
    m_usedCatSpots.clear();
    m_saveSoundLock = false;
    m_catsCelebrate = false;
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
    const LabelStyle& look = kLabelStyles[style == 1 ? 1 : 0];
    char text[24];
    std::snprintf(text, sizeof text, "%d", added);
    gb::LabelAtlas* label =
        gb::LabelAtlas::create(text, look.atlas, look.width, look.height, look.first);
    if (delay > 0.f) {
        // Labels of one batch spread sideways so they do not pile up.
        const float r = static_cast<float>(lrand48()) / 2147483648.f;
        position.x += (r * 2.f - 1.f) * m_board.cellWidth() * 0.5f;
    }
    label->setPosition(position);
    label->setVisible(false);
    label->setScale(0.f);
    label->setAnchorPoint(gb::Vec2{0.5f, 0.5f});
    addChild(label, 9);
    label->runAction(gb::Sequence::create(gb::DelayTime::create(delay), gb::Show::create(),
                                          gb::DelayTime::create(0.2f), gb::DelayTime::create(0.6f),
                                          gb::RemoveSelf::create(), nullptr));
    label->runAction(gb::Sequence::create(gb::DelayTime::create(delay),
                                          gb::ScaleTo::create(0.15f, look.scale), nullptr));
    m_score += added;
    if (auto* bar = dynamic_cast<gb::UILoadingBar*>(findWidget("ProgressBar_currentStarHp")))
        bar->setPercent(static_cast<float>(getCurrenStarPercentage(m_score)));
}
