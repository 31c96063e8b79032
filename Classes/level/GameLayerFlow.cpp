// The level's course: the entries the frame, the popups and the tutorials
// call, each asking LevelFlow what comes next and starting what it calls for
// (the win's show, the level-end popup, the continue).
#include "common/Navigator.h"
#include "common/wmGameSound.h"
#include "level/BubbleEffects.h"
#include "level/GameLayer.h"
#include "level/SkillHud.h"
#include "level/bubble.h"
#include "profile/GameConfig.h"
#include "profile/TutorialData.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/menu/MenuItem.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace {

// Leads the level from its last turns to the popup that closes it. advanceWinOnceCatsFreed acts on
// the cues of m_flow, first the banner and later the final drop, after which updateEraseLastBubble
// waits out the drop and runs the bonus. checkLevelEnd asks the flow for a decision, and
// scheduleFinish then calls finishLevel after a delay. A continue offer goes back to play through
// goOnPlaying, or through closeGoOn to finishLevel once more.
constexpr float kBannerDelay = 1.f;
constexpr float kDropWaitExtra = 1.5f;
constexpr float kBonusGravity = -20.f;
constexpr int kWinTutorial = 4;
constexpr int kLoseTutorial = 5;

void openFinishPopup(LevelEndRequest request, GameLayer* level) {
    // The popup gets the level's popupCalls() and not the layer pointer itself.
    request.level = level->popupCalls();
    Navigator* nav = Navigator::active();
    if (!nav || !nav->openLevelEnd(request))
        gb::log("finishLevel: no level-end popup could be added");
}

}  // namespace

// ---- The steps ----

void GameLayer::toNextGameState() {
    m_flow.advance(stepTutorials());
}

StepTutorials GameLayer::stepTutorials() const {
    StepTutorials tutorials;
    // haveThisTutorial answers -1 when no record fits the moment; other values are an index into
    // m_guide.records().
    tutorials.afterReadyGo = haveThisTutorial(TUTORIAL_APPEAR_AFTER_READY_GO) != -1;
    const int i = haveThisTutorial(TUTORIAL_APPEAR_SKILL_TAP);
    if (i != -1) tutorials.skillTapGuideId = m_guide.records()[i].GuideID;
    tutorials.skillTapGuideShown = m_skillHud->meters().skillGuideShown();
    return tutorials;
}

const TutorialData* GameLayer::tutorialAt(int appear) const {
    return m_guide.firstAt(appear);
}

// ---- The end checks ----

void GameLayer::checkLevelEnd(float dt) {
    EndCheck check;
    // Must be set before bonusOver, whose && keeps updateEraseLastBubble from advancing the drop
    // wait or the bonus while a bubble is left.
    check.boardEmpty = getBubblesNumber(FILTER_ANY) < 1;
    // The win's bonus plays while the board is empty.
    check.bonusOver = check.boardEmpty && updateEraseLastBubble(dt);
    check.lost = m_deadLineState == DeadLineState::Lost;
    check.finishing = m_isFinished;
    const LevelEnd end = m_flow.checkEnd(check);
    if (!end.decided()) return;
    if (end.animalLoses) playCatAnim("lose");
    scheduleFinish(end);
    if (end.kind != FinishKind::Won) return;
    retain();  // the texture may arrive after the layer is gone
    gb::TextureCache::getInstance()->addImageAsync("shengliUi/shengliUi0.png",
                                                   [this](gb::Texture2D*) {
                                                       loadFinishWinData();
                                                       // Balances the retain above. It comes last because
                                                       // it may destroy the layer, so no member may be
                                                       // touched after it.
                                                       release();
                                                   });
}

void GameLayer::scheduleFinish(const LevelEnd& end) {
    // Set now and not only in finishLevel, so that checkLevelEnd reports finishing to the flow
    // during the delay.
    m_isFinished = true;
    scheduleOnce([this](float dt) { finishLevel(dt); }, end.delay, "finishLevel");
    setTouchEnabled(false);
}

void GameLayer::dead(gb::Vec2, float) {
    m_flow.deathBubbleBurst(!m_cats.hanging().empty());
}

void GameLayer::loadFinishWinData() {
    gb::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("shengliUi/shengliUi0.plist");
}

void GameLayer::loadFinishLseData() {
    // Both sheets are added once both textures are in.
    m_loseSheetsLoaded += 1;
    // The first call leaves the count at 1 and returns; the second makes it 2 and goes on.
    if (m_loseSheetsLoaded < 2) return;
    auto* frames = gb::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("hitDeadBubbleUI/beisiwangpaopaojizhongleUi0.plist");
    frames->addSpriteFramesWithFile("shibaituijianUi/shibaituijianUi0.plist");
}

// ---- The win ----

void GameLayer::advanceWinOnceCatsFreed() {
    switch (m_flow.catsChecked(!m_cats.hanging().empty(), m_isShooting)) {
        case WinCue::Banner:
            scheduleOnce([this](float) { showRainbow(); }, kBannerDelay, "showRainbow");
            break;
        case WinCue::FinalDrop:
            finalDrop();
            break;
        case WinCue::None:
            break;
    }
}

void GameLayer::finalDrop() {
    // getAllBublle does not clear the list it is given, so keys from an earlier fall have to go
    // first.
    m_separateList.clear();
    getAllBublle(m_separateList);
    // Worked out before SeparateBubble empties the list. With 20 bubbles and a stagger of 0.05 the
    // wait is 20 * 0.05 + 1.5 = 2.5 seconds.
    const float wait = static_cast<float>(m_separateList.size()) * m_eraseStagger + kDropWaitExtra;
    // SeparateBubble turns this count into its bonus flag, so zero makes the final drop count
    // without the bonus.
    m_removedOtherCount = 0;
    SeparateBubble(0.f);
    playCatAnim("win");
    m_flow.finalDropStarted(wait);
}

void GameLayer::showRainbow() {
    gb::AudioEngine::getInstance()->stopBackgroundMusic();
    m_winShow.showFinishBanner([this] { toNextGameState(); });
}

// True can come only from updateBonus. The frame that ends the drop wait sets the bonus up and
// still answers false, so the bonus is first advanced by a later call.
bool GameLayer::updateEraseLastBubble(float dt) {
    if (gameStep() == GameStep::DropWait) {
        if (!m_flow.dropWaitOver(dt)) return false;
        // The shots have to be gathered before launchBonus below sets them off.
        eraseLastBubble();
        m_flow.bonusStarted();
        m_winShow.launchBonus();
        showRainbow2();
        m_bonusMarker = 0;
        return false;
    }
    if (gameStep() != GameStep::Bonus) return false;
    return m_winShow.updateBonus(dt);
}

void GameLayer::eraseLastBubble() {
    // Play runs without gravity, as startGame sets it to zero; the bonus pulls downwards, and the
    // next startGame takes the pull away again.
    if (b2World* world = getWorld()) world->SetGravity(b2Vec2(0.f, kBonusGravity));
    // The bubble in the cannon is the first move left; without it there is no bonus.
    if (!m_cannon.gun()) return;
    m_winShow.addBonusShot(m_cannon.releaseGun());
    if (m_cannon.next()) {
        // The waiting bubble is put in its static place and updated with no time passing before it
        // leaves the cannon, so the bonus takes it over from there.
        m_cannon.next()->setBubbleToStaticPosition();
        m_cannon.next()->update(0.f);
        m_winShow.addBonusShot(m_cannon.releaseNext());
    }
    m_winShow.addBonusForMoves(movesLeft());
}

void GameLayer::showRainbow2() {
    m_winShow.sweepRainbow();
}

// ---- The level-end popup and its continue offers ----

void GameLayer::finishLevel(float) {
    removeComboEffect();
    gb::AudioEngine::getInstance()->pauseBackgroundMusic();
    m_isFinished = true;

    LevelEndRequest request;
    request.view = m_flow.openEndPopup();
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
        const int stars = won ? recordWin() : 0;
        request.tutorial = tutorialAt(won ? kWinTutorial : kLoseTutorial);
        request.hasResult = true;
        request.won = won;
        request.levelIndex = m_levelIndex;
        request.score = m_score;
        request.stars = stars;
        request.extra = won ? m_levelIndex : m_cats.savedCount();
    }
    openFinishPopup(request, this);
    // Flag and schedule change together here, and goOnPlaying sets both again when a continue is
    // taken.
    m_updateScheduled = false;
    unscheduleUpdate();
}

// Gives the stars on each call but stores the win only while the flow still owes it, so
// finishLevel and leaveLevel can both call this without storing it twice.
int GameLayer::recordWin() {
    const int stars = getFinalStar();
    if (m_flow.owesWin()) {
        if (GameConfig* config = GameConfig::getInst())
            config->storeWin(m_levelIndex, m_score, stars);
        // Called even when there was no config to store into, so the win is not tried again later.
        m_flow.winStored();
    }
    return stars;
}

void GameLayer::leaveLevel() {
    // A player who leaves during the win's show keeps the win, with the
    // score it had reached.
    if (m_flow.owesWin()) recordWin();
}

void GameLayer::goOnPlaying() {
    m_flow.offerTaken();
    playCatAnim(m_comboCount < 5 ? "idle" : "high");
    changeRandomBubble();
    reloadGun();
    loadNewBubble();
    // finishLevel took the frame off the schedule. m_isFinished must fall as well, or keys and
    // shots would go on being refused and the end check would still count the level as finishing.
    scheduleUpdate();
    m_updateScheduled = true;
    m_isPaused = false;
    m_isFinished = false;
    setTouchEnabled(true);
    // finishLevel paused the music, and it comes back only if the player has not turned it off.
    if (wmGameSound::getInst()->isBgSoundOff() == 0)
        gb::AudioEngine::getInstance()->resumeBackgroundMusic();
}

void GameLayer::addedBubbleGoOn() {
    // The new moves are set before goOnPlaying, which reloads the cannon.
    setMovesLeft(LevelFlow::kContinueMoves);
    showLastBubble(LevelFlow::kContinueMoves);
    goOnPlaying();
}

void GameLayer::revive() {
    goOnPlaying();
}

void GameLayer::closeGoOn() {
    // Declining gives a new end with its own delay. finishLevel then runs a second time and asks
    // the flow again which view to show.
    const LevelEnd end = m_flow.offerDeclined();
    playCatAnim("lose");
    scheduleFinish(end);
}

void GameLayer::hitDead() {
    closeGoOn();
}
