// The level's course on its own: the order of the steps, the win sequence,
// when a level ends and which popup it offers, and the continue offers.
#include <gtest/gtest.h>

#include "level/LevelFlow.h"

// Failure messages name a step by its number; found by argument lookup, so it
// sits in the namespace of GameStep.
static void PrintTo(GameStep step, std::ostream* os) { *os << "step " << toInt(step); }

namespace {

// The defaults describe a level without a skill tap: no guide id, and none shown.
StepTutorials tutorials(bool afterReadyGo, int skillTapGuide = -1, bool skillTapShown = false) {
    StepTutorials t;
    t.afterReadyGo = afterReadyGo;
    t.skillTapGuideId = skillTapGuide;
    t.skillTapGuideShown = skillTapShown;
    return t;
}

// Jumps straight to a step without passing through those before it. beginLevel comes first so that
// the flow starts from a fresh level; the moves are left for the test to set.
LevelFlow flowAt(GameStep step) {
    LevelFlow flow;
    flow.beginLevel();
    flow.enterStep(step);
    return flow;
}

// The caller reports the loss as a flag; checkEnd does not work it out from the moves. Which kind
// of loss it becomes depends on the step the flow is in.
EndCheck lostCheck() {
    EndCheck check;
    check.lost = true;
    return check;
}

}  // namespace

TEST(LevelFlow, StepsFollowEachOtherAsTheLevelsTutorialsSay) {
    // A follow-up needs two things at once: the guide id that belongs to the tutorial just closed,
    // 18 after ready-go and 15 after the first shot, and that guide having been shown. If either
    // is missing, play goes on.
    struct Case {
        const char* what;
        GameStep from;
        StepTutorials tutorials;
        GameStep to;
    } cases[] = {
        {"no tutorial: ready-go to play", GameStep::ReadyGo, tutorials(false), GameStep::Play},
        {"a tutorial after ready-go", GameStep::ReadyGo, tutorials(true),
         GameStep::GuideAfterReadyGo},
        {"the ready-go tutorial closed", GameStep::GuideAfterReadyGo, tutorials(true),
         GameStep::Play},
        {"skill tap 18 follows the ready-go tutorial", GameStep::GuideAfterReadyGo,
         tutorials(true, 18, true), GameStep::GuideFollowUp},
        {"the ready-go tutorial closed by the back key: no lantern tapped, no skill tap",
         GameStep::GuideAfterReadyGo, tutorials(true, 18, false), GameStep::Play},
        {"skill tap 15 does not follow it", GameStep::GuideAfterReadyGo, tutorials(true, 15),
         GameStep::Play},
        {"skill tap 15 follows the first shot", GameStep::GuideAfterFirstShot,
         tutorials(false, 15, true), GameStep::GuideFollowUp},
        {"the first-shot tutorial closed by the back key", GameStep::GuideAfterFirstShot,
         tutorials(false, 15, false), GameStep::Play},
        {"skill tap 18 does not follow it", GameStep::GuideAfterFirstShot, tutorials(false, 18),
         GameStep::Play},
        {"the follow-up closed", GameStep::GuideFollowUp, tutorials(false, 18), GameStep::Play},
        {"the banner is over", GameStep::WinBanner, tutorials(false), GameStep::FinalDrop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelFlow flow = flowAt(c.from);
        flow.advance(c.tutorials);
        EXPECT_EQ(flow.currentStep(), c.to);
    }
    // The intro is left through introScrolled, not through advance like the steps in the table.
    LevelFlow flow;
    flow.beginLevel();
    EXPECT_EQ(flow.currentStep(), GameStep::Intro);
    flow.introScrolled();
    EXPECT_EQ(flow.currentStep(), GameStep::ReadyGo);
}

TEST(LevelFlow, TheWinRunsFromTheBannerThroughTheDropAndTheBonusToTheWinPopup) {
    // The first argument of catsChecked says whether cats still hang, the second whether a shot is
    // still resolving. Both must be false before the win starts.
    LevelFlow flow = flowAt(GameStep::Play);
    EXPECT_EQ(flow.catsChecked(true, false), WinCue::None) << "a cat still hangs";
    EXPECT_EQ(flow.catsChecked(false, true), WinCue::None) << "the freeing shot is still resolving";
    EXPECT_EQ(flow.currentStep(), GameStep::Play);

    // Giving the cue also moves the flow to WinBanner, so asking again in the next frame does not
    // show a second banner.
    ASSERT_EQ(flow.catsChecked(false, false), WinCue::Banner);
    EXPECT_EQ(flow.currentStep(), GameStep::WinBanner);
    EXPECT_EQ(flow.catsChecked(false, false), WinCue::None) << "the banner shows once";
    flow.advance(tutorials(false));
    ASSERT_EQ(flow.catsChecked(false, false), WinCue::FinalDrop);

    // Starts a wait of two seconds. Each dropWaitOver call adds its frame time, 1.5 and then 0.5,
    // and the wait is over as soon as the sum reaches 2.
    flow.finalDropStarted(2.f);
    EXPECT_EQ(flow.currentStep(), GameStep::DropWait);
    EXPECT_EQ(flow.catsChecked(false, false), WinCue::None) << "the board drops once";
    EXPECT_FALSE(flow.dropWaitOver(1.5f));
    EXPECT_TRUE(flow.dropWaitOver(0.5f));
    flow.bonusStarted();
    EXPECT_EQ(flow.currentStep(), GameStep::Bonus);

    // A win needs both an empty board and a finished bonus; the empty board alone decides nothing.
    EndCheck check;
    check.boardEmpty = true;
    EXPECT_FALSE(flow.checkEnd(check).decided()) << "bonus bubbles still fly";
    check.bonusOver = true;
    const LevelEnd end = flow.checkEnd(check);
    EXPECT_EQ(end.kind, FinishKind::Won);
    EXPECT_FLOAT_EQ(end.delay, 0.75f);
    EXPECT_FALSE(end.animalLoses);
    EXPECT_EQ(flow.finishKind(), FinishKind::Won);
    EXPECT_EQ(flow.endPopup(), LevelEndRequest::View::Win);
    // The caller sets this flag while an end is being played out, and it keeps checkEnd from
    // deciding the same win again.
    check.finishing = true;
    EXPECT_FALSE(flow.checkEnd(check).decided()) << "the win is shown once";
}

TEST(LevelFlow, ALevelIsLostByItsMovesOrByADeathBubbleOnlyWhileCatsHang) {
    // A loss needs a hanging cat together with one of two causes: no moves left, or a death bubble
    // hit. With the last cat freed neither cause counts, even when both apply.
    struct Case {
        const char* what;
        GameStep step;
        int moves;
        bool catsHanging;
        bool lost;
    } cases[] = {
        {"moves left", GameStep::Play, 3, true, false},
        {"no moves, cats hang", GameStep::Play, 0, true, true},
        {"no moves, every cat freed", GameStep::Play, 0, false, false},
        {"a death bubble hit", GameStep::DeathBubbleHit, 3, true, true},
        {"a death bubble hit whose fall freed the last cat", GameStep::DeathBubbleHit, 3, false,
         false},
        {"the same on the last move", GameStep::DeathBubbleHit, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelFlow flow = flowAt(c.step);
        flow.setMovesLeft(c.moves);
        EXPECT_EQ(flow.isLost(c.catsHanging), c.lost);
    }

    // The argument says whether cats still hang. Without any, the burst leaves the step alone, so
    // a level about to be won is not turned into a loss.
    LevelFlow flow = flowAt(GameStep::Play);
    flow.deathBubbleBurst(false);
    EXPECT_EQ(flow.currentStep(), GameStep::Play) << "no cat left to threaten";
    flow.deathBubbleBurst(true);
    EXPECT_EQ(flow.currentStep(), GameStep::DeathBubbleHit);
}

// The turn that bursts a death bubble may free the last cat by its fall; the
// level is won then, from the hit's step, once the turn is over.
TEST(LevelFlow, ADeathBubbleWhoseTurnFreesTheLastCatIsAWin) {
    LevelFlow flow = flowAt(GameStep::Play);
    flow.setMovesLeft(5);
    flow.deathBubbleBurst(true);
    // The step is DeathBubbleHit by now, not Play, and catsChecked has to start the win from there
    // as well, but only once the turn has resolved.
    EXPECT_EQ(flow.catsChecked(false, true), WinCue::None) << "the turn still resolves";
    EXPECT_FALSE(flow.isLost(false));
    EndCheck check;
    check.boardEmpty = true;
    EXPECT_FALSE(flow.checkEnd(check).decided()) << "an empty board waits for the win's bonus";
    ASSERT_EQ(flow.catsChecked(false, false), WinCue::Banner);
    EXPECT_EQ(flow.currentStep(), GameStep::WinBanner);
    EXPECT_TRUE(flow.owesWin());

    // Here checkEnd has already decided on the death bubble before the cats are checked. The step
    // is the same as above, so it is the decided end that holds the win back.
    LevelFlow offered = flowAt(GameStep::DeathBubbleHit);
    ASSERT_EQ(offered.checkEnd(lostCheck()).kind, FinishKind::DeathBubble);
    EXPECT_EQ(offered.catsChecked(false, false), WinCue::None)
        << "a revive already offered is answered first";
}

TEST(LevelFlow, EachLossOffersItsPopupOnceAfterItsDelay) {
    // Running out of moves changes the step, while a death bubble hit stays in its own. The last
    // row decides nothing, so its popup is a filler that is never compared.
    struct Case {
        const char* what;
        GameStep step;
        EndCheck check;
        FinishKind kind;
        float delay;
        GameStep stepAfter;
        LevelEndRequest::View popup;
    } cases[] = {
        {"out of moves", GameStep::Play, lostCheck(), FinishKind::OutOfMoves, 0.5f,
         GameStep::OutOfMoves, LevelEndRequest::View::GoOn},
        {"a death bubble hit", GameStep::DeathBubbleHit, lostCheck(), FinishKind::DeathBubble, 1.5f,
         GameStep::DeathBubbleHit, LevelEndRequest::View::DeadBubbleHit},
        {"still playing", GameStep::Play, EndCheck{}, FinishKind::None, 0.f, GameStep::Play,
         LevelEndRequest::View::Lose},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelFlow flow = flowAt(c.step);
        const LevelEnd end = flow.checkEnd(c.check);
        EXPECT_EQ(end.kind, c.kind);
        EXPECT_FLOAT_EQ(end.delay, c.delay);
        // Both losses make the animal lose, and an undecided end does not, so the two flags agree
        // in each row.
        EXPECT_EQ(end.animalLoses, end.decided());
        EXPECT_EQ(flow.currentStep(), c.stepAfter);
        EXPECT_EQ(flow.finishKind(), c.kind);
        if (end.decided()) {
            EXPECT_EQ(flow.endPopup(), c.popup);
        }
    }

    // The finishing flag outranks a reported loss, just as it does a win.
    EndCheck finishing = lostCheck();
    finishing.finishing = true;
    EXPECT_FALSE(flowAt(GameStep::Play).checkEnd(finishing).decided())
        << "an end under way is not decided again";

    // Both flags are set here, and the empty board wins over the loss.
    EndCheck emptyBoard = lostCheck();
    emptyBoard.boardEmpty = true;
    EXPECT_FALSE(flowAt(GameStep::DropWait).checkEnd(emptyBoard).decided())
        << "an empty board is a win waiting for its bonus, never a loss";

    // The finishing flag is not set in the second call, so it is the flow itself that remembers
    // its decision. Otherwise the offer would come again each frame, as the step stays at
    // DeathBubbleHit.
    LevelFlow hit = flowAt(GameStep::DeathBubbleHit);
    ASSERT_TRUE(hit.checkEnd(lostCheck()).decided());
    EXPECT_FALSE(hit.checkEnd(lostCheck()).decided()) << "the revive is offered once";
}

// A revive keeps the moves: with none left the continue with more moves is
// what the popup offers.
TEST(LevelFlow, ADeathBubbleOnTheLastMoveOffersMoreMovesInsteadOfTheRevive) {
    struct Case {
        const char* what;
        int moves;
        LevelEndRequest::View popup;
        FinishKind kind;
        GameStep step;
    } cases[] = {
        {"moves left", 3, LevelEndRequest::View::DeadBubbleHit, FinishKind::DeathBubble,
         GameStep::DeathBubbleHit},
        {"no move left", 0, LevelEndRequest::View::GoOn, FinishKind::OutOfMoves,
         GameStep::OutOfMoves},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelFlow flow = flowAt(GameStep::DeathBubbleHit);
        // The loss is first decided as a death bubble, and the moves are set only afterwards.
        // openEndPopup looks at them when the popup opens, and with none left it changes the kind
        // and the step as well as the popup, so a later answer to the offer finds the matching
        // state.
        ASSERT_EQ(flow.checkEnd(lostCheck()).kind, FinishKind::DeathBubble);
        flow.setMovesLeft(c.moves);
        EXPECT_EQ(flow.openEndPopup(), c.popup);
        EXPECT_EQ(flow.finishKind(), c.kind);
        EXPECT_EQ(flow.currentStep(), c.step);
    }
}

// From the moment every cat is freed the win is owed to the player, until its
// result is stored; it is stored once.
TEST(LevelFlow, AWinIsOwedFromTheBannerUntilItIsStored) {
    struct Case {
        GameStep step;
        bool owed;
    } cases[] = {
        {GameStep::Play, false},     {GameStep::WinBanner, true},
        {GameStep::FinalDrop, true}, {GameStep::DropWait, true},
        {GameStep::Bonus, true},     {GameStep::OutOfMoves, false},
        {GameStep::Declined, false}, {GameStep::DeathBubbleHit, false},
    };
    // The debt follows from the step alone here, since no end has been decided in any of these
    // flows.
    for (const Case& c : cases) {
        SCOPED_TRACE(toInt(c.step));
        EXPECT_EQ(flowAt(c.step).owesWin(), c.owed);
    }
    LevelFlow flow = flowAt(GameStep::Bonus);
    EndCheck check;
    check.boardEmpty = check.bonusOver = true;
    ASSERT_EQ(flow.checkEnd(check).kind, FinishKind::Won);
    // Deciding the win does not settle it. Only winStored does, so a win stays owed in the gap
    // between the decision and the popup.
    EXPECT_TRUE(flow.owesWin()) << "decided, its popup not yet open";
    flow.winStored();
    EXPECT_FALSE(flow.owesWin());
    // beginLevel has to forget that a win was stored; if the mark stayed, the next level's win
    // would never count as owed.
    flow.beginLevel();
    flow.enterStep(GameStep::WinBanner);
    EXPECT_TRUE(flow.owesWin()) << "a new level owes its own win";
}

TEST(LevelFlow, ContinueOffersGoBackToPlayOrOnToTheLosePopup) {
    LevelFlow flow = flowAt(GameStep::Play);
    ASSERT_EQ(flow.checkEnd(lostCheck()).kind, FinishKind::OutOfMoves);
    // Taking the offer clears the finish kind as well as the step. Without that, the end would
    // still count as decided and the next loss would go unnoticed.
    flow.offerTaken();
    EXPECT_EQ(flow.currentStep(), GameStep::Play);
    EXPECT_EQ(flow.finishKind(), FinishKind::None);

    // Running out again offers the continue again: the flow keeps no count.
    ASSERT_EQ(flow.checkEnd(lostCheck()).kind, FinishKind::OutOfMoves);
    // Declining returns the next end directly, with its own delay, so the caller needs no further
    // checkEnd to reach the lose popup.
    const LevelEnd declined = flow.offerDeclined();
    EXPECT_EQ(declined.kind, FinishKind::Lost);
    EXPECT_FLOAT_EQ(declined.delay, 0.5f);
    EXPECT_TRUE(declined.animalLoses);
    EXPECT_EQ(flow.currentStep(), GameStep::Declined);
    EXPECT_EQ(flow.endPopup(), LevelEndRequest::View::Lose);

    // A hit counts as lost through its step even with moves left, so going back to Play is what
    // ends the loss. The three moves then keep the level from being lost for lack of them.
    LevelFlow revived = flowAt(GameStep::DeathBubbleHit);
    ASSERT_EQ(revived.checkEnd(lostCheck()).kind, FinishKind::DeathBubble);
    revived.setMovesLeft(3);
    revived.offerTaken();
    EXPECT_EQ(revived.currentStep(), GameStep::Play);
    EXPECT_FALSE(revived.isLost(true)) << "the revive ends the hit";
    EXPECT_EQ(revived.movesLeft(), 3) << "and keeps the moves";
}

TEST(LevelFlow, MovesNeverGoBelowNoneAndTheWarningComesAtTenLeft) {
    LevelFlow flow;
    // The count runs 11, 10, 9, then up by two to 11 and down to 10 again. The warning depends on
    // the present count being ten, not on whether it has been given before.
    flow.setMovesLeft(11);
    flow.spendMove();
    EXPECT_TRUE(flow.warnsOfLastMoves());
    flow.spendMove();
    EXPECT_FALSE(flow.warnsOfLastMoves()) << "only at ten exactly";
    flow.gainMoves(2);
    EXPECT_FALSE(flow.warnsOfLastMoves());
    flow.spendMove();
    EXPECT_TRUE(flow.warnsOfLastMoves()) << "lifted above ten, the count crosses it again";

    // Taking two from one stops at 0, and spending from 0 stays there. isLost must still see the
    // level as out of moves afterwards.
    flow.setMovesLeft(1);
    flow.loseMoves(2);
    EXPECT_EQ(flow.movesLeft(), 0);
    flow.spendMove();
    EXPECT_EQ(flow.movesLeft(), 0);
    EXPECT_TRUE(flow.isLost(true));
}
