// The level's tutorial-step rules, with hooks that write down what a step does.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "level/LevelGuideSteps.h"
#include "profile/PropTable.h"

namespace {

// Fills only the fields the rules are asked about here. showsOnce keeps its default, and the "not
// once" case further down counts on that default being false.
TutorialData step(int id, TutorialAppear appear, Enum_TotorialType type = TUTORIAL_TYPE_TITLE) {
    TutorialData t;
    t.GuideID = id;
    t.Level = 1;
    t.Type = type;
    t.tutorialAppear = appear;
    return t;
}

// Each hook adds a line; the facts the steps ask are set per test.
struct Recorder {
    // One line per action, in call order. Tests compare the whole list, so a wrong order or an
    // extra action fails as surely as a missing one.
    std::vector<std::string> calls;
    // The answers below hold for whatever id or prop is asked about, and asking leaves no line in
    // calls.
    bool shownBefore = false;
    bool unlocked = true;
    bool penguin = true;

    // The hooks hold a pointer to this recorder, so it must outlive the steps they are attached
    // to; the tests declare it first for that reason. Answers are read when a hook runs, not when
    // it is made.
    GuideStepHooks hooks() {
        GuideStepHooks h;
        h.setStep = [this](GameStep s) { calls.push_back("step " + std::to_string(toInt(s))); };
        h.show = [this](const TutorialData& r) {
            calls.push_back("show " + std::to_string(r.GuideID));
        };
        h.wasShown = [this](int) { return shownBefore; };
        h.markShown = [this](int id) { calls.push_back("mark " + std::to_string(id)); };
        h.propUnlocked = [this](int) { return unlocked; };
        h.giveFreeProp = [this](int kind) { calls.push_back("prop " + std::to_string(kind)); };
        h.fillSkills = [this](const TutorialData& r) {
            calls.push_back("fill " + std::to_string(r.GuideID));
        };
        h.penguinChosen = [this] { return penguin; };
        h.fillAnimalPower = [this] { calls.push_back("animal power"); };
        return h;
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(LevelGuideStepsTest, TheStepAfterReadyGo) {
    const struct {
        const char* what;
        TutorialData record;
        bool shownBefore, unlocked;
        Calls calls;
        // 0 if the record becomes the prop step, -1 if none does. It is not the expected index
        // itself: the check below turns 0 into 1, as another record is loaded ahead.
        int propStep;
    } cases[] = {
        {"a prop step, first time",
         step(27, TUTORIAL_APPEAR_AFTER_READY_GO),
         false,
         true,
         {"prop " + std::to_string(PROP_KIND_LINE), "show 27", "mark 27"},
         0},
        {"a prop step seen before: play at once",
         step(29, TUTORIAL_APPEAR_AFTER_READY_GO),
         true,
         true,
         {"step 5"},
         -1},
        {"a prop step with the prop locked: play at once",
         step(73, TUTORIAL_APPEAR_AFTER_READY_GO),
         false,
         false,
         {"step 5"},
         -1},
        {"a skill-fill step shows nothing",
         step(16, TUTORIAL_APPEAR_AFTER_READY_GO, TUTORIAL_TYPE_SKILL_FILL),
         false,
         true,
         {"fill 16", "step 5"},
         -1},
        {"any other step shows; its popup moves the game on",
         step(8, TUTORIAL_APPEAR_AFTER_READY_GO),
         false,
         true,
         {"show 8"},
         -1},
        {"no step at that point", step(8, TUTORIAL_APPEAR_AFTER_FIRST_SHOT), false, true, {}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder recorder;
        recorder.shownBefore = c.shownBefore;
        recorder.unlocked = c.unlocked;
        LevelGuideSteps steps;
        steps.attach(recorder.hooks());
        // The level-won record takes index 0 and must be passed over, so a prop step has to report
        // its real place in the list, 1.
        steps.load({step(3, TUTORIAL_APPEAR_LEVEL_WON), c.record});
        steps.afterReadyGo();
        // For step 27 the order is prop, show, mark: the free prop is there before the step shows.
        // It is marked though its record doesn't set showsOnce, so prop steps keep to one showing
        // by themselves.
        EXPECT_EQ(recorder.calls, c.calls);
        EXPECT_EQ(steps.propStepIndex(), c.propStep == 0 ? 1 : -1);
        // Once a level: later frames of the step do nothing.
        recorder.calls.clear();
        steps.afterReadyGo();
        EXPECT_TRUE(recorder.calls.empty());
        // In the prop case the index is still 1 here, so this reset is what brings it back to -1.
        steps.resetForLevel();
        EXPECT_EQ(steps.propStepIndex(), -1);
    }
}

TEST(LevelGuideStepsTest, TheStepAfterTheFirstShot) {
    const struct {
        const char* what;
        int id;
        bool penguin;
        // The game step at the moment the first turn ends; with WinBanner nothing may be called,
        // not even a step change.
        GameStep current;
        Calls calls;
    } cases[] = {
        {"in play: the step shows", 17, true, GameStep::Play, {"step 3", "show 17"}},
        {"the shot ended the level", 17, true, GameStep::WinBanner, {}},
        {"the animal power, with the penguin",
         50,
         true,
         GameStep::Play,
         {"step 3", "animal power", "show 50"}},
        {"the animal power, another animal", 50, false, GameStep::Play, {"step 3", "step 5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder recorder;
        recorder.penguin = c.penguin;
        LevelGuideSteps steps;
        steps.attach(recorder.hooks());
        steps.load({step(c.id, TUTORIAL_APPEAR_AFTER_FIRST_SHOT)});
        steps.afterFirstShot(c.current);
        EXPECT_EQ(recorder.calls, c.calls);
        recorder.calls.clear();
        // Play is passed even in the WinBanner case, which shows that the first call uses up the
        // chance although it did nothing.
        steps.afterFirstShot(GameStep::Play);
        EXPECT_TRUE(recorder.calls.empty()) << "only the first turn's end asks";
    }
}

TEST(LevelGuideStepsTest, LookupsFindTheFirstRecord) {
    LevelGuideSteps steps;
    // Nothing is attached or loaded yet: lookups on an empty list answer -1 or null.
    EXPECT_EQ(steps.indexOf(8), -1);
    EXPECT_EQ(steps.firstAt(TUTORIAL_APPEAR_SKILL_TAP), nullptr);
    steps.load({step(8, TUTORIAL_APPEAR_AFTER_READY_GO), step(15, TUTORIAL_APPEAR_SKILL_TAP),
                step(18, TUTORIAL_APPEAR_SKILL_TAP)});
    // A plain number is looked up as a GuideID, an appear value as the point where a step shows.
    // Both find index 1 here.
    EXPECT_EQ(steps.indexOf(15), 1);
    EXPECT_EQ(steps.indexOf(TUTORIAL_APPEAR_SKILL_TAP), 1);
    EXPECT_EQ(steps.indexOf(TUTORIAL_APPEAR_AFTER_FIRST_SHOT), -1);
    ASSERT_NE(steps.firstAt(TUTORIAL_APPEAR_SKILL_TAP), nullptr);
    // Records 15 and 18 share this point; the one loaded first wins.
    EXPECT_EQ(steps.firstAt(TUTORIAL_APPEAR_SKILL_TAP)->GuideID, 15);
}

TEST(LevelGuideStepsTest, PropStepsAndTheForcedShot) {
    // Three ids lead to the same special prop, and 26 lies between two prop steps without being
    // one, so the ids can't be treated as a range.
    const struct {
        int id, prop;
    } props[] = {{27, PROP_KIND_LINE},
                 {29, PROP_KIND_SUPER},
                 {25, PROP_KIND_SIX},
                 {65, PROP_KIND_SPECIAL},
                 {69, PROP_KIND_SPECIAL},
                 {73, PROP_KIND_SPECIAL},
                 {26, LevelGuideSteps::kNotAPropStep}};
    for (const auto& p : props) EXPECT_EQ(LevelGuideSteps::propOfStep(p.id), p.prop) << p.id;
    // 53 and 56 are the ends of the range, 52 and 57 their neighbours just outside.
    for (int id : {52, 53, 56, 57})
        EXPECT_EQ(LevelGuideSteps::isForcedShotStep(id), id >= 53 && id <= 56) << id;
    const gb::Vec2 gun{240.f, 105.f};
    // Degrees from straight up, to either side. 2.9 and 3.1 bracket the limit of 3 without landing
    // on it, where float rounding could decide the result.
    for (float degrees : {0.f, 2.9f, -2.9f, 3.1f, -3.1f, 45.f}) {
        const float rad = degrees * 3.14159265f / 180.f;
        // Sine goes to x and cosine to y because the angle is measured from the vertical: 0 gives
        // (240, 505), 45 about (522.8, 387.8).
        const gb::Vec2 aim{gun.x + 400.f * std::sin(rad), gun.y + 400.f * std::cos(rad)};
        EXPECT_EQ(LevelGuideSteps::isAimOffVertical(gun, aim), std::fabs(degrees) > 3.f) << degrees;
    }
}

// A step whose record says it shows once is marked shown as it shows, and a
// later visit plays on without it; other steps show on every visit.
TEST(LevelGuideStepsTest, StepsThatShowOnceShowOnce) {
    // Works on its own copy of the record and returns it with the flag set.
    auto once = [](TutorialData t) {
        t.showsOnce = true;
        return t;
    };
    const struct {
        const char* what;
        TutorialData record;
        bool shownBefore;
        Calls calls;
    } cases[] = {
        {"after ready-go, first visit",
         once(step(8, TUTORIAL_APPEAR_AFTER_READY_GO)),
         false,
         {"show 8", "mark 8"}},
        {"after ready-go, seen before",
         once(step(8, TUTORIAL_APPEAR_AFTER_READY_GO)),
         true,
         {"step 5"}},
        {"after ready-go, not once", step(8, TUTORIAL_APPEAR_AFTER_READY_GO), true, {"show 8"}},
        {"after the first shot, first visit",
         once(step(17, TUTORIAL_APPEAR_AFTER_FIRST_SHOT)),
         false,
         {"step 3", "show 17", "mark 17"}},
        {"after the first shot, seen before",
         once(step(17, TUTORIAL_APPEAR_AFTER_FIRST_SHOT)),
         true,
         {}},
        {"the animal power, seen before",
         once(step(50, TUTORIAL_APPEAR_AFTER_FIRST_SHOT)),
         true,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder recorder;
        recorder.shownBefore = c.shownBefore;
        LevelGuideSteps steps;
        steps.attach(recorder.hooks());
        steps.load({c.record});
        // Both moments are run for each case. The single record belongs to one of them, so the
        // other must add nothing.
        steps.afterReadyGo();
        steps.afterFirstShot(GameStep::Play);
        // A step seen before differs by moment: after ready-go the game still has to be moved on,
        // hence "step 5", while after the first shot nothing is called, not even "step 3" or the
        // animal power.
        EXPECT_EQ(recorder.calls, c.calls);
    }
}
