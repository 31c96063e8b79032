#pragma once
// The rules of the four props during a level, without drawing: which are
// unlocked, which are in use, what one costs, and when a button takes a tap
// or its icon wobbles. PropBar shows them. Kinds as in PropTable.h.
#include <array>

#include "level/HudMoment.h"
#include "profile/PropTable.h"

class PropRules {
  public:
    // The profile's unlocks of the first three and the level's special type
    // (0 none, 1 reduce-moves, 2 death, 3 drain); nothing is in use.
    void startLevel(bool lineUnlocked, bool superUnlocked, bool sixUnlocked, int specialType);

    int specialType() const { return m_specialType; }
    // The special prop is unlocked on a level that names a special type.
    bool isUnlocked(int kind) const;
    bool isOffered(int kind) const { return kind >= 0 && kind < kPropKinds && isUnlocked(kind); }
    // Gold for one; 0 for a special prop on a level without one.
    int priceOf(int kind) const;

    // The prop was used and its effect still holds: the aim line and the
    // special for the rest of the level, the two bubbles until fired.
    bool isInUse(int kind) const { return m_inUse[kind]; }
    void setInUse(int kind, bool inUse) { m_inUse[kind] = inUse; }

    // Whether the button of `kind` takes a tap now; `bright` tells whether
    // the button still shows it unused. In play: the aim line and the special
    // until used, the two bubbles only in place of a colour bubble. In a
    // tutorial step only the prop the showing prop step hands out, once its
    // popup has opened. Otherwise none.
    bool isTouchable(int kind, const HudMoment& moment, bool bright) const;
    // A prop step handing out this prop shows, its popup has opened and the
    // prop is unlocked.
    bool isGuideShowingFor(int kind, const HudMoment& moment) const;
    // Whether the icon of `kind` asks for a tap (its wobble): in play, for an
    // unlocked prop, and for the aim line and the special until used.
    bool asksForTap(int kind, GameStep step, bool bright) const;

  private:
    std::array<bool, kPropKinds> m_unlocked{};  // the special's: its type is not 0
    std::array<bool, kPropKinds> m_inUse{};
    int m_specialType = 0;
};
