// The end of a level: the level-end popup with the view the finish kind asks
// for, the result stored and handed to it, the level's frame stopped.
#include "level/BubbleEffects.h"
#include "profile/GameConfig.h"
#include "level/GameLayer.h"
#include "profile/TutorialData.h"
#include "common/Navigator.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/menu/MenuItem.h"

namespace {

constexpr int kWinTutorial = 4;
constexpr int kLoseTutorial = 5;

void openFinishPopup(LevelEndRequest request, GameLayer* level) {
    request.level = level;
    Navigator* nav = Navigator::active();
    if (!nav || !nav->openLevelEnd(request))
        gb::log("finishLevel: no level-end popup could be added");
}

}  // namespace

void GameLayer::finishLevel(float) {
    removeComboEffect();
    gb::AudioEngine::getInstance()->pauseBackgroundMusic();
    m_isFinished = true;

    const EndPopup view = m_flow.endPopup();
    if (view == EndPopup::MoreMoves || view == EndPopup::Revive) {
        playGameEffect("res/music/ogg/Penguin_Miss1.ogg");
        LevelEndRequest request;
        request.view = view == EndPopup::MoreMoves ? LevelEndRequest::View::GoOn
                                                   : LevelEndRequest::View::DeadBubbleHit;
        openFinishPopup(request, this);
    } else {
        const bool won = view == EndPopup::Win;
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
        LevelEndRequest request;
        request.view = won ? LevelEndRequest::View::Win : LevelEndRequest::View::Lose;
        request.tutorial = tutorialAt(won ? kWinTutorial : kLoseTutorial);
        request.hasResult = true;
        request.won = won;
        request.levelIndex = m_levelIndex;
        request.score = m_score;
        request.stars = stars;
        request.extra = won ? m_levelIndex : m_savedCatCount;
        openFinishPopup(request, this);
    }
    m_updateScheduled = false;
    unscheduleUpdate();
}
