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

// Ends a level by pausing its music, stopping its frame and opening the level-end popup.
// finishLevel asks m_flow for the view; a continue offer goes out without a result, while a win or
// a loss is filled in with score, stars and tutorial, and a win is stored as well.
constexpr int kWinTutorial = 4;
constexpr int kLoseTutorial = 5;

void openFinishPopup(LevelEndRequest request, GameLayer* level) {
    request.level = level;
    // With no navigator, or if the popup can't be opened, a log line is the only sign, and
    // finishLevel still stops the frame afterwards.
    Navigator* nav = Navigator::active();
    if (!nav || !nav->openLevelEnd(request))
        gb::log("finishLevel: no level-end popup could be added");
}

}  // namespace

void GameLayer::finishLevel(float) {
    removeComboEffect();
    gb::AudioEngine::getInstance()->pauseBackgroundMusic();
    m_isFinished = true;

    LevelEndRequest request;
    request.view = m_flow.endPopup();
    const bool won = request.view == LevelEndRequest::View::Win;
    if (request.view == LevelEndRequest::View::GoOn ||
        request.view == LevelEndRequest::View::DeadBubbleHit) {
        // A continue offer: the level may yet go on, so nothing is stored.
        playGameEffect("res/music/ogg/Penguin_Miss1.ogg");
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
        // The condition tests won and the pointer together, so a win without a config is still
        // shown to the player but not stored.
        if (GameConfig* config = GameConfig::getInst(); won && config)
            config->setPassedData(m_levelIndex, m_score, stars, true);
        request.tutorial = tutorialAt(won ? kWinTutorial : kLoseTutorial);
        request.hasResult = true;
        request.won = won;
        request.levelIndex = m_levelIndex;
        request.score = m_score;
        request.stars = stars;
        // One field with two meanings: the level's index after a win, the number of saved cats
        // after a loss.
        request.extra = won ? m_levelIndex : m_cats.savedCount();
    }
    openFinishPopup(request, this);
    m_updateScheduled = false;
    unscheduleUpdate();
}
