// The end of a level: the level-end popup with the view the finish kind asks
// for, the result stored and handed to it, the level's frame stopped.
#include "level/BubbleEffects.h"
#include "profile/GameConfig.h"
#include "level/GameLayer.h"
#include "profile/TutorialData.h"
#include "screens/finish/kbFinishLayer.h"
#include "control/kbMainControl.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/menu/MenuItem.h"

namespace {

constexpr int kWinTutorial = 4;
constexpr int kLoseTutorial = 5;

kbFinishLayer* openFinishPopup(GameLayer* level) {
    kbMainControl* control = kbMainControl::getInst();
    kbFinishLayer* popup = control ? control->addFinishLayer() : nullptr;
    if (!popup) {
        gb::log("finishLevel: no level-end popup could be added");
        return nullptr;
    }
    popup->setGameLayer(level);
    return popup;
}

}  // namespace

void GameLayer::finishLevel(float) {
    removeComboEffect();
    gb::AudioEngine::getInstance()->pauseBackgroundMusic();
    m_isFinished = true;

    const bool won = m_finishKind == FinishKind::Won;
    if (m_finishKind == FinishKind::OutOfMoves || m_finishKind == FinishKind::DeathBubble) {
        playGameEffect("res/music/ogg/Penguin_Miss1.ogg");
        if (kbFinishLayer* popup = openFinishPopup(this)) {
            if (m_finishKind == FinishKind::OutOfMoves)
                popup->loadGoOnView();
            else
                popup->loadDeadBubbleHittedView();
        }
    } else {
        if (!won) {
            playGameEffect("res/music/ogg/lose.ogg");
            runAction(gb::Sequence::create(gb::DelayTime::create(2.f), gb::CallFunc::create([] {
                                               playGameEffect("res/music/ogg/Penguin_Miss3.ogg");
                                           }),
                                           nullptr));
        }
        if (m_swapButton) m_swapButton->setEnabled(false);
        const int stars = won ? getFinalStar() : 0;
        if (GameConfig* config = GameConfig::getInst(); won && config)
            config->setPassedData(m_levelIndex, m_score, stars, true);
        if (kbFinishLayer* popup = openFinishPopup(this)) {
            if (won)
                popup->loadWinView();
            else
                popup->loadLoseView();
            if (const TutorialData* t = tutorialAt(won ? kWinTutorial : kLoseTutorial))
                popup->setTutorial(*t);
            popup->setData(won, m_levelIndex, m_score, stars, won ? m_levelIndex : m_savedCatCount);
        }
    }
    m_updateScheduled = false;
    unscheduleUpdate();
}
