#pragma once
// How a guide popup closes, by the record's dismissMethod: whether it takes
// touches (and lets them through to the screen below), whether a touch or
// the five-second timer closes it, and which notification it waits for.
// Every popup also closes by the back key once it may close.

enum class GuideTouch {
    None,         // no touch receiver: touches go straight to the screen
    PassThrough,  // claims every touch and lets it reach the screen too
    Swallow,      // claims every touch and keeps it from the screen
};

struct GuideDismiss {
    GuideTouch touch = GuideTouch::None;
    bool byTouch = false;
    bool byTimeout = false;
    // The notification that closes the popup; null when none does.
    const char* notification = nullptr;

    static GuideDismiss forMethod(int method);
};

// The popup takes touches before every popup and the screen under it.
constexpr int kGuideTouchPriority = -200;
// Seconds after the intro that close a popup of a timed method.
constexpr float kGuideTimeout = 5.0f;
// A touch closes a popup only this long after its intro.
constexpr float kGuideMinTouchTime = 0.1f;
