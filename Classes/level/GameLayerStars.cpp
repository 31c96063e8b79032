// The star bar of the HUD, the stars a score earns, and the gold label.
#include <algorithm>
#include <string>

#include "level/BubbleEffects.h"
#include "level/GameLayer.h"
#include "profile/GlobalData.h"
#include "profile/LevelData.h"
#include "engine/actions/Actions.h"
#include "engine/ui/UILoadingBar.h"
#include "engine/ui/UITextWidget.h"
#include "engine/ui/Widget.h"

namespace {

constexpr int kStarTag = 100;
constexpr int kMarkerTag = 200;
constexpr int kStarPopActionTag = 10086;
// The stretch of the bar, in points, that the third threshold fills.
constexpr float kBarSpan = 120.f;

// Marks a star widget that already carries its sparkle.
class SparkleMark : public gb::Ref {
  public:
    bool init() { return true; }
};

gb::Widget* starWidget(gb::Widget* root, int tag) {
    return root ? root->findByTag(tag) : nullptr;
}

}  // namespace

int GameLayer::getFinalStar() const {
    const int s = m_score;
    if (s <= 0 || !m_levelData) return 0;
    const LevelData& level = *m_levelData;
    if (s >= level.level_star1 && s < level.level_star2) return 1;
    if (s >= level.level_star2 && s < level.level_star3) return 2;
    if (s >= level.level_star3) return 3;
    return 0;
}

int GameLayer::getCurrenStarPercentage(int score) {
    const int stars = getFinalStar();
    for (int i = 0; i < stars; ++i) {
        gb::Widget* star = starWidget(m_uiRoot, kStarTag + i);
        if (!star) continue;
        star->setVisible(true);
        if (!star->getActionByTag(kStarPopActionTag)) {
            gb::Action* pop = gb::Sequence::create(gb::ScaleTo::create(0.25f, 1.5f),
                                                   gb::ScaleTo::create(0.25f, 1.f), nullptr);
            pop->setTag(kStarPopActionTag);
            star->runAction(pop);
        }
        if (!star->getUserObject()) {
            if (gb::Node* sparkle =
                    createParticleEffect("res/effect_skill/huojian/huojian02.plist")) {
                sparkle->setAnchorPoint(gb::Vec2{0.f, 0.f});
                sparkle->setPosition(0.f, 0.f);
                star->addChild(sparkle, 1);
            }
            star->setUserObject(gb::createAutoreleased<SparkleMark>());
        }
    }
    const int third = m_levelData ? m_levelData->level_star3 : 0;
    if (third <= 0) return 0;
    const int percent =
        static_cast<int>(static_cast<float>(score) / static_cast<float>(third) * 100.f);
    return std::clamp(percent, 0, 100);
}

void GameLayer::setStarPosition() {
    if (!m_levelData || m_levelData->level_star3 <= 0) return;
    const float third = static_cast<float>(m_levelData->level_star3);
    const float offsets[3] = {m_levelData->level_star1 / third * kBarSpan,
                              m_levelData->level_star2 / third * kBarSpan, kBarSpan};
    for (int i = 0; i < 3; ++i) {
        gb::Widget* marker = starWidget(m_uiRoot, kMarkerTag + i);
        gb::Widget* star = starWidget(m_uiRoot, kStarTag + i);
        if (!marker || !star) continue;
        // The markers sit in a holder centred on the bar.
        marker->setPositionX(-kBarSpan / 2 + offsets[i]);
        star->setPositionX(marker->getPositionX());
    }
}

void GameLayer::showGoldNum() {
    auto* label = dynamic_cast<gb::UITextWidget*>(findWidget("BitmapLabel_gold"));
    if (label) label->setText(std::to_string(GlobalData::getSingleton().getGlod()));
}

void GameLayer::showLevelScores() {
    for (int i = 0; i < 3; ++i)
        if (gb::Widget* star = starWidget(m_uiRoot, kStarTag + i)) star->setVisible(false);
    setStarPosition();
    if (auto* bar = dynamic_cast<gb::UILoadingBar*>(findWidget("ProgressBar_currentStarHp")))
        bar->setPercent(static_cast<float>(getCurrenStarPercentage(m_score)));
    showGoldNum();
}
