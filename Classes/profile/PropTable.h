#pragma once
// The four props a level offers: what the profile calls them and which widgets
// of the level's HUD show them. Their prices are in PriceTable.

// Also the order of the buttons on the HUD and of the dump's members.
enum PropKind : int {
    PROP_KIND_LINE = 0,
    PROP_KIND_SUPER = 1,
    PROP_KIND_SIX = 2,
    PROP_KIND_SPECIAL = 3,
};
constexpr int kPropKinds = 4;

struct PropInfo {
    const char* countKey;   // the profile's count
    const char* unlockKey;  // the profile's unlock flag; null: the level decides
    int buyValue;           // the value of the purchase's statistics event
    const char* button;
    const char* icon;
    const char* notification;  // posted on every use
    const char* havePanel;
    const char* haveLabel;
    const char* costPanel;
    const char* costLabel;
    const char* dumpName;
};

const PropInfo& propInfo(int kind);
// The icon frame of the special prop for a special type; null for type 0.
const char* specialPropIcon(int specialType);
