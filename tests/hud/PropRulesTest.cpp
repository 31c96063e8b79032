// When the prop buttons take a tap, without a layer.
#include <gtest/gtest.h>

#include "level/PropRules.h"

namespace {

// A gun code of 0 stands for an empty cannon, and hasGun is derived from it so that the two cannot
// disagree. Left at their defaults, the last two arguments describe a moment with no tutorial
// popup.
HudMoment moment(GameStep step, int gun, bool guideLoaded = false, int guideProp = LevelGuideSteps::kNotAPropStep) {
    HudMoment m;
    m.step = step;
    m.hasGun = gun != 0;
    m.gunCode = gun;
    m.guideLoaded = guideLoaded;
    m.guideProp = guideProp;
    return m;
}

// Unlocks the line, super and six props and gives the level a special, since a type of 0 would
// mean it has none.
PropRules allUnlocked(int specialType = 2) {
    PropRules rules;
    rules.startLevel(true, true, true, specialType);
    return rules;
}

}  // namespace

TEST(PropRulesTest, InPlayTheBubblesWaitForAColourInTheCannonAndTheOthersForTheirFirstUse) {
    // The four flags at the end of a case are the expected answers for one moment, in the order in
    // which the loop asks for them.
    struct Case {
        const char* name;
        int gun;
        bool bright;
        bool line, super, six, special;
    };
    // The two groups depend on different things. Codes 0, 12 and 13 in the cannon stop super and
    // six but leave line and special alone; dimmed buttons do the reverse, stopping line and
    // special while super and six still take a tap with colour 3 loaded.
    const Case cases[] = {
        {"colour in the cannon, unused", 3, true, true, true, true, true},
        {"super bubble in the cannon", 12, true, true, false, false, true},
        {"bomb in the cannon", 13, true, true, false, false, true},
        {"no bubble in the cannon", 0, true, true, false, false, true},
        {"buttons dimmed", 3, false, false, true, true, false},
    };
    const PropRules rules = allUnlocked();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HudMoment now = moment(GameStep::Play, c.gun);
        EXPECT_EQ(rules.isTouchable(PROP_KIND_LINE, now, c.bright), c.line);
        EXPECT_EQ(rules.isTouchable(PROP_KIND_SUPER, now, c.bright), c.super);
        EXPECT_EQ(rules.isTouchable(PROP_KIND_SIX, now, c.bright), c.six);
        EXPECT_EQ(rules.isTouchable(PROP_KIND_SPECIAL, now, c.bright), c.special);
    }
}

TEST(PropRulesTest, ALockedPropAndASpecialOnALevelWithoutOneNeverTakeATap) {
    PropRules rules;
    // The flags are line, super and six in that order, so only super is unlocked here; the special
    // is ruled out by its type of 0.
    rules.startLevel(false, true, false, 0);
    const HudMoment now = moment(GameStep::Play, 3);
    EXPECT_FALSE(rules.isTouchable(PROP_KIND_LINE, now, true));
    EXPECT_TRUE(rules.isTouchable(PROP_KIND_SUPER, now, true));
    EXPECT_FALSE(rules.isTouchable(PROP_KIND_SIX, now, true));
    EXPECT_FALSE(rules.isTouchable(PROP_KIND_SPECIAL, now, true));
    EXPECT_FALSE(rules.isOffered(PROP_KIND_SPECIAL));
    EXPECT_EQ(rules.priceOf(PROP_KIND_SPECIAL), 0);
    // kPropKinds is one past the last kind, so this checks that an index out of range is answered
    // with false.
    EXPECT_FALSE(rules.isOffered(kPropKinds));
}

// During a tutorial step only the prop its prop step hands out takes a tap,
// once the popup has opened; outside play and the tutorial steps, none.
TEST(PropRulesTest, ATutorialStepLeavesOnlyItsOwnPropTouchableOnceItsPopupIsOpen) {
    const PropRules rules = allUnlocked();
    // Runs through each pair of handed-out prop and asked prop. With the popup open just the
    // matching pair may be tapped; while it is still opening, not even that one.
    for (int handedOut = 0; handedOut < kPropKinds; ++handedOut) {
        SCOPED_TRACE(handedOut);
        const HudMoment open = moment(GameStep::GuideAfterReadyGo, 3, true, handedOut);
        const HudMoment opening = moment(GameStep::GuideAfterReadyGo, 3, false, handedOut);
        for (int kind = 0; kind < kPropKinds; ++kind) {
            EXPECT_EQ(rules.isTouchable(kind, open, true), kind == handedOut) << kind;
            EXPECT_FALSE(rules.isTouchable(kind, opening, true)) << kind;
        }
        // Same prop and same open popup as above, but in the step after the first shot: the step
        // alone makes the difference.
        const HudMoment later = moment(GameStep::GuideAfterFirstShot, 3, true, handedOut);
        EXPECT_FALSE(rules.isTouchable(handedOut, later, true))
            << "prop steps show after ready-go only";
    }
    PropRules lineLocked;
    // Step, popup and prop all match here, so the lock is the one thing that keeps the guide from
    // showing.
    lineLocked.startLevel(false, true, true, 1);
    EXPECT_FALSE(lineLocked.isGuideShowingFor(
        PROP_KIND_LINE, moment(GameStep::GuideAfterReadyGo, 3, true, PROP_KIND_LINE)));
    // A colour is loaded and the buttons are bright, which would let all four props through in
    // play, so a refusal here comes from the step.
    for (GameStep step : {GameStep::Intro, GameStep::ReadyGo, GameStep::WinBanner,
                          GameStep::OutOfMoves, GameStep::DeathBubbleHit})
        for (int kind = 0; kind < kPropKinds; ++kind)
            EXPECT_FALSE(rules.isTouchable(kind, moment(step, 3), true)) << toInt(step);
}

TEST(PropRulesTest, TheIconsOfPropsThatMayBeUsedWobbleInPlayOnly) {
    PropRules rules;
    // Line and six are unlocked, super is locked, and the level has a special of type 3.
    rules.startLevel(true, false, true, 3);
    EXPECT_TRUE(rules.asksForTap(PROP_KIND_LINE, GameStep::Play, true));
    EXPECT_FALSE(rules.asksForTap(PROP_KIND_LINE, GameStep::Play, false)) << "used";
    EXPECT_FALSE(rules.asksForTap(PROP_KIND_SUPER, GameStep::Play, true)) << "locked";
    // The last argument says whether the prop is still unused. Six asks for a tap even when it is
    // false, while line and special stop asking after their use.
    EXPECT_TRUE(rules.asksForTap(PROP_KIND_SIX, GameStep::Play, false)) << "usable again";
    EXPECT_FALSE(rules.asksForTap(PROP_KIND_SPECIAL, GameStep::Play, false));
    EXPECT_FALSE(rules.asksForTap(PROP_KIND_LINE, GameStep::GuideAfterReadyGo, true));
}

TEST(PropRulesTest, ANewLevelReadsTheSpecialTypeAndForgetsWhatWasInUse) {
    PropRules rules = allUnlocked(3);
    // The special's price follows its type, 600 for type 3 and 800 for type 1 below, while six
    // keeps a price of its own.
    EXPECT_EQ(rules.priceOf(PROP_KIND_SPECIAL), 600);
    EXPECT_EQ(rules.priceOf(PROP_KIND_SIX), 400);
    rules.setInUse(PROP_KIND_SUPER, true);
    EXPECT_TRUE(rules.isInUse(PROP_KIND_SUPER));
    // Starting a level again on the same object has to clear the in-use mark set above, or the
    // prop would still count as in use in the new level.
    rules.startLevel(true, true, true, 1);
    EXPECT_FALSE(rules.isInUse(PROP_KIND_SUPER));
    EXPECT_EQ(rules.priceOf(PROP_KIND_SPECIAL), 800);
}
