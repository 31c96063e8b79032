// The animal's lanterns, the animal bar and the animal's power.
#include <vector>

#include "profile/GlobalData.h"
#include "LevelFixture.h"
#include "level/SkillHud.h"
#include "backends/sdl/SdlCodecs.h"
#include "engine/sprites/ProgressTimer.h"
#include "engine/ui/Widget.h"

namespace {

// The tests here share one pattern: pick an animal if the penguin won't do, start a level through
// playWithFills or play, drive the layer directly, then read the result from its SkillMeters or
// from the HUD widgets.
class SkillTest : public LevelTest {
  protected:
    // The penguin is chosen last, so a test that needs another animal must call chooseAnimal
    // before it starts its level.
    void SetUp() override {
        gb::sdl::installCodecs();  // the lanterns' bars are cut from the HUD sheet
        moreAssetRoots = {GB_ASSET_DIR};
        LevelTest::SetUp();
        chooseAnimal(ANIMAL_PENGUIN);
    }
    void TearDown() override {
        chooseAnimal(ANIMAL_PENGUIN);  // the profile outlives the test's store
        LevelTest::TearDown();
    }
    static void chooseAnimal(ANIMAL_KINDS animal) {
        GlobalData::setAnimalOwn(animal, true, SUIT_PLAIN);
        GlobalData::getSingleton().setSelectedAnimal(animal, SUIT_PLAIN);
    }
    // A board of one row of blue with every lantern at `fill` per burst
    // (0 hides a lantern).
    void playWithFills(float red, float blue, float green, float yellow) {
        Level level;
        level.rows = {fullRow(5), fullRow(5)};
        level.rows[0][0] = 55;  // a cat keeps the level in play
        // The order follows the indices of level.fills, where 1 is blue. A fill of 0.2 is worth 20
        // points of a lantern's 100.
        const float fills[4] = {red, blue, green, yellow};
        for (int i = 0; i < 4; ++i) level.fills[i] = fills[i];
        play(level);
    }
    const SkillMeters& meters() const { return layer->skillHud().meters(); }
    float energy(Skill_Color colour) const { return meters().valueOf(colour); }
    gb::Widget* button(Skill_Color colour) const {
        return layer->findWidget(skillLook(colour).button);
    }
    gb::Widget* light(int colour) const { return layer->findWidget(skillLook(colour).light); }
    // Brings each lantern to 100, the value at which a tap on it is accepted.
    void fillAll() {
        for (int colour = 0; colour < kSkillCount; ++colour)
            layer->fillSkill(static_cast<Skill_Color>(colour), 100.f, 0.f);
    }
    void tap(Skill_Color colour) { layer->tapSkill(colour, 2); }
};

}  // namespace

// The crediting itself is SkillMeters' (tests/hud); here a batch reaches it
// from the board's cells, a random-colour bubble with what it shows.
TEST_F(SkillTest, ABatchOfTheBoardCreditsTheLanternsOfWhatItHolds) {
    playWithFills(0.2f, 0.2f, 0.2f, 0.2f);
    // The batch must hold just the five cells pushed below, or the credits could not be told
    // apart.
    layer->m_eraseList.clear();
    const int codes[] = {2, 30, 14, 1, 1};
    for (int i = 0; i < 5; ++i) {
        bubble* b = cell(i);
        b->state = codes[i];
        // This matters for code 30, the random-colour bubble, which is credited as the colour it
        // shows.
        b->m_currentColour = 2;
        layer->m_eraseList.push_back(i);
    }
    layer->getSillEnergy();
    // Five cells give only two credits of 20: a lantern gains its fill once per batch, not once
    // per bubble.
    EXPECT_FLOAT_EQ(energy(SKILL_RED), 20.f);
    EXPECT_FLOAT_EQ(energy(SKILL_BLUE), 0.f);
    EXPECT_FLOAT_EQ(energy(SKILL_GREEN), 20.f);
    EXPECT_FLOAT_EQ(energy(SKILL_YELLOW), 0.f);
}

// A real turn: a blue shot into a blue row bursts three and credits blue.
TEST_F(SkillTest, AMatchingShotFillsItsLanternAndTheAnimalBar) {
    Level level;
    level.rows = {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}};
    level.fills[1] = 0.3f;
    level.forcedFirst = 5;
    play(level);
    layer->aimLine().setShootTarget({240.f, 700.f});
    ASSERT_TRUE(layer->shoot());
    // The bound of 200 frames keeps a turn that never ends from hanging the test.
    for (int i = 0; i < 200 && layer->shotFlight().turnUnderway(); ++i) frame();
    // One burst at a fill of 0.3 gives 30 points, however many blue bubbles went with it.
    EXPECT_FLOAT_EQ(energy(SKILL_BLUE), 30.f);
    EXPECT_FLOAT_EQ(meters().animalValue(), 0.f) << "the penguin needs red or green shown";
}

// The lion serves blue and yellow, and one of them shown is enough to make its power usable. Blue
// stays at 0 whether an add-energy bubble or the power itself tries to fill it.
TEST_F(SkillTest, AHiddenLanternStaysEmptyWhateverFillsIt) {
    chooseAnimal(ANIMAL_LION);
    playWithFills(0.f, 0.f, 0.f, 0.3f);  // only yellow shown
    EXPECT_FALSE(layer->isSkillShown(SKILL_BLUE));
    EXPECT_FALSE(button(SKILL_BLUE)->isTouchEnabled());
    EXPECT_TRUE(meters().isAnimalUsable());
    layer->addEnergy({}, 0.25f, 5);  // an add-energy bubble of blue
    EXPECT_FLOAT_EQ(energy(SKILL_BLUE), 0.f);
    layer->useAnimalSkill();  // the lion's power: blue and yellow
    EXPECT_FLOAT_EQ(energy(SKILL_BLUE), 0.f);
    EXPECT_FLOAT_EQ(energy(SKILL_YELLOW), 75.f);
    // Code 3 is yellow. The lantern already stands at 75, and the gain on top of that is cut off
    // at 100.
    layer->addEnergy({}, 0.25f, 3);
    EXPECT_FLOAT_EQ(energy(SKILL_YELLOW), 100.f) << "clamped at full";
}

// The chosen list is what blocks further taps: it holds the bomb from the tap until the shot
// leaves the gun.
TEST_F(SkillTest, OneSkillAShotTheOthersIgnoreTapsUntilItIsFired) {
    playWithFills(0.2f, 0.2f, 0.2f, 0.2f);
    fillAll();
    tap(SKILL_RED);
    EXPECT_EQ(meters().chosen(), std::vector<int>{BUBBLE_BOMB});
    EXPECT_EQ(layer->cannon().gun()->state, BUBBLE_BOMB);
    EXPECT_FLOAT_EQ(energy(SKILL_RED), 0.f);
    // The other three lanterns are full, so only the earlier choice can hold them back. Red is
    // tapped again too, now empty.
    for (Skill_Color other : {SKILL_BLUE, SKILL_GREEN, SKILL_YELLOW, SKILL_RED}) tap(other);
    EXPECT_EQ(meters().chosen(), std::vector<int>{BUBBLE_BOMB});
    EXPECT_EQ(layer->cannon().gun()->state, BUBBLE_BOMB);
    // An ignored tap costs nothing: blue keeps its full 100 for later.
    EXPECT_FLOAT_EQ(energy(SKILL_BLUE), 100.f);

    layer->aimLine().setShootTarget({240.f, 700.f});
    ASSERT_TRUE(layer->shoot());
    // The choice is cleared by the firing itself, before a single frame has run.
    EXPECT_TRUE(meters().chosen().empty());
    // Blue is tapped only after the bomb's turn has ended, so the gun holds a new bubble that can
    // become the row skill.
    for (int i = 0; i < 400 && layer->shotFlight().turnUnderway(); ++i) frame();
    tap(SKILL_BLUE);
    EXPECT_EQ(layer->cannon().gun()->state, BUBBLE_ROW);
    EXPECT_FLOAT_EQ(energy(SKILL_BLUE), 0.f);
}

TEST_F(SkillTest, ATapOnALanternNotFullOnlyRecordsTheRequest) {
    playWithFills(0.2f, 0.2f, 0.2f, 0.2f);
    // One point short of full, the nearest a lantern can come here and still refuse the tap.
    layer->fillSkill(SKILL_GREEN, 99.f, 0.f);
    const int gun = layer->cannon().gun()->state;
    tap(SKILL_GREEN);
    EXPECT_EQ(meters().request(), SKILL_GREEN);
    EXPECT_EQ(layer->cannon().gun()->state, gun);
    EXPECT_TRUE(meters().chosen().empty());
    layer->setGameStep(GameStep::ReadyGo);  // ready-go: no tap counts
    // The last point makes green full, so the ready-go step is now the only thing that stops the
    // tap.
    layer->fillSkill(SKILL_GREEN, 1.f, 0.f);
    tap(SKILL_GREEN);
    EXPECT_TRUE(meters().chosen().empty());
}

TEST_F(SkillTest, ADrainEmptiesEveryLanternTakingDecorationsAndLightAway) {
    playWithFills(0.2f, 0.2f, 0.2f, 0.2f);
    layer->fillSkill(SKILL_RED, 100.f, 0.f);
    layer->fillSkill(SKILL_BLUE, 100.f, 0.f);
    // Green is left partly filled, so the drain is also tried on a lantern that has no light.
    layer->fillSkill(SKILL_GREEN, 30.f, 0.f);
    gb::Widget* red = button(SKILL_RED);
    EXPECT_NE(red->getChildByTag(2015), nullptr);
    EXPECT_NE(red->getChildByTag(2017), nullptr);
    // The decorations are on the button as soon as fillSkill returns, but the lights are read
    // after a frame has passed.
    frame();
    EXPECT_TRUE(light(SKILL_RED)->isVisible());
    EXPECT_TRUE(light(SKILL_BLUE)->isVisible());
    EXPECT_FALSE(light(SKILL_GREEN)->isVisible());

    layer->emptyEnergy({}, 0.25f);
    // Twenty frames are about 0.33 s, a little more than the 0.25 handed to emptyEnergy.
    frame(20);
    for (int colour = 0; colour < kSkillCount; ++colour) {
        SCOPED_TRACE(colour);
        EXPECT_FLOAT_EQ(energy(static_cast<Skill_Color>(colour)), 0.f);
        EXPECT_FLOAT_EQ(
            layer->skillHud().lanternBar(static_cast<Skill_Color>(colour))->getPercentage(), 0.f);
        EXPECT_FALSE(light(colour)->isVisible());
    }
    EXPECT_EQ(red->getChildByTag(2015), nullptr);
    EXPECT_EQ(red->getChildByTag(2017), nullptr);
}

// A call with 0 counts as one good burst worth 6.7. Fourteen make 93.8, so the bar is not yet
// full; the fifteenth would make 100.5 and is held at 100. Red is shown because the penguin's bar
// gains nothing without red or green.
TEST_F(SkillTest, FifteenGoodBurstsFillTheAnimalBar) {
    playWithFills(0.2f, 0.f, 0.f, 0.f);
    for (int i = 0; i < 14; ++i) layer->addAnimalSkillPower(0);
    EXPECT_NEAR(meters().animalValue(), 14 * 6.7f, 1e-3);
    // The action tagged 10088 runs on the bar only once it is full, so it must be missing at 93.8.
    EXPECT_EQ(layer->skillHud().animalBar()->getActionByTag(10088), nullptr);
    layer->addAnimalSkillPower(0);
    EXPECT_FLOAT_EQ(meters().animalValue(), 100.f);
    EXPECT_NE(layer->skillHud().animalBar()->getActionByTag(10088), nullptr);
    // The meter's value changes at once; the drawn bar is given half a second to reach it.
    frame(30);
    EXPECT_FLOAT_EQ(layer->skillHud().animalBar()->getPercentage(), 100.f);
    EXPECT_TRUE(layer->findWidget("Button_animal_skill")->isTouchEnabled());
    EXPECT_NE(layer->findWidget("Image_animal_skill_bar_bg")->getChildByTag(2005), nullptr);
}

TEST_F(SkillTest, ThePenguinsPowerIsNothingWithoutRedOrGreen) {
    playWithFills(0.f, 0.2f, 0.f, 0.2f);
    EXPECT_FALSE(meters().isAnimalUsable());
    // Even a gain of 100, enough to fill a usable animal's bar, is dropped when neither of the
    // penguin's colours is shown.
    layer->addAnimalSkillPower(100);
    EXPECT_FLOAT_EQ(meters().animalValue(), 0.f);
}

// The power waits for the stars to land (0.5 s delay, 1 s flight, 0.2 s
// fade), then gives the cat's three moves, even with none left.
TEST_F(SkillTest, TheCatsPowerAddsThreeMovesEvenAtZero) {
    chooseAnimal(ANIMAL_CAT);
    playWithFills(0.f, 0.f, 0.f, 0.f);
    // Unlike the penguin, the cat needs no lantern at all, so its power works with all four
    // hidden.
    EXPECT_TRUE(meters().isAnimalUsable());
    layer->addAnimalSkillPower(100);
    layer->setMovesLeft(0);
    layer->useAnimalSkillCallback(nullptr, 2);
    ASSERT_NE(layer->getChildByTag(9527), nullptr);
    // The bar is spent when the power is used, not when the moves arrive.
    EXPECT_FLOAT_EQ(meters().animalValue(), 0.f);
    layer->setMovesLeft(0);  // the frames must not see a lost level first
    // 1.9 s is 114 frames. The moves are checked after 112 frames and again after 116, two on
    // either side, so a change to any of the timings shows up here.
    frame(static_cast<int>(1.9f * 60) - 2);
    EXPECT_EQ(layer->movesLeft(), 0);
    frame(4);
    EXPECT_EQ(layer->movesLeft(), 3);
    frame(40);
    EXPECT_EQ(layer->getChildByTag(9527), nullptr) << "the dark overlay is gone";
}

TEST_F(SkillTest, TheSkillTutorialShowsOnceAndGuide15OnlyAfterTheFirstShot) {
    struct Case {
        int guideId;
        GameStep step;
        bool shown;
    };
    // Guide 15 is refused in plain play and accepted in the step after the first shot. Guide 18
    // needs no such step.
    for (const Case& c :
         {Case{15, GameStep::Play, false}, Case{15, GameStep::GuideAfterFirstShot, true},
          Case{18, GameStep::Play, true}}) {
        SCOPED_TRACE(c.guideId * 100 + toInt(c.step));
        playWithFills(0.2f, 0.f, 0.f, 0.f);
        TutorialData record;
        record.GuideID = c.guideId;
        record.Level = 1;
        record.tutorialAppear = TUTORIAL_APPEAR_SKILL_TAP;
        layer->guideSteps().load({record});
        layer->setGameStep(c.step);
        layer->useSillDone(SKILL_RED);
        EXPECT_EQ(meters().skillGuideShown(), c.shown);
        // Each case gets a fresh fixture, so a guide shown in one cannot count for the next. SetUp
        // must come last, because the framework calls TearDown once more after the body.
        TearDown();
        SetUp();
    }
}
