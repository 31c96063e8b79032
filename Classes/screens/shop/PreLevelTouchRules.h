#pragma once
// Which widgets of the pre-level page take touches while a guide walks the
// player through it: the suit-bonus guide lets only the first suit be tried,
// the start guide only the start button.

struct PreLevelTouchRules {
    static constexpr int kSuitGuide = 51;
    static constexpr int kStartGuide = 57;

    bool close = true;
    bool pagesAndArrows = true;
    bool keepSuit1 = true;  // suit 1 keeps whatever state it has, or is switched off
    bool suit2 = true;
    bool start = true;

    // For the guide showing (0 when none), a start under way and the start
    // button's visibility.
    static PreLevelTouchRules forGuide(int guideId, bool busy, bool startShown);
};
