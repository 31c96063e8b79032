// The rules of the lanterns and the animal bar, without a layer.
#include <gtest/gtest.h>

#include <vector>

#include "level/SkillMeters.h"

namespace {

// Indexed by Skill_Color, like the fills.
constexpr std::array<bool, kSkillCount> kAllButtons = {true, true, true, true};

// The fills are fractions of a full lantern: 0.3 makes each burst worth 30 of 100. The animal
// comes before the buttons here, unlike in startLevel(), so that most tests can leave the buttons
// out.
SkillMeters metersWith(std::array<float, kSkillCount> fills, ANIMAL_KINDS animal = ANIMAL_PENGUIN,
                       std::array<bool, kSkillCount> buttons = kAllButtons) {
    SkillMeters meters;
    meters.startLevel(fills, buttons, animal);
    return meters;
}

// The default gun is code 2, an ordinary red, so a moment built from a step alone has a loaded
// cannon. A gun of 0 means that it is empty.
HudMoment moment(GameStep step, bool guideLoaded = false, int gun = 2) {
    HudMoment m;
    m.step = step;
    m.guideLoaded = guideLoaded;
    m.hasGun = gun != 0;
    m.gunCode = gun;
    return m;
}

// A tutorial record of the skill-tap kind; tests vary the id, because the rules treat guide 15
// differently from 18.
TutorialData skillTapRecord(int guideId) {
    TutorialData record;
    record.GuideID = guideId;
    record.Level = 1;
    record.tutorialAppear = TUTORIAL_APPEAR_SKILL_TAP;
    return record;
}

}  // namespace

// Which lanterns one batch credits: each colour present once, whatever its
// count; a special in the batch (other than six-colour and random-colour
// bubbles) stops the count and nothing is credited.
TEST(SkillMetersTest, ABatchCreditsEachColourItHoldsOnceUnlessASpecialIsInIt) {
    struct Case {
        const char* name;
        std::vector<int> codes;
        int randomShows;                         // current colour of any code-30 bubble
        std::array<bool, kSkillCount> credited;  // red, blue, green, yellow
    };
    // Codes 1, 2 and 3 are green, red and yellow. Stone (10) and bomb (13) cancel the whole batch
    // wherever they stand in it, which is why the stone is tried both last and first. Six-colour
    // (14), random (30) and water (8) let the other bubbles count: {2, 2, 14, 1, 1} credits red
    // and green once each.
    const Case cases[] = {
        {"three reds and a stone", {2, 2, 2, 10}, 0, {}},
        {"a stone before the reds", {10, 2, 2, 2}, 0, {}},
        {"reds with a random bubble showing red", {2, 30, 2}, 2, {true, false, false, false}},
        {"a random bubble showing blue counts for no lantern", {30}, 5, {}},
        {"reds and greens with a six-colour bubble",
         {2, 2, 14, 1, 1},
         0,
         {true, false, true, false}},
        {"a bomb in the batch", {3, 3, 13, 3}, 0, {}},
        {"water is no special", {8, 3, 3}, 0, {false, false, false, true}},
        {"five yellows", {3, 3, 3, 3, 3}, 0, {false, false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BurstBubble> batch;
        for (int code : c.codes) batch.push_back({code, c.randomShows});
        EXPECT_EQ(SkillMeters::creditedBy(batch), c.credited);
    }
}

TEST(SkillMetersTest, ALanternFillsToFullOnceAndDrainsNoLowerThanEmpty) {
    // The red lantern goes 0, 30, 90, then 120 cut to 100. Taking 40 leaves 60, and taking 100
    // more would give -40, which is held at 0.
    SkillMeters meters = metersWith({0.3f, 0.f, 0.f, 0.f});
    EXPECT_FLOAT_EQ(meters.fillPerBurst(SKILL_RED), 30.f);
    EXPECT_EQ(meters.fillLantern(SKILL_RED, 30.f), LanternChange::Filled);
    EXPECT_EQ(meters.fillLantern(SKILL_RED, 60.f), LanternChange::Filled);
    EXPECT_EQ(meters.fillLantern(SKILL_RED, 30.f), LanternChange::BecameFull);
    EXPECT_FLOAT_EQ(meters.valueOf(SKILL_RED), 100.f) << "clamped";
    // BecameFull is reported just for the fill that reaches 100. Later fills return None, so a
    // caller can react to the change without remembering the earlier state.
    EXPECT_EQ(meters.fillLantern(SKILL_RED, 30.f), LanternChange::None) << "full stays full";
    EXPECT_EQ(meters.fillLantern(SKILL_RED, -40.f), LanternChange::Drained);
    EXPECT_FLOAT_EQ(meters.valueOf(SKILL_RED), 60.f);
    meters.fillLantern(SKILL_RED, -100.f);
    EXPECT_FLOAT_EQ(meters.valueOf(SKILL_RED), 0.f);
}

// A lantern with a fill of 0 or without a button is hidden for the level;
// nothing fills it, and the animal's power needs one of the animal's own.
TEST(SkillMetersTest, AHiddenLanternTakesNoFillAndLeavesItsAnimalPowerless) {
    struct Case {
        const char* name;
        ANIMAL_KINDS animal;
        std::array<float, kSkillCount> fills;
        std::array<bool, kSkillCount> buttons;
        bool usable;
    };
    // The penguin needs a red or green lantern, the lion a blue or yellow one; one of the two is
    // enough. The cat needs none, since its power gives moves. In the third case red has a fill of
    // .2 but no button, so it is hidden and does not help the penguin.
    const Case cases[] = {
        {"penguin with blue and yellow", ANIMAL_PENGUIN, {0, .2f, 0, .2f}, kAllButtons, false},
        {"penguin with green", ANIMAL_PENGUIN, {0, 0, .2f, 0}, kAllButtons, true},
        {"penguin, red without its button",
         ANIMAL_PENGUIN,
         {.2f, 0, 0, 0},
         {false, true, true, true},
         false},
        {"lion with yellow only", ANIMAL_LION, {0, 0, 0, .3f}, kAllButtons, true},
        {"lion with red and green", ANIMAL_LION, {.2f, 0, .2f, 0}, kAllButtons, false},
        {"cat with nothing", ANIMAL_CAT, {0, 0, 0, 0}, kAllButtons, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillMeters meters = metersWith(c.fills, c.animal, c.buttons);
        EXPECT_EQ(meters.isAnimalUsable(), c.usable);
        // The bar is passed as shown, so a refusal here comes from the animal being unusable.
        EXPECT_EQ(meters.addAnimalPower(0, true, c.animal), c.usable);
        for (int colour = 0; colour < kSkillCount; ++colour) {
            const auto skill = static_cast<Skill_Color>(colour);
            // Lanterns that are shown may take a fill, so the checks below are for hidden ones.
            // Even a fill of 100, enough for a full lantern, must leave those at 0.
            if (meters.isShown(skill)) continue;
            EXPECT_EQ(meters.fillLantern(skill, 100.f), LanternChange::None) << colour;
            EXPECT_FLOAT_EQ(meters.valueOf(skill), 0.f) << colour;
        }
    }
}

TEST(SkillMetersTest, FifteenGoodBurstsFillTheAnimalBarAndAHiddenBarTakesNone) {
    SkillMeters meters = metersWith({0.2f, 0.f, 0.f, 0.f});
    // The refused call must also add nothing, or the sum checked after the 14 bursts would be 6.7
    // too high.
    EXPECT_FALSE(meters.addAnimalPower(0, false, ANIMAL_PENGUIN)) << "bar hidden";
    // An amount of 0 stands for the normal gain of one burst, 6.7.
    for (int i = 0; i < 14; ++i) ASSERT_TRUE(meters.addAnimalPower(0, true, ANIMAL_PENGUIN));
    EXPECT_NEAR(meters.animalValue(), 14 * 6.7f, 1e-3);
    EXPECT_FALSE(meters.isAnimalFull());
    // Fourteen bursts give 93.8; the fifteenth would make 100.5 and is cut to 100.
    meters.addAnimalPower(0, true, ANIMAL_PENGUIN);
    EXPECT_TRUE(meters.isAnimalFull());
    EXPECT_FLOAT_EQ(meters.animalValue(), 100.f);
    EXPECT_FALSE(meters.addAnimalPower(0, true, ANIMAL_PENGUIN)) << "full takes no more";
}

// When a tap on a lantern counts: in play, or in the first two tutorial steps
// once the popup is open; never without a bubble in the cannon, with a skill
// already chosen, or with a paid super or six-colour bubble in the cannon
// (the skill's bubble would take its place).
TEST(SkillMetersTest, ATapCountsInPlayOrInAnOpenTutorialStepWithAColourInTheCannon) {
    struct Case {
        const char* name;
        HudMoment moment;
        bool counts;
    };
    // In play the popup flag does not matter; in the first two tutorial steps it decides. Codes 12
    // and 14 are refused in both, even with the popup open, and the ready-go and follow-up steps
    // refuse an ordinary red as well.
    const Case cases[] = {
        {"play", moment(GameStep::Play), true},
        {"play, empty cannon", moment(GameStep::Play, false, 0), false},
        {"ready-go", moment(GameStep::ReadyGo, true), false},
        {"first step, popup opening", moment(GameStep::GuideAfterReadyGo, false), false},
        {"first step, popup open", moment(GameStep::GuideAfterReadyGo, true), true},
        {"after the first shot, popup open", moment(GameStep::GuideAfterFirstShot, true), true},
        {"follow-up step", moment(GameStep::GuideFollowUp, true), false},
        {"tutorial, super bubble loaded", moment(GameStep::GuideAfterReadyGo, true, 12), false},
        {"tutorial, six-colour loaded", moment(GameStep::GuideAfterFirstShot, true, 14), false},
        {"play, super bubble loaded", moment(GameStep::Play, false, 12), false},
        {"play, six-colour loaded", moment(GameStep::Play, false, 14), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh meters for each case, with all four lanterns shown and no skill chosen, so that
        // the moment alone decides the answer.
        EXPECT_EQ(metersWith({.2f, .2f, .2f, .2f}).mayTapLantern(c.moment), c.counts);
    }
}

TEST(SkillMetersTest, AFullLanternLoadsItsBubbleOnceAndOneNotFullOnlyRecordsTheRequest) {
    SkillMeters meters = metersWith({.2f, .2f, .2f, .2f});
    // One short of full: the tap returns 0 for no bubble and leaves the 99 in place, but the
    // request still names the lantern.
    meters.fillLantern(SKILL_GREEN, 99.f);
    EXPECT_EQ(meters.tapLantern(SKILL_GREEN), 0);
    EXPECT_EQ(meters.request(), SKILL_GREEN);
    EXPECT_TRUE(meters.chosen().empty());
    EXPECT_FLOAT_EQ(meters.valueOf(SKILL_GREEN), 99.f);

    // In Skill_Color order: red loads the bomb, blue the row, green the column and yellow the
    // whirlwind bubble.
    const int codes[kSkillCount] = {BUBBLE_BOMB, BUBBLE_ROW, BUBBLE_COLUMN, BUBBLE_WHIRLWIND};
    for (int colour = 0; colour < kSkillCount; ++colour) {
        SCOPED_TRACE(colour);
        const auto skill = static_cast<Skill_Color>(colour);
        // Green still holds 99 from above and the others hold 0; the cut at 100 makes them all
        // exactly full.
        meters.fillLantern(skill, 100.f);
        // A tap on a full lantern does three things: it returns the bubble's code, records that
        // code as chosen and empties the lantern.
        EXPECT_EQ(meters.tapLantern(skill), codes[colour]);
        EXPECT_EQ(meters.chosen(), std::vector<int>{codes[colour]});
        EXPECT_FLOAT_EQ(meters.valueOf(skill), 0.f);
        EXPECT_FALSE(meters.mayTapLantern(moment(GameStep::Play))) << "one skill a shot";
        // Until the choice is forgotten no lantern may be tapped, so each pass has to end with
        // this to leave the next colour a clean start.
        meters.forgetChosen();  // the shot is fired
        EXPECT_TRUE(meters.mayTapLantern(moment(GameStep::Play)));
    }
}

TEST(SkillMetersTest, TheSkillTutorialShowsOnceAndGuide15OnlyAfterTheFirstShot) {
    struct Case {
        const char* name;
        std::vector<TutorialData> records;
        GameStep step;
        int shownId;  // 0: none
    };
    // Starts as a skill-tap record and is then given another appearance, so takeSkillGuide() has
    // to pass over it and find the 18 behind it.
    TutorialData other = skillTapRecord(30);
    other.tutorialAppear = TUTORIAL_APPEAR_AFTER_READY_GO;
    // Guide 15 waits for the step after the first shot, while 18 also shows in play. With both in
    // the list, 15 is the first skill-tap record and the only one considered: in play it is held
    // back, and 18 does not take its place.
    const Case cases[] = {
        {"15 in play", {skillTapRecord(15)}, GameStep::Play, 0},
        {"15 after the first shot", {skillTapRecord(15)}, GameStep::GuideAfterFirstShot, 15},
        {"18 in play", {skillTapRecord(18)}, GameStep::Play, 18},
        {"18 after another step", {other, skillTapRecord(18)}, GameStep::Play, 18},
        {"only the first counts", {skillTapRecord(15), skillTapRecord(18)}, GameStep::Play, 0},
        {"none", {}, GameStep::Play, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkillMeters meters = metersWith({.2f, 0, 0, 0});
        // The first call hands out the record and marks the guide as shown; when nothing is due,
        // the mark stays off.
        const TutorialData* shown = meters.takeSkillGuide(c.records, c.step);
        EXPECT_EQ(shown ? shown->GuideID : 0, c.shownId);
        EXPECT_EQ(meters.skillGuideShown(), c.shownId != 0);
        // Asked again with the same records and step, so where a guide was shown, the mark is what
        // turns this call down.
        EXPECT_EQ(meters.takeSkillGuide(c.records, c.step), nullptr) << "once a level";
    }
}

TEST(SkillMetersTest, TheAnimalButtonTakesTouchesWhenFullUsableAndAllowedByTheStep) {
    SkillMeters meters = metersWith({.2f, 0, 0, 0});
    EXPECT_FALSE(meters.isAnimalTouchable(moment(GameStep::Play))) << "empty";
    // An amount other than 0 is added as it is, so this one call fills the bar that would
    // otherwise take fifteen bursts.
    meters.addAnimalPower(100, true, ANIMAL_PENGUIN);
    EXPECT_TRUE(meters.isAnimalTouchable(moment(GameStep::Play)));
    // The three tutorial steps all allow the animal, the follow-up step included, though that one
    // refuses lantern taps. Each waits for its popup to open.
    for (GameStep step :
         {GameStep::GuideAfterReadyGo, GameStep::GuideAfterFirstShot, GameStep::GuideFollowUp}) {
        EXPECT_FALSE(meters.isAnimalTouchable(moment(step, false))) << toInt(step);
        EXPECT_TRUE(meters.isAnimalTouchable(moment(step, true))) << toInt(step);
    }
    // The popup flag is set here on purpose: outside play and the tutorial steps it must not help.
    for (GameStep step : {GameStep::ReadyGo, GameStep::WinBanner, GameStep::OutOfMoves})
        EXPECT_FALSE(meters.isAnimalTouchable(moment(step, true))) << toInt(step);
    EXPECT_FALSE(metersWith({0, .2f, 0, 0}).isAnimalTouchable(moment(GameStep::Play)))
        << "a penguin without red or green never fills";
}

TEST(SkillMetersTest, EachAnimalsPowerFillsItsLanternsOrGivesMoves) {
    // Penguin and lion share the four lanterns between them with no overlap. The cat has an empty
    // list and gives 3 moves instead.
    EXPECT_EQ(SkillMeters::powerOf(ANIMAL_PENGUIN).lanterns,
              (std::vector<Skill_Color>{SKILL_RED, SKILL_GREEN}));
    EXPECT_EQ(SkillMeters::powerOf(ANIMAL_LION).lanterns,
              (std::vector<Skill_Color>{SKILL_BLUE, SKILL_YELLOW}));
    EXPECT_EQ(SkillMeters::powerOf(ANIMAL_LION).moves, 0);
    EXPECT_TRUE(SkillMeters::powerOf(ANIMAL_CAT).lanterns.empty());
    EXPECT_EQ(SkillMeters::powerOf(ANIMAL_CAT).moves, 3);
    // Maps a bubble's colour code to its lantern. Colour 4 has none and gives -1, which is not a
    // valid index into the lanterns, so a caller has to test for it first.
    EXPECT_EQ(SkillMeters::lanternOfColour(1), SKILL_GREEN);
    EXPECT_EQ(SkillMeters::lanternOfColour(4), -1);
}
