/*
 * Answers the prop buttons' questions from the unlock flags and special type that startLevel
 * stores; until it runs, each kind counts as locked. The touch and wobble checks get the moment
 * and the button's brightness from the caller, so no widget state is kept here.
 */
#include "level/PropRules.h"

#include "profile/PriceTable.h"

namespace {

// Used once a level: the aim line and the special stay dimmed once used.
bool isSpentOnUse(int kind) {
    return kind == PROP_KIND_LINE || kind == PROP_KIND_SPECIAL;
}

}  // namespace

void PropRules::startLevel(bool lineUnlocked, bool superUnlocked, bool sixUnlocked,
                           int specialType) {
    m_specialType = specialType;
    // Indexed by prop kind, so this order must match the PROP_KIND values.
    m_unlocked = {lineUnlocked, superUnlocked, sixUnlocked, specialType != 0};
    m_inUse.fill(false);
}

bool PropRules::isUnlocked(int kind) const {
    // A kind out of range answers as the special does: -1 is unlocked when specialType is 2.
    // isOffered checks the range first.
    if (kind < 0 || kind >= kPropKinds) return m_unlocked[PROP_KIND_SPECIAL];
    return m_unlocked[kind];
}

int PropRules::priceOf(int kind) const {
    return PriceTable::propGold(kind, m_specialType);
}

bool PropRules::isGuideShowingFor(int kind, const HudMoment& moment) const {
    return moment.step == GameStep::GuideAfterReadyGo && moment.guideLoaded &&
           moment.guideProp == kind && isUnlocked(kind);
}

bool PropRules::isTouchable(int kind, const HudMoment& moment, bool bright) const {
    // The two bubbles take the cannon's place only from a colour bubble.
    const bool usable = isSpentOnUse(kind) ? bright : moment.plainInCannon();
    if (isGuideStep(moment.step)) return isGuideShowingFor(kind, moment) && usable;
    if (moment.step != GameStep::Play) return false;
    return usable && isUnlocked(kind);
}

bool PropRules::asksForTap(int kind, GameStep step, bool bright) const {
    if (step != GameStep::Play || !isUnlocked(kind)) return false;
    return !isSpentOnUse(kind) || bright;
}
