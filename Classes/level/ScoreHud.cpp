/*
 * Shows the level's score on widgets of a HUD layout that it only points to. attach comes first:
 * it hands over the layer and the root, and the later lookups by name or tag do nothing when the
 * root or the widget is null. Stars and markers are found by tags counted up from a base, one per
 * star. floatPoints uses the layer alone and leaves each label to remove itself.
 */
#include "level/ScoreHud.h"
#include "level/NodeTags.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "level/BubbleEffects.h"
#include "level/StarRating.h"
#include "engine/actions/Actions.h"
#include "engine/labels/LabelAtlas.h"
#include "engine/ui/UILoadingBar.h"
#include "engine/ui/UITextWidget.h"
#include "engine/ui/Widget.h"

namespace {

// Marks a star widget that already carries its sparkle.
class SparkleMark : public gb::Ref {
  public:
    bool init() { return true; }
};

struct LabelStyle {
    const char* atlas;
    int width, height;
    // The character of the atlas's first cell. The yellow atlas starts at '/', the one just before
    // '0', so its digits begin at the second cell.
    char first;
    float scale;
};
// 0: a burst's small digits; 1: a fall's or a bonus's yellow ones.
constexpr LabelStyle kLabelStyles[2] = {{"font_score_small.png", 20, 26, '0', 0.9f},
                                        {"font_score_yellow.png", 30, 40, '/', 0.75f}};

}  // namespace

void ScoreHud::attach(gb::Node* layer, gb::Widget* root) {
    m_layer = layer;
    m_root = root;
    // The cached label belongs to the previous layout, so showGold has to look it up again under
    // the new root.
    m_goldLabel = nullptr;
}

gb::Widget* ScoreHud::widget(const char* name) const {
    return m_root ? m_root->findByName(name) : nullptr;
}

void ScoreHud::hideStars() {
    if (!m_root) return;
    for (int i = 0; i < 3; ++i)
        if (gb::Widget* star = m_root->findByTag(kBarStarTag + i)) star->setVisible(false);
}

void ScoreHud::lightStars(int count) {
    if (!m_root) return;
    for (int i = 0; i < count; ++i) {
        gb::Widget* star = m_root->findByTag(kBarStarTag + i);
        if (!star) continue;
        star->setVisible(true);
        // The tag is found only while a pop is running, which keeps repeated calls from stacking
        // pops on one star.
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
            // Set even when the effect could not be created, so later calls neither add a second
            // sparkle nor try again.
            star->setUserObject(gb::createAutoreleased<SparkleMark>());
        }
    }
}

void ScoreHud::placeStarMarkers(int star1, int star2, int star3) {
    if (!m_root) return;
    // Offsets count from the bar's left end: 0 lands at minus half of kBarSpan, and half of
    // kBarSpan lands at x 0.
    const std::array<float, 3> offsets = StarRating::markerOffsets(star1, star2, star3);
    for (int i = 0; i < 3; ++i) {
        gb::Widget* marker = m_root->findByTag(kStarMarkerTag + i);
        gb::Widget* star = m_root->findByTag(kBarStarTag + i);
        if (!marker || !star) continue;
        // The markers sit in a holder centred on the bar.
        marker->setPositionX(-StarRating::kBarSpan / 2 + offsets[i]);
        star->setPositionX(marker->getPositionX());
    }
}

bool ScoreHud::hasStarBar() const {
    return dynamic_cast<gb::UILoadingBar*>(widget("ProgressBar_currentStarHp")) != nullptr;
}

void ScoreHud::showBarPercent(int percent) {
    if (auto* bar = dynamic_cast<gb::UILoadingBar*>(widget("ProgressBar_currentStarHp")))
        bar->setPercent(static_cast<float>(percent));
}

void ScoreHud::showGold(int gold) {
    if (!m_goldLabel) m_goldLabel = dynamic_cast<gb::UITextWidget*>(widget("BitmapLabel_gold"));
    if (!m_goldLabel) return;
    const std::string text = std::to_string(gold);
    // Called every frame, so the text is set only when the number has changed.
    if (m_goldLabel->getStringValue() != text) m_goldLabel->setText(text);
}

void ScoreHud::floatPoints(int points, gb::Vec2 position, float delay, int style, float cellWidth) {
    const LabelStyle& look = kLabelStyles[style == 1 ? 1 : 0];
    char text[24];
    std::snprintf(text, sizeof text, "%d", points);
    gb::LabelAtlas* label =
        gb::LabelAtlas::create(text, look.atlas, look.width, look.height, look.first);
    if (delay > 0.f) {
        // Labels of one batch spread sideways so they do not pile up.
        const float r = static_cast<float>(lrand48()) / 2147483648.f;
        // r lies in 0 up to 1, so with a cellWidth of 60 an r of 0 shifts the label by -30 and
        // 0.75 shifts it by +15.
        position.x += (r * 2.f - 1.f) * cellWidth * 0.5f;
    }
    label->setPosition(position);
    label->setVisible(false);
    label->setScale(0.f);
    label->setAnchorPoint(gb::Vec2{0.5f, 0.5f});
    m_layer->addChild(label, 9);
    // Runs beside the scaling below: hidden for the delay, then on show for 0.8 s, then removed
    // from the layer.
    label->runAction(gb::Sequence::create(gb::DelayTime::create(delay), gb::Show::create(),
                                          gb::DelayTime::create(0.2f), gb::DelayTime::create(0.6f),
                                          gb::RemoveSelf::create(), nullptr));
    label->runAction(gb::Sequence::create(gb::DelayTime::create(delay),
                                          gb::ScaleTo::create(0.15f, look.scale), nullptr));
}
