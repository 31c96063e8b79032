#pragma once
// The level's tutorial steps and their rules: which step comes after ready-go
// and after the first shot, the prop steps that hand out one free prop, and
// the forced shot that must be aimed straight up. What a step does to the
// level, the profile and the screen goes through the hooks its owner fills.
#include <functional>
#include <vector>

#include "level/GameStep.h"
#include "profile/TutorialData.h"
#include "engine/base/Types.h"

struct GuideStepHooks {
    std::function<void(GameStep)> setStep;
    // Opens the tutorial popup with the record.
    std::function<void(const TutorialData&)> show;
    std::function<bool(int guideId)> wasShown;
    std::function<void(int guideId)> markShown;
    std::function<bool(int propKind)> propUnlocked;
    // One of the prop for a player who owns none.
    std::function<void(int propKind)> giveFreeProp;
    // Fills the skills the record names.
    std::function<void(const TutorialData&)> fillSkills;
    std::function<bool()> penguinChosen;
    std::function<void()> fillAnimalPower;
};

class LevelGuideSteps {
  public:
    static constexpr int kNotAPropStep = -1;
    // The prop (a PropKind) a prop step hands out; kNotAPropStep for other steps.
    static int propOfStep(int guideId);
    // During these steps a shot leaves only when aimed within 3 degrees of
    // straight up.
    static bool isForcedShotStep(int guideId);
    static bool isAimOffVertical(gb::Vec2 gun, gb::Vec2 aim);

    void attach(GuideStepHooks hooks) { m_hooks = std::move(hooks); }
    // The level's records, as the tutorial file gives them.
    void load(std::vector<TutorialData> records) { m_records = std::move(records); }
    // A new level: no step handled yet.
    void resetForLevel();

    const std::vector<TutorialData>& records() const { return m_records; }
    // Index of the first record with that id or shown at that point; -1 for none.
    int indexOf(int guideId) const;
    int indexOf(TutorialAppear appear) const;
    // The first record shown at that point, or null.
    const TutorialData* firstAt(int appear) const;
    // Index of the prop step being shown, or -1.
    int propStepIndex() const { return m_propStepIndex; }
    // The prop the prop step being shown hands out; kNotAPropStep for none.
    int propOfShownStep() const;

    // Runs the step after ready-go once a level (each frame of that game step).
    void afterReadyGo();
    // Runs the step after the first shot once a level, only in play.
    void afterFirstShot(GameStep current);

  private:
    // A record that shows once and has shown.
    bool seenBefore(const TutorialData& record) const;
    void showRecord(const TutorialData& record);

    GuideStepHooks m_hooks;
    std::vector<TutorialData> m_records;
    bool m_readyGoDone = false;
    bool m_firstShotDone = false;
    int m_propStepIndex = -1;
};
