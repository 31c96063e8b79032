#pragma once
// One tutorial step as read from "TutorialList.xml". Field names follow the
// file's attribute names so that a record reads like its XML element.
#include <string>

// Kind of step. Any value other than these shows the title popup.
enum Enum_TotorialType : int {
    TUTORIAL_TYPE_PICTURE = 0,
    TUTORIAL_TYPE_TITLE = 1,
    TUTORIAL_TYPE_SKILL_FILL = 2,  // fills skills, shows nothing
    TUTORIAL_TYPE_ARROW = 3,       // only the pointing arrow
};

// When a step is shown. Values not listed are never picked by the level's own
// triggers; screen guides (map, shop, gifts) use TUTORIAL_APPEAR_SCREEN.
enum TutorialAppear : int {
    TUTORIAL_APPEAR_AFTER_READY_GO = 0,
    TUTORIAL_APPEAR_AFTER_FIRST_SHOT = 1,
    TUTORIAL_APPEAR_SCREEN = 2,
    TUTORIAL_APPEAR_LEVEL_WON = 4,
    TUTORIAL_APPEAR_LEVEL_LOST = 5,
    TUTORIAL_APPEAR_SKILL_TAP = 6,
    TUTORIAL_APPEAR_AFTER_NEW_PROP = 11,
};

struct TutorialData {
    int GuideID = 0;
    int Level = 0;  // 1-based level number
    std::string text;
    Enum_TotorialType Type = TUTORIAL_TYPE_PICTURE;
    float yloc = 0.0f;
    int dismissMethod = 0;
    bool disableGameInput = false;
    TutorialAppear tutorialAppear = TUTORIAL_APPEAR_AFTER_READY_GO;
    bool fillSnake = false;
    bool fillHorz = false;
    bool fillBomb = false;
    bool fillFirework = false;
    int sui = 0;
    bool showsOnce = false;
    std::string useArtPrefab;
    int SUIButton = 0;
    std::string SUIshow;
    int direction = 0;
    float d_xloc = 0.0f;
    float d_yloc = 0.0f;
    float HUDAnchor = 0.0f;

    // What a failed lookup returns; such a record is never shown.
    bool isEmpty() const { return GuideID == 0 && Level == 0; }
};
