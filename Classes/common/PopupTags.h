#pragma once
// Child tags of the running scene under which the controller adds and finds its
// popups. Tags from kOtherViewFirst to kOtherViewLast are popups that handle the
// back key themselves.

enum PopupTag : int {
    kPauseLayerTag = 111,
    kStartLayerTag = 112,
    // The level editor's screen (a scene of its own, not a popup).
    kEditorLayerTag = 210,
    kFinishLayerTag = 113,
    kGuideLayerTag = 116,
    kShoopLayerTag = 117,
    kSettingLayerTag = 121,
    kNewPropOwnedLayerTag = 124,
    kOtherViewFirst = 117,
    kOtherViewLast = 199,
};

enum PopupZOrder : int {
    kPopupZ = 10,
    kStartLayerZ = 1,
    kGuideLayerZ = 100,
};

// Popups see a touch before the screen under them (priority 0): their widgets
// first, then the popup itself, which swallows what its widgets leave. Guides
// and the map's touch blocker (-200) come before every popup.
enum PopupTouchPriority : int {
    kPopupWidgetPriority = -129,
    kPopupBlockerPriority = -128,
};
