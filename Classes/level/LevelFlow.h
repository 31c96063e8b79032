#pragma once
// The course of a level from the intro to its end: which step follows which,
// when the level is won or lost and how long before its end is shown, and
// which level-end popup is offered. It draws nothing and plays nothing; the
// level asks it at each turning point and plays what the answer calls for.
#include "common/Navigator.h"
#include "level/GameStep.h"

// What the level's tutorial records say about the steps.
struct StepTutorials {
    bool afterReadyGo = false;  // a record shown after ready-go
    int skillTapGuideId = -1;   // the id of the first skill-tap record; -1 without one
    // The skill-tap record is up: the step's lantern was tapped. A step
    // closed otherwise (the back key) has no follow-up to wait for.
    bool skillTapGuideShown = false;
};

// What the frame's end check looks at.
struct EndCheck {
    bool boardEmpty = false;
    bool bonusOver = false;  // the win's last bonus bubble has burst
    bool lost = false;       // out of moves with cats left, or a death bubble hit them
    bool finishing = false;  // a level end is already under way
};

// A level end just decided: its popup comes after `delay` seconds.
struct LevelEnd {
    FinishKind kind = FinishKind::None;
    float delay = 0.f;
    bool animalLoses = false;  // the animal plays its "lose" movement at once
    bool decided() const { return kind != FinishKind::None; }
};

// What the win sequence asks of the level once no cat hangs.
enum class WinCue {
    None,
    Banner,     // show the "finish" banner
    FinalDrop,  // drop every bubble left on the board
};

class LevelFlow {
  public:
    // Moves a paid continue gives.
    static constexpr int kContinueMoves = 8;
    // With this many moves left after a shot the player is warned.
    static constexpr int kWarningMoves = 10;

    GameStep currentStep() const { return m_gameStep; }
    FinishKind finishKind() const { return m_finishKind; }
    // Puts the level in a step outright (tests, and the tutorials' own steps).
    void enterStep(GameStep step) { m_gameStep = step; }

    // A level starts: the intro, no end decided.
    void beginLevel();
    // The board has scrolled into place: ready-go plays.
    void introScrolled();
    // The level's step moves on at the end of ready-go, of the win banner, or
    // when a tutorial closes outside play.
    void advance(const StepTutorials& tutorials);

    // The moves (shots) left, the bubble in the cannon included.
    int movesLeft() const { return m_movesLeft; }
    void setMovesLeft(int moves) { m_movesLeft = moves; }
    // A shot has resolved: one move less, never below none.
    void spendMove();
    // Exactly kWarningMoves are left.
    bool warnsOfLastMoves() const { return m_movesLeft == kWarningMoves; }
    void gainMoves(int moves) { m_movesLeft += moves; }
    // Never below none.
    void loseMoves(int moves);

    // A cat still hangs, and the moves are out or a death bubble hit. The
    // turn that bursts a death bubble may free the last cat by its fall: then
    // the hit threatens nobody and the level is won.
    bool isLost(bool catsHanging) const;
    // A death bubble burst; it ends the level only while cats still hang.
    void deathBubbleBurst(bool catsHanging);

    // Asked each frame once the cats are updated: with no cat left, in play or
    // after a death bubble whose revive is not yet offered, the win begins.
    WinCue catsChecked(bool catsHanging, bool shotUnderWay);
    // The board's bubbles are falling; the bonus starts `wait` seconds on.
    void finalDropStarted(float wait);
    // Counts the drop wait down; true once the bonus is due.
    bool dropWaitOver(float dt);
    void bonusStarted();

    // Each frame's test whether the level is won or lost.
    LevelEnd checkEnd(const EndCheck& check);
    // The level-end popup's offer was refused or ran out.
    LevelEnd offerDeclined();
    // A continue or revive was taken: back to play.
    void offerTaken();

    // The view of the level-end popup the decided end asks for.
    LevelEndRequest::View endPopup() const;
    // The level-end popup opens. A revive keeps the moves, so with none left
    // it would buy nothing: the continue with more moves is offered instead.
    LevelEndRequest::View openEndPopup();

    // The win is decided (every cat freed) and its result not yet stored.
    bool owesWin() const;
    // The win's result is stored; it is stored once a level.
    void winStored() { m_winStored = true; }

  private:
    GameStep m_gameStep = GameStep::Intro;
    FinishKind m_finishKind = FinishKind::None;
    int m_movesLeft = 0;
    float m_dropWait = 0.f;
    bool m_winStored = false;
};
