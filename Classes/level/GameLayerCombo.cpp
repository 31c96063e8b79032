// Turns in a row that burst bubbles: the bonus joins the score, and the
// ComboView shows the banner, the praise and the effects of long combos.
#include "profile/GameConfig.h"
#include "level/GameLayer.h"
#include "profile/GlobalData.h"
#include "common/Navigator.h"

namespace {

// The guide shown once, the first time a combo runs past 8.
constexpr int kLongComboGuide = 74;

void showLongComboGuideOnce() {
    GlobalData& profile = GlobalData::getSingleton();
    if (profile.isGuideShown(kLongComboGuide)) return;
    Navigator* nav = Navigator::active();
    GameConfig* config = GameConfig::getInst();
    if (nav && config) nav->openGuide(config->getALevelTutorialData(kLongComboGuide));
    profile.setGuideShown(kLongComboGuide);
}

}  // namespace

void GameLayer::showCombo(int) {
    if (m_comboCount > 0) m_combo.playPopSound(m_comboCount);
    if (m_comboCount > 1) {
        const int bonus = ComboView::bonusFor(m_comboCount, m_turnScore);
        m_combo.showBanner(m_comboCount, bonus);
        m_score += bonus;
    }
    if (m_comboCount < 4)
        removeComboEffect();
    else
        addComboEffect();
    m_turnScore = 0;
}

void GameLayer::playComboSound() {
    m_combo.playPraise();
}

void GameLayer::addComboEffect() {
    m_combo.addEffects(m_comboCount, showLongComboGuideOnce);
}

void GameLayer::removeComboEffect() {
    m_combo.removeEffects();
}
