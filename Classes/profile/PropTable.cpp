/*
 * Holds the fixed table that ties each prop to its profile keys, HUD widgets and notification, and
 * picks the special prop's icon.
 */
#include "profile/PropTable.h"

namespace {

// Rows must stay in PropKind order, because propInfo() uses the kind as the row index. Only the
// special prop has a null unlock key, so test it before building a string from it.
const PropInfo kProps[kPropKinds] = {
    {"PROP_LINE", "PROP_UNLOCK_LINE", 1, "Button_line_use", "Image_miaozhunxiaotubiao",
     "DidLineUsedNotification", "Image_lineHave_bg", "BitmapLabel_lineHave_number",
     "Image_lineCost_bg", "BitmapLabel_lineCost", "line"},
    {"PROP_SUPER", "PROP_UNLOCK_SUPER", 3, "Button_super_bubble_use", "Image_caixingtubiao",
     "DidSuperBubbleUsedNotification", "Image_superHave_bg", "BitmapLabel_superHave_number",
     "Image_superCost_bg", "BitmapLabel_superCost", "super"},
    {"PROP_SIXBUBBLE", "PROP_UNLOCK_SIXBUBBLE", 2, "Button_sixColor_use", "Image_caiseqiu",
     "DidSixBubbleUsedNotification", "Image_sixBubble_bg", "BitmapLabel_sixBubble_number",
     "Image_sixCost_bg", "BitmapLabel_sixBubbleCost", "six"},
    {"PROP_SPECIAL", nullptr, 4, "Button_special_use", "Image_special",
     "DidSpecailUsedNotification", "Image_specialHave_bg", "BitmapLabel_special_number",
     "Image_specialCost_bg", "BitmapLabel_special_cost", "special"},
};

}  // namespace

// The kind must be 0 to kPropKinds - 1. The reference stays valid for the whole run.
const PropInfo& propInfo(int kind) {
    return kProps[kind];
}

const char* specialPropIcon(int specialType) {
    // The null at index 0 lets the type index the list directly.
    static const char* const kIcons[] = {nullptr, "jinzhidumogu.png", "jinzhikuluo.png",
                                         "jinzhikushuye.png"};
    return specialType >= 1 && specialType <= 3 ? kIcons[specialType] : nullptr;
}
