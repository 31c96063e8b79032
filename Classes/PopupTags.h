#pragma once
// Child tags of the running scene under which the controller adds and finds its
// popups. Tags from kOtherViewFirst to kOtherViewLast are popups that handle the
// back key themselves.

enum PopupTag : int {
    kPauseLayerTag = 111,
    kStartLayerTag = 112,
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
