#pragma once
// The steps a level goes through and the ways it can end. The numbers are
// part of the headless dump and the log ("m_gameStep = %d"), so they stay
// fixed; toInt gives them.

enum class GameStep {
    Intro = 0,              // the board scrolls into place
    ReadyGo = 1,            // "ready" and "go" play
    GuideAfterReadyGo = 2,  // the level's first tutorial step
    GuideAfterFirstShot = 3,
    GuideFollowUp = 4,    // the skill-tap step that follows one of the two above
    Play = 5,             // the player may aim and shoot
    WinBanner = 6,        // every cat is freed: the "finish" banner
    FinalDrop = 7,        // every bubble left on the board drops
    DropWait = 8,         // waiting for the dropped bubbles
    Bonus = 9,            // the moves left over fly up and burst
    OutOfMoves = 10,      // cats still hang: the continue with more moves is offered
    Declined = 11,        // a continue or revive offer was refused: the level is lost
    DeathBubbleHit = 12,  // a death bubble burst while cats hang: the revive is offered
};

// How the level ends; None while it plays.
enum class FinishKind {
    None = 0,
    Won = 1,
    Lost = 2,
    OutOfMoves = 3,   // the continue with more moves is offered
    DeathBubble = 4,  // the revive is offered
};

constexpr int toInt(GameStep step) {
    return static_cast<int>(step);
}
constexpr int toInt(FinishKind kind) {
    return static_cast<int>(kind);
}

// The three tutorial steps, during which only what the tutorial asks for
// takes a touch.
constexpr bool isGuideStep(GameStep step) {
    return step == GameStep::GuideAfterReadyGo || step == GameStep::GuideAfterFirstShot ||
           step == GameStep::GuideFollowUp;
}

// Where the board stands against the dead line (y 210), read each frame; the
// board scrolls by it.
enum class DeadLineState {
    Lost = 0,           // the level is lost (out of moves, or a death bubble hit): the board rises
    TooLow = 1,         // the lowest bubble is within 5 radii of the line: the board rises
    RoomBelow = 2,      // more than 7 radii of room: the board comes down
    InBand = 3,         // between 5 and 7 radii, or the intro: the board rests
    TopLineInView = 4,  // the board's top edge has come into view: it is put back
};
