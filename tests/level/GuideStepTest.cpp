// The level's tutorial steps through the real guide popup: the prop steps, the
// forced vertical shot after the row-bubble step, the popups of the level-end
// screens, and the touches a popup takes or leaves to the board.
#include <cmath>

#include "control/kbMainControl.h"
#include "profile/GlobalData.h"
#include "guide/GuideLayer.h"
#include "LevelFixture.h"
#include "level/SkillHud.h"
#include "common/PopupTags.h"
#include "profile/PropTable.h"
#include "engine/entry/InputEntry.h"
#include "engine/base/NotificationCenter.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/menu/MenuItem.h"

namespace {

// The tutorial file of these tests: the forced shot that follows step 15, and
// the row-bubble lesson, whose records tests put in the level when they want it.
const char* const kTutorials = R"(<TutorialList>
  <Tutorial GuideID="53" Level="0" Type="3" dismissMethod="19" tutorialAppear="2"
            direction="2" d_xloc="0.5" d_yloc="0.42"/>
  <Tutorial GuideID="15" Level="13" Type="1" dismissMethod="1" tutorialAppear="6"/>
  <Tutorial GuideID="16" Level="13" Type="2" dismissMethod="0" tutorialAppear="0" fillHorz="true"/>
  <Tutorial GuideID="17" Level="13" Type="1" dismissMethod="12" tutorialAppear="1" direction="3"
            d_xloc="0.767" d_yloc="0.3125"/>
  <Tutorial GuideID="14" Level="7" Type="1" dismissMethod="12" tutorialAppear="0" direction="4"
            d_xloc="0.233" d_yloc="0.4125"/>
  <Tutorial GuideID="18" Level="7" Type="1" dismissMethod="1" tutorialAppear="6"/>
</TutorialList>)";

// Builds a step in memory instead of reading it from the tutorial file, so a test picks the popup
// type, the way it closes and the moment it appears. The arrow's direction and place keep their
// defaults; a test that needs an arrow sets them on the returned record.
TutorialData record(int id, int type, int dismiss, TutorialAppear appear) {
    TutorialData t;
    t.GuideID = id;
    t.Level = 1;
    t.Type = static_cast<Enum_TotorialType>(type);
    t.dismissMethod = dismiss;
    t.tutorialAppear = appear;
    return t;
}

// Below the play area, where a tap reaches nothing.
const gb::Vec2 kNoWhere{470, 20};

// A board with a cat in its top right corner, so the level is not won at once.
LevelTest::Level withCat(std::vector<std::vector<int>> rows) {
    // Overwrites the last cell of the first row, so `rows` must hold at least one row and that row
    // must not be empty. The edit comes before the move, which leaves `rows` without its contents.
    rows[0].back() = 51;
    LevelTest::Level level;
    level.rows = std::move(rows);
    return level;
}

// The panel forms may close 0.7 s after they open.
constexpr int kIntroFrames = 43;

// Fixture that installs its own controller as the global one, so the popups the level opens are
// the ones guide() finds. The helpers drive input at two depths: tap() goes through the input
// entry and can be swallowed by a popup, while releaseAimedOff() calls the level's touch handlers
// directly and passes any popup by.
class GuideStepTest : public LevelTest {
  protected:
    // The asset roots and the tutorial text are set before the base SetUp, so they are in place
    // when it runs. The profile starts fresh, because guides marked as seen and props owned decide
    // whether a step shows.
    void SetUp() override {
        moreAssetRoots = {GB_ASSET_DIR};  // the popups' layouts and art
        tutorials = kTutorials;
        LevelTest::SetUp();
        GlobalData::resetSingletonForTesting();
        kbMainControl::setInst(&control);
    }
    // The level goes first, while the controller is still installed. The global pointer is then
    // cleared, since `control` is a member and dies with the fixture.
    void TearDown() override {
        LevelTest::TearDown();
        kbMainControl::setInst(nullptr);
    }
    GuideLayer* guide() { return control.getGuideLayer(); }
    // Gives each touch phase a frame of its own, so a tap costs two frames. The loop over the
    // intro counts on that when it steps by two.
    void tap(gb::Vec2 at) {
        gb::InputEntry::touch(gb::TouchPhase::Began, 0, at);
        frame();
        gb::InputEntry::touch(gb::TouchPhase::Ended, 0, at);
        frame();
    }
    // A release aimed `degrees` off straight up, after a frame of aiming.
    void releaseAimedOff(float degrees) {
        // The angle is measured from the vertical, so the sine gives x and the cosine y, and
        // positive degrees lean right. For 4 degrees the touch lies about 28 to the right of the
        // gun and 399 above it; for 10 degrees about 69 and 394.
        const float rad = degrees * 3.14159265f / 180.f;
        const gb::Vec2 gun = layer->getGunPosition();
        const gb::Vec2 at{gun.x + 400.f * std::sin(rad), gun.y + 400.f * std::cos(rad)};
        layer->ccTouchesBegan(at);
        frame(12);
        layer->ccTouchesEnded(at);
    }
    // Counts the dots of the aim line that can be seen; 0 means the line is hidden. Each
    // visibility flag adds 0 or 1.
    int visibleDots() const {
        int n = 0;
        for (gb::Sprite* dot : layer->aimLine().mainDots()) n += dot->isVisible();
        return n;
    }
    kbMainControl control;
};

// A prop step shows only if it was not seen before and its prop is unlocked. When it shows, it
// tops up a player who owns none: 0 becomes 1, but 2 stays 2. When it does not show, the game step
// moves straight on to play and nothing is given.
TEST_F(GuideStepTest, APropStepShowsOnceAndGivesAPropOnlyToAPlayerWithout) {
    struct Case {
        const char* what;
        bool seenBefore;
        bool unlocked;
        int owned;
        bool shown;
        GameStep stepAfter;
        int ownedAfter;
    } cases[] = {
        {"first time, none owned: one given", false, true, 0, true, GameStep::GuideAfterReadyGo, 1},
        {"first time, two owned: none given", false, true, 2, true, GameStep::GuideAfterReadyGo, 2},
        {"seen before: the level starts at once", true, true, 0, false, GameStep::Play, 0},
        {"prop still locked: the level starts at once", false, false, 0, false, GameStep::Play, 0},
    };
    play(withCat({fullRow(2)}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One level serves all the cases, so everything a case depends on is set again here: the
        // profile, the prop buttons and the loaded steps. Without the reset, guide 27 would still
        // count as seen after the first case.
        GlobalData::resetSingletonForTesting();
        GlobalData& profile = GlobalData::getSingleton();
        profile.addPropNumber("PROP_LINE", c.owned);
        if (c.seenBefore) profile.setGuideShown(27);
        if (c.unlocked) profile.setUnlockProp("PROP_UNLOCK_LINE");
        // Comes after the profile is set up, so the level's props are shown for this case's unlock
        // state and not for the last one's.
        layer->showThisLevelProp();
        layer->resetGuideSteps();
        layer->guideSteps().load({record(27, 1, 14, TUTORIAL_APPEAR_AFTER_READY_GO)});
        // Entering this game step is what asks the loaded records for a popup; the frame after it
        // lets the level act on it.
        layer->setGameStep(GameStep::GuideAfterReadyGo);
        frame();
        EXPECT_EQ(guide() != nullptr, c.shown);
        EXPECT_EQ(layer->gameStep(), c.stepAfter);
        EXPECT_EQ(profile.getPropNumber("PROP_LINE"), c.ownedAfter);
        // Showing the step marks it as seen. A step held back by a locked prop stays unseen, so it
        // can still show once the prop is unlocked.
        EXPECT_EQ(profile.isGuideShown(27), c.seenBefore || c.shown);
        // The index points into the loaded records: 0 is the only one loaded, and -1 means no prop
        // step is showing.
        EXPECT_EQ(layer->guideSteps().propStepIndex(), c.shown ? 0 : -1);
        // Nothing here uses the prop, so the popup is still open. It is taken away by hand, or the
        // next case would find it and count it as its own.
        if (guide()) guide()->removeFromParent();
    }
}

// Closing step 15 opens step 53, which the test's tutorial file supplies. While 53 shows, a
// release 4 degrees off is refused and one 2 degrees off fires, so the limit lies somewhere
// between; the test does not pin it closer.
TEST_F(GuideStepTest, TheRowBubbleStepEndsWithAShotThatMustBeAimedStraightUp) {
    play(withCat({fullRow(2), fullRow(3)}));
    layer->guideSteps().load({record(15, 1, 1, TUTORIAL_APPEAR_SKILL_TAP)});
    // Sets by hand the state that a lantern tap leads to in the full lesson: the follow-up game
    // step with the popup of step 15 open.
    layer->setGameStep(GameStep::GuideFollowUp);
    control.addGuideLayer(layer->guideSteps().records()[0]);
    frame(kIntroFrames);
    tap({240, 600});
    frame(8);
    // The skill step closed and handed the game to play; the forced shot shows.
    EXPECT_EQ(layer->gameStep(), GameStep::Play);
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->getData().GuideID, 53);
    EXPECT_NE(guide()->getArrow(), nullptr);

    frame(20);  // past the shot cool-down
    releaseAimedOff(4.f);
    // A refused release costs no shot and leaves the popup open for another try.
    EXPECT_EQ(layer->shotFlight().firedThisLevel(), 0);
    EXPECT_EQ(visibleDots(), 0);  // the line goes all the same
    frame(12);
    EXPECT_EQ(visibleDots(), 0);
    ASSERT_NE(guide(), nullptr);

    frame(20);
    releaseAimedOff(2.f);
    EXPECT_EQ(layer->shotFlight().firedThisLevel(), 1);
    frame(8);
    EXPECT_EQ(guide(), nullptr);  // the shot's notification closed it
}

// The starting game step serves as a marker. Popups of the won and lost screens must leave it as
// it is, while the same popup shown after ready-go moves the game on to play, which proves that
// closing can change the step at all.
TEST_F(GuideStepTest, ClosingAScreenStepLeavesTheGameStepAlone) {
    struct Case {
        TutorialAppear appear;
        GameStep stepAfter;
    } cases[] = {
        {TUTORIAL_APPEAR_LEVEL_WON, GameStep::GuideAfterReadyGo},
        {TUTORIAL_APPEAR_LEVEL_LOST, GameStep::GuideAfterReadyGo},
        {TUTORIAL_APPEAR_AFTER_READY_GO, GameStep::Play},
    };
    play(withCat({fullRow(2)}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appear);
        layer->setGameStep(GameStep::GuideAfterReadyGo);
        control.addGuideLayer(record(3, 1, 1, c.appear));
        // The back key is ignored during the intro, so it is pressed only after it.
        frame(kIntroFrames);
        gb::InputEntry::backKey();
        frame(8);
        EXPECT_EQ(guide(), nullptr);
        EXPECT_EQ(layer->gameStep(), c.stepAfter);
    }
}

// With this method a touch neither closes the popup nor starts an aim on the board. Touches are
// repeated because the first one alone would not show that later ones are swallowed too.
TEST_F(GuideStepTest, MethodThirteenSwallowsEveryTouchUntilTheBackKey) {
    play(withCat({fullRow(2)}));
    control.addGuideLayer(record(9, 1, 13, TUTORIAL_APPEAR_SCREEN));
    frame(kIntroFrames);
    for (int i = 0; i < 3; ++i) {
        gb::InputEntry::touch(gb::TouchPhase::Began, 0, {240, 600});
        frame();
        EXPECT_FALSE(layer->aimLine().isTouching());
        gb::InputEntry::touch(gb::TouchPhase::Ended, 0, {240, 600});
        frame(30);
    }
    frame(6 * 60);  // no timeout either
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(layer->shotFlight().firedThisLevel(), 0);
    gb::InputEntry::backKey();
    frame(8);
    EXPECT_EQ(guide(), nullptr);
}

// Covers taps and the back key alike, for popup types 0 and 1, and then checks that the same popup
// does close once the intro is over.
TEST_F(GuideStepTest, TapsDuringTheIntroNeverCloseAPopup) {
    play(withCat({fullRow(2)}));
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        control.addGuideLayer(record(9, type, 1, TUTORIAL_APPEAR_SCREEN));
        // Counts up to 38 in steps of two, which makes 20 taps of two frames each. The last check
        // therefore falls on frame 40, just before the 42 frames that 0.7 s lasts; the four frames
        // after the loop carry it past that point.
        for (int i = 0; i < kIntroFrames - 4; i += 2) {
            tap(kNoWhere);
            gb::InputEntry::backKey();
            ASSERT_NE(guide(), nullptr);
            // A popup on its way out still exists for some frames, so finding one is not enough;
            // it must not have started to close either.
            EXPECT_FALSE(guide()->isClosing()) << "frame " << i;
        }
        frame(4);
        // A touch that is let through reaches the board as well.
        gb::InputEntry::touch(gb::TouchPhase::Began, 0, {240, 600});
        frame();
        EXPECT_TRUE(layer->aimLine().isTouching());
        // Ending the touch would release the aim as a shot. The popup closes all the same, so it
        // is the start of the touch that closes it.
        gb::InputEntry::touch(gb::TouchPhase::Cancelled, 0, {240, 600});
        frame(8);
        EXPECT_EQ(guide(), nullptr);
    }
}

// Each popup first gets the nine notifications meant for the other methods, then a tap, then six
// seconds of waiting, and must stay open through all of it. Only then is its own notification
// sent, which has to close it.
TEST_F(GuideStepTest, EachNotificationClosesOnlyThePopupWaitingForIt) {
    struct Case {
        int method;
        const char* notification;
    } cases[] = {
        {11, "DidSwapBubbleNotification"},    {12, "DidSkillUsedNotification"},
        {14, "DidLineUsedNotification"},      {15, "DidSuperBubbleUsedNotification"},
        {16, "DidSixBubbleUsedNotification"}, {17, "DidAnimalSkillUsedNotification"},
        {18, "DidSuitTakeOnNotification"},    {19, "DidShootToArrowNotification"},
        {20, "DidClickStarButton"},           {21, "DidSpecailUsedNotification"},
    };
    play(withCat({fullRow(2)}));
    auto* centre = gb::NotificationCenter::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        control.addGuideLayer(record(9, 1, c.method, TUTORIAL_APPEAR_SCREEN));
        frame(kIntroFrames);
        for (const Case& other : cases)
            if (other.method != c.method) centre->postNotification(other.notification);
        tap(kNoWhere);
        frame(6 * 60);
        ASSERT_NE(guide(), nullptr);
        EXPECT_FALSE(guide()->isClosing());
        centre->postNotification(c.notification);
        frame(8);
        EXPECT_EQ(guide(), nullptr);
    }
}

}  // namespace

namespace {

// The blue lantern filled for free, the step after the first shot that asks for
// it, the row-bubble step its tap opens (only in that step), the shot up.
TEST_F(GuideStepTest, TheRowBubbleLessonRunsFromTheFreeFillToTheShotUp) {
    // Follows the level 13 records in the order they act: 16 fills the lantern without a popup, 17
    // shows after the first shot, 15 after the lantern tap, and 53 after that. The level is
    // started, not played, so the steps are loaded while the opening is still ahead.
    Level level = withCat({fullRow(2), fullRow(3)});
    level.fills[SKILL_BLUE] = 1.f;
    start(level);
    layer->guideSteps().load(stage.config->getLevelTutorialData(13));
    // The wait is capped at 900 frames, 15 s, so an opening that never ends fails the check below
    // instead of hanging the test.
    for (int i = 0; i < 900 && layer->gameStep() != GameStep::Play; ++i) frame();
    ASSERT_EQ(layer->gameStep(), GameStep::Play) << "the fill step shows nothing";
    frame(6);
    EXPECT_FLOAT_EQ(layer->skillHud().meters().valueOf(SKILL_BLUE), 100.f);
    EXPECT_EQ(guide(), nullptr);

    frame(20);
    // No forced shot is showing yet, so a release 10 degrees off straight up fires like any other.
    releaseAimedOff(10.f);
    for (int i = 0; i < 600 && layer->shotFlight().turnUnderway(); ++i) frame();
    // The step opens only once the turn is over; these frames give the level time to notice that.
    frame(2);
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->getData().GuideID, 17);
    EXPECT_EQ(layer->gameStep(), GameStep::GuideAfterFirstShot);
    frame(kIntroFrames);
    // Using the skill closes step 17, which waits for it. Because the game step is still the one
    // after the first shot, the tap also opens step 15.
    layer->tapSkill(SKILL_BLUE, 2);
    EXPECT_EQ(layer->cannon().gun()->state, BUBBLE_ROW);
    frame(8);
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->getData().GuideID, 15) << "tapped in step 3";
    EXPECT_EQ(layer->gameStep(), GameStep::GuideFollowUp);
    frame(kIntroFrames);
    // Step 15 closes on any tap, so one that reaches nothing on the board is enough, and no shot
    // is spent before the forced one.
    tap(kNoWhere);
    frame(8);
    EXPECT_EQ(layer->gameStep(), GameStep::Play);
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->getData().GuideID, 53);
}

// The counterpart of the full lesson: the same record and the same tap, but with the game in play.
// The gun still gets its row bubble; only the popup stays away.
TEST_F(GuideStepTest, TheRowBubbleStepShowsOnlyInTheStepAfterTheFirstShot) {
    Level level = withCat({fullRow(2)});
    level.fills[SKILL_BLUE] = 1.f;
    play(level);
    layer->guideSteps().load({stage.config->getALevelTutorialData(15)});
    // The fill step is not loaded here, so the lantern is filled by hand.
    layer->fillSkill(SKILL_BLUE, 100.f, 0.f);
    layer->tapSkill(SKILL_BLUE, 2);
    frame(8);
    EXPECT_EQ(layer->cannon().gun()->state, BUBBLE_ROW);
    EXPECT_EQ(guide(), nullptr) << "in play";
}

// The popup must not open while the shot is in flight, and when the turn ends it may open only if
// the game is still in play.
TEST_F(GuideStepTest, TheFirstShotStepWaitsForItsTurnToEndAndNeverInterruptsALevelEnd) {
    struct Case {
        const char* what;
        GameStep stepDuringFlight;
        bool shown;
        GameStep stepAfter;
    } cases[] = {
        {"in play", GameStep::Play, true, GameStep::GuideAfterFirstShot},
        {"the shot won the level", GameStep::WinBanner, false, GameStep::WinBanner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new level, since the step belongs to the level's first shot.
        play(withCat({fullRow(2), fullRow(3)}));
        layer->guideSteps().load({record(2, 1, 2, TUTORIAL_APPEAR_AFTER_FIRST_SHOT)});
        releaseAimedOff(0.f);
        ASSERT_EQ(layer->shotFlight().firedThisLevel(), 1);
        EXPECT_EQ(guide(), nullptr) << "not before the turn ends";
        // Puts the game into the case's step while the shot is under way. The win is set by hand,
        // so the test does not depend on what the shot hits.
        layer->setGameStep(c.stepDuringFlight);
        for (int i = 0; i < 600 && layer->shotFlight().turnUnderway(); ++i) frame();
        frame(2);
        EXPECT_EQ(guide() != nullptr, c.shown);
        EXPECT_EQ(layer->gameStep(), c.stepAfter);
        if (guide()) guide()->removeFromParent();
        stage.close();
        stage.open();
    }
}

}  // namespace

namespace {

// A follow-up missing from the tutorial file is an empty record: nothing shows.
TEST_F(GuideStepTest, AMissingFollowUpShowsNothing) {
    // Replaces the text set in SetUp, and does so before the level is played. Step 15 still exists
    // because it is built in memory; only its follow-up, 53, cannot be found.
    tutorials = "<TutorialList></TutorialList>";
    play(withCat({fullRow(2)}));
    layer->guideSteps().load({record(15, 1, 1, TUTORIAL_APPEAR_SKILL_TAP)});
    layer->setGameStep(GameStep::GuideFollowUp);
    control.addGuideLayer(layer->guideSteps().records()[0]);
    frame(kIntroFrames);
    tap(kNoWhere);
    frame(8);
    // Play must begin even though the follow-up is missing, or the level would stay stuck in the
    // follow-up step.
    EXPECT_EQ(layer->gameStep(), GameStep::Play);
    EXPECT_EQ(guide(), nullptr);
    EXPECT_EQ(control.addGuideLayer(stage.config->getALevelTutorialData(53)), nullptr);
}

}  // namespace

namespace {

// The animal-power step teaches the penguin's power only: it fills his bar.
TEST_F(GuideStepTest, TheAnimalPowerStepIsThePenguinsAlone) {
    // Both animals get the same record and the same shot. For the penguin the popup shows and the
    // bar stands at 100; for the lion the step is skipped, the game stays in play and the bar
    // stays at 0.
    struct Case {
        ANIMAL_KINDS animal;
        bool shown;
        GameStep stepAfter;
        float barAfter;
    } cases[] = {{ANIMAL_PENGUIN, true, GameStep::GuideAfterFirstShot, 100.f},
                 {ANIMAL_LION, false, GameStep::Play, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animal);
        GlobalData::setAnimalOwn(c.animal, true, SUIT_PLAIN);
        GlobalData::getSingleton().setSelectedAnimal(c.animal, SUIT_PLAIN);
        Level level = withCat({fullRow(2), fullRow(3)});
        level.fills[SKILL_RED] = 0.2f;  // the penguin's power needs a lantern of his
        play(level);
        layer->guideSteps().load({record(50, 1, 17, TUTORIAL_APPEAR_AFTER_FIRST_SHOT)});
        frame(20);
        releaseAimedOff(10.f);
        for (int i = 0; i < 600 && layer->shotFlight().turnUnderway(); ++i) frame();
        frame(2);
        EXPECT_EQ(guide() != nullptr, c.shown);
        EXPECT_EQ(layer->gameStep(), c.stepAfter);
        EXPECT_FLOAT_EQ(layer->skillHud().meters().animalValue(), c.barAfter);
        if (guide()) guide()->removeFromParent();
        // The lion must not stay selected for what is played next, so the penguin is chosen again
        // before the stage is reopened.
        GlobalData::getSingleton().setSelectedAnimal(ANIMAL_PENGUIN, SUIT_PLAIN);
        stage.close();
        stage.open();
    }
}

}  // namespace

namespace {

// While the aim-line step shows, only the aim line takes touches, and only
// once the popup has opened; its use closes the popup and play begins.
TEST_F(GuideStepTest, TheAimLineStepLeavesOnlyTheAimLineTouchable) {
    play(withCat({fullRow(2)}));
    // The super and six-bubble props are unlocked as well, so that their buttons, found disabled
    // below, are held back by the step and not by a lock.
    for (const char* key : {"PROP_UNLOCK_LINE", "PROP_UNLOCK_SUPER", "PROP_UNLOCK_SIXBUBBLE"})
        GlobalData::getSingleton().setUnlockProp(key);
    layer->showThisLevelProp();
    layer->guideSteps().load({record(27, 1, 14, TUTORIAL_APPEAR_AFTER_READY_GO)});
    layer->setGameStep(GameStep::GuideAfterReadyGo);
    // Two frames are enough for the popup to exist but leave it well inside its intro, when even
    // the aim-line button must not react.
    frame(2);
    ASSERT_NE(guide(), nullptr);
    gb::Widget* line = layer->propButton(PROP_KIND_LINE);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->isTouchEnabled()) << "during the intro";
    frame(kIntroFrames);
    EXPECT_TRUE(line->isTouchEnabled());
    for (int kind : {PROP_KIND_SUPER, PROP_KIND_SIX, PROP_KIND_SPECIAL})
        EXPECT_FALSE(layer->propButton(kind)->isTouchEnabled()) << kind;
    // Calls the button's handler directly. Using the aim line sends the notification that method
    // 14 waits for, and this closes the popup.
    layer->useLineCallback(line, 2);
    frame(8);
    EXPECT_EQ(guide(), nullptr);
    EXPECT_EQ(layer->gameStep(), GameStep::Play);
    // The profile starts with no aim line, the step gives one and this use takes it: 0, 1, 0.
    EXPECT_EQ(GlobalData::getSingleton().getPropNumber("PROP_LINE"), 0) << "the free one used";
}

}  // namespace

// The skill lessons of levels 7 and 13 ask for a lantern tap; closed by the
// back key instead, they leave the level in play, the lantern still usable.
TEST_F(GuideStepTest, ASkillStepClosedByTheBackKeyGoesOnToPlay) {
    // Step 14 appears right after ready-go and step 17 only after a shot, so the second case has
    // to fire once before its popup can show.
    struct Case {
        const char* what;
        int level;
        bool afterFirstShot;
        int guideId;
        Skill_Color skill;
        int skillBubble;
    } cases[] = {
        {"level 7, after ready-go", 7, false, 14, SKILL_RED, BUBBLE_BOMB},
        {"level 13, after the first shot", 13, true, 17, SKILL_BLUE, BUBBLE_ROW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level level = withCat({fullRow(2), fullRow(3)});
        level.fills[c.skill] = 1.f;
        start(level);
        layer->guideSteps().load(stage.config->getLevelTutorialData(c.level));
        if (c.afterFirstShot) {
            for (int i = 0; i < 900 && layer->gameStep() != GameStep::Play; ++i) frame();
            frame(26);
            releaseAimedOff(10.f);
            for (int i = 0; i < 600 && layer->shotFlight().turnUnderway(); ++i) frame();
        }
        for (int i = 0; i < 900 && !guide(); ++i) frame();
        ASSERT_NE(guide(), nullptr);
        ASSERT_EQ(guide()->getData().GuideID, c.guideId);
        frame(kIntroFrames);
        // Closes the step without the lantern tap it asks for, so the notification of a used skill
        // is never sent.
        gb::InputEntry::backKey();
        frame(8);
        EXPECT_EQ(guide(), nullptr);
        EXPECT_EQ(layer->gameStep(), GameStep::Play);

        // Fills the lantern again, so the tap below depends on whether the lantern reacts and not
        // on what the level's own fill left in it.
        layer->fillSkill(c.skill, 100.f, 0.f);
        layer->tapSkill(c.skill, 2);
        EXPECT_EQ(layer->cannon().gun()->state, c.skillBubble) << "the lantern takes its tap";
        // The count is taken first because the cases differ: the level 7 case has fired nothing
        // yet, the level 13 case one shot. Each must go up by exactly one.
        const int shots = layer->shotFlight().firedThisLevel();
        frame(2);
        // With the game in play the tap opened no row-bubble step, so no forced shot follows and a
        // release 10 degrees off is allowed to fire.
        releaseAimedOff(10.f);
        EXPECT_EQ(layer->shotFlight().firedThisLevel(), shots + 1) << "and shots fire";
        stage.close();
        stage.open();
    }
}

// A level's arrow stands where it stands beside its target on the design screen, on
// short and tall screens too: the swap arrow once pointed at the moves label at 1040.
TEST_F(GuideStepTest, EachArrowKeepsItsPlaceBesideItsTargetOnEveryHeight) {
    // Measures the gap from each target to its arrow on the 800-high screen and expects the same
    // gap, within 2 units on each axis, at 640 and 1040. Each target is found through the level,
    // so the test follows the buttons wherever the layout puts them.
    struct Case {
        const char* what;
        int guideId;
        int dismiss;
        int direction;
        float x, y;  // the shipped record's spot
        gb::Node* (*target)(GameLayer&);
    } cases[] = {
        {"swap button", 8, 11, 3, 0.16f, 0.14f,
         [](GameLayer& l) -> gb::Node* { return l.m_swapButton; }},
        {"red lantern", 14, 12, 4, 0.233f, 0.4125f,
         [](GameLayer& l) -> gb::Node* { return l.findWidget("Button_red_lantern"); }},
        {"blue lantern", 17, 12, 3, 0.767f, 0.3125f,
         [](GameLayer& l) -> gb::Node* { return l.findWidget("Button_blue_lantern"); }},
        {"aim-line prop", 27, 14, 1, 0.625f, 0.135f,
         [](GameLayer& l) -> gb::Node* { return l.propButton(1); }},
    };
    std::vector<gb::Vec2> designGaps(std::size(cases));
    // 800 has to come first: it fills in the gaps that the other two heights are compared with.
    for (int height : {800, 640, 1040}) {
        SCOPED_TRACE(height);
        stage.close();
        stage.open();
        // The frame is as wide as the design, so with a fixed width the scale stays 1 and only the
        // visible height changes. The cached visible rectangle is reset after the new sizes are
        // set and before the level is built from it.
        director->setFrameSize(480, height);
        director->setDesignResolutionSize(480, 800, gb::ResolutionPolicy::FixedWidth);
        VisibleRect::reset();
        // Forgets which guides were seen; otherwise the aim-line step would show at the first
        // height only. That step also needs its prop unlocked.
        GlobalData::resetSingletonForTesting();
        GlobalData::getSingleton().setUnlockProp("PROP_UNLOCK_LINE");
        start(withCat({fullRow(2)}));
        for (int i = 0; i < 900 && layer->gameStep() != GameStep::Play; ++i) frame();
        frame(60);  // the intro's slides have come to rest
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.what);
            // Every record is made to appear after ready-go, whatever its usual moment, so that
            // setting one game step opens any of them.
            TutorialData step = record(c.guideId, 1, c.dismiss, TUTORIAL_APPEAR_AFTER_READY_GO);
            step.direction = c.direction;
            step.d_xloc = c.x;
            step.d_yloc = c.y;
            layer->resetGuideSteps();
            layer->guideSteps().load({step});
            layer->setGameStep(GameStep::GuideAfterReadyGo);
            frame();
            ASSERT_NE(guide(), nullptr);
            gb::Node* target = c.target(*layer);
            ASSERT_NE(target, nullptr);
            // A node's position is relative to its parent, so it is turned into world coordinates
            // before it is compared with the arrow's spot.
            const gb::Vec2 at = target->getParent()->convertToWorldSpace(target->getPosition());
            const gb::Vec2 gap = guide()->getArrowSpot() - at;
            // At 800 the gap is compared with itself, so the two checks below cannot fail there;
            // the limit of 120 is what tests the design screen.
            if (height == 800) designGaps[i] = gap;
            EXPECT_NEAR(gap.x, designGaps[i].x, 2.f);
            EXPECT_NEAR(gap.y, designGaps[i].y, 2.f);
            EXPECT_LT(gap.length(), 120.f) << "the arrow stands beside its target";
            // Each popup is removed and a frame run before the next record is loaded, so guide()
            // cannot return the previous arrow.
            guide()->removeFromParent();
            frame();
        }
    }
}
