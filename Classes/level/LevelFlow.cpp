/*
 * Keeps a level's step, finish kind and moves, and answers what comes next. The usual path runs
 * from the intro through ready-go and possible tutorials to play; catsChecked then starts the win,
 * which goes through banner, final drop, drop wait and bonus. checkEnd settles the finish kind,
 * and endPopup turns that kind into the popup's view. A refused offer makes the level lost, while
 * a taken one clears the kind and returns to play.
 */
#include "level/LevelFlow.h"

#include <algorithm>

namespace {

// The skill-tap tutorial that follows each of the two tutorial steps.
constexpr int kFollowsReadyGoGuide = 18;
constexpr int kFollowsFirstShotGuide = 15;

// How long each end waits before its popup: the win lets the last firework
// fade, the death bubble lets its burst and the animal's dismay play.
constexpr float kWinDelay = 0.75f;
constexpr float kOutOfMovesDelay = 0.5f;
constexpr float kDeathBubbleDelay = 1.5f;
constexpr float kDeclinedDelay = 0.5f;

bool followsUp(const StepTutorials& tutorials, int followUpGuide) {
    return tutorials.skillTapGuideId == followUpGuide && tutorials.skillTapGuideShown;
}

}  // namespace

void LevelFlow::beginLevel() {
    m_finishKind = FinishKind::None;
    m_winStored = false;
    m_gameStep = GameStep::Intro;
}

void LevelFlow::introScrolled() {
    m_gameStep = GameStep::ReadyGo;
}

// The default branch counts on the numbers of GameStep: GuideFollowUp 4 becomes Play 5, and
// WinBanner 6 becomes FinalDrop 7. A step inserted between them changes the course of the level.
// Called during Play it would enter WinBanner, so a tutorial closing in play must not call it.
void LevelFlow::advance(const StepTutorials& tutorials) {
    switch (m_gameStep) {
        case GameStep::ReadyGo:
            m_gameStep = tutorials.afterReadyGo ? GameStep::GuideAfterReadyGo : GameStep::Play;
            break;
        case GameStep::GuideAfterReadyGo:
            m_gameStep = followsUp(tutorials, kFollowsReadyGoGuide) ? GameStep::GuideFollowUp
                                                                    : GameStep::Play;
            break;
        case GameStep::GuideAfterFirstShot:
            m_gameStep = followsUp(tutorials, kFollowsFirstShotGuide) ? GameStep::GuideFollowUp
                                                                      : GameStep::Play;
            break;
        default:
            // From the follow-up tutorial on, the steps follow in their order.
            m_gameStep = static_cast<GameStep>(toInt(m_gameStep) + 1);
            break;
    }
}

void LevelFlow::spendMove() {
    m_movesLeft = std::max(0, m_movesLeft - 1);
}

void LevelFlow::loseMoves(int moves) {
    m_movesLeft = std::max(0, m_movesLeft - moves);
}

bool LevelFlow::isLost(bool catsHanging) const {
    return catsHanging && (m_movesLeft <= 0 || m_gameStep == GameStep::DeathBubbleHit);
}

void LevelFlow::deathBubbleBurst(bool catsHanging) {
    // With every cat freed the death bubble has nobody left to threaten.
    if (catsHanging) m_gameStep = GameStep::DeathBubbleHit;
}

WinCue LevelFlow::catsChecked(bool catsHanging, bool shotUnderWay) {
    // A shot still under way holds the win back even when the last cat is free.
    if (catsHanging || shotUnderWay) return WinCue::None;
    const bool hitVoid = m_gameStep == GameStep::DeathBubbleHit && m_finishKind == FinishKind::None;
    if (m_gameStep == GameStep::Play || hitVoid) {
        // Leaving Play here makes the banner cue come once; the next frame finds WinBanner and
        // gets None.
        m_gameStep = GameStep::WinBanner;
        return WinCue::Banner;
    }
    // This cue repeats on later calls until finalDropStarted moves the step to DropWait.
    return m_gameStep == GameStep::FinalDrop ? WinCue::FinalDrop : WinCue::None;
}

void LevelFlow::finalDropStarted(float wait) {
    m_dropWait = wait;
    m_gameStep = GameStep::DropWait;
}

bool LevelFlow::dropWaitOver(float dt) {
    m_dropWait -= dt;
    // With 0.02 s left and frames of 1/60 s, the first call gives false and the second true.
    return !(m_dropWait > 0.f);
}

void LevelFlow::bonusStarted() {
    m_gameStep = GameStep::Bonus;
}

// The order of the tests matters: a level end under way blocks a new decision, and an empty board
// is handled before a loss, so it can't count as lost. While the bonus still runs, an empty board
// decides nothing.
LevelEnd LevelFlow::checkEnd(const EndCheck& check) {
    if (check.finishing) return {};
    if (check.boardEmpty) {
        // An empty board is the end of the win sequence once its bonus is over.
        if (!check.bonusOver) return {};
        m_finishKind = FinishKind::Won;
        return {FinishKind::Won, kWinDelay, false};
    }
    if (!check.lost) return {};
    if (m_gameStep == GameStep::DeathBubbleHit) {
        // The step stays DeathBubbleHit after the decision, so the finish kind is what keeps the
        // revive from being decided again.
        if (m_finishKind != FinishKind::None) return {};
        m_finishKind = FinishKind::DeathBubble;
        return {FinishKind::DeathBubble, kDeathBubbleDelay, true};
    }
    // There is no such test on this path; check.finishing must be set once the end is under way,
    // or it would be decided again.
    m_gameStep = GameStep::OutOfMoves;
    m_finishKind = FinishKind::OutOfMoves;
    return {FinishKind::OutOfMoves, kOutOfMovesDelay, true};
}

LevelEnd LevelFlow::offerDeclined() {
    m_gameStep = GameStep::Declined;
    m_finishKind = FinishKind::Lost;
    return {FinishKind::Lost, kDeclinedDelay, true};
}

// Adds no moves itself. After running out, the caller must also use gainMoves, or isLost holds
// again while cats hang.
void LevelFlow::offerTaken() {
    m_finishKind = FinishKind::None;
    m_gameStep = GameStep::Play;
}

LevelEndRequest::View LevelFlow::openEndPopup() {
    // A death bubble burst by the last shot leaves 0 moves, so the kind changes first and endPopup
    // then answers GoOn instead of DeadBubbleHit.
    if (m_finishKind == FinishKind::DeathBubble && m_movesLeft <= 0) {
        m_gameStep = GameStep::OutOfMoves;
        m_finishKind = FinishKind::OutOfMoves;
    }
    return endPopup();
}

// The four steps cover a win whose finish kind is not yet set, and the default covers one already
// decided as Won. Once winStored has been called the answer is false until beginLevel.
bool LevelFlow::owesWin() const {
    if (m_winStored) return false;
    switch (m_gameStep) {
        case GameStep::WinBanner:
        case GameStep::FinalDrop:
        case GameStep::DropWait:
        case GameStep::Bonus:
            return true;
        default:
            return m_finishKind == FinishKind::Won;
    }
}

LevelEndRequest::View LevelFlow::endPopup() const {
    switch (m_finishKind) {
        case FinishKind::Won:
            return LevelEndRequest::View::Win;
        case FinishKind::OutOfMoves:
            return LevelEndRequest::View::GoOn;
        case FinishKind::DeathBubble:
            return LevelEndRequest::View::DeadBubbleHit;
        default:
            // A level that ends without a kind ends as a loss.
            return LevelEndRequest::View::Lose;
    }
}
