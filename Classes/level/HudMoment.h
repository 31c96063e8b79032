#pragma once
// What the HUD's rules need to know of the level at the moment of a tap or a
// frame: the step, whether a tutorial popup has finished opening, and what
// waits in the cannon.
#include "level/GameStep.h"
#include "level/LevelGuideSteps.h"

struct HudMoment {
    GameStep step = GameStep::Intro;
    bool guideLoaded = false;
    bool hasGun = false;
    int gunCode = 0;  // the code of the bubble in the cannon; 0 without one
    // The prop the showing prop step hands out.
    int guideProp = LevelGuideSteps::kNotAPropStep;

    // A colour bubble in the cannon, the only one a prop bubble may replace.
    bool plainInCannon() const;
};
