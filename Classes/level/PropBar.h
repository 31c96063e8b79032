#pragma once
// The four prop buttons of the level's HUD: their prices and counts, their
// locks, when they take touches, the icons' wobble, and how a button shows
// its prop in use. The rules are PropRules'; buying stays with the level.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Ref.h"

#include "level/PropRules.h"

namespace gb {
class Ref;
class Sprite;
class Widget;
}  // namespace gb

struct PropBarHooks {
    // A touch event on the button of a prop.
    std::function<void(int kind, gb::Ref*, int)> buttonTouched;
    // What a used prop changes in the level: the aim line's bounce, the prop
    // bubble in the cannon, the level's hazards turned blank.
    std::function<void(int kind)> takeEffect;
    // The sprite of the bubble in the cannon; null without one.
    std::function<gb::Sprite*()> gunSprite;
};

class PropBar {
  public:
    using WidgetFinder = std::function<gb::Widget*(const char*)>;

    PropBar(WidgetFinder find, PropBarHooks hooks);

    const PropRules& rules() const { return m_rules; }
    gb::Widget* buttonOf(int kind) const;

    // Once, when the level's HUD is built: the stars and the listeners.
    void buildButtons();
    // The level's unlocks from the profile, the special from the level; a
    // locked prop's button shows a lock and takes no touch.
    void startLevel(int specialType);
    // The price label of a prop, shown while none is owned.
    void showPrice(int kind, int price);
    // Each frame: the owned counts, or the prices of the props not owned.
    void refreshCounts();
    // Each frame: which buttons take touches at this moment.
    void refreshTouch(const HudMoment& moment);
    void refreshTouchOf(int kind, const HudMoment& moment);
    // Every 1.6 s: the icons of the props that may be used wobble.
    void wobbleIcons(GameStep step);
    // A prop was consumed: the level takes its effect, the button dims and
    // shows it in use.
    void putToUse(int kind);
    // The super or six-colour bubble has been fired: its button is free again.
    void releaseButton(int kind);

  private:
    static bool isBright(const gb::Widget* button);
    // The widget of that name, looked up in the HUD the first time and kept (held) from then
    // on: the counts and touches are refreshed every frame, and a search of the HUD's tree
    // by name costs more than all the rest of it.
    gb::Widget* hudWidget(const char* name) const;

    struct Found {
        gb::Widget* widget;
        std::unique_ptr<gb::RefGuard> held;
    };
    // Looked up by the name as it is written (no string made for each look).
    mutable std::map<std::string, Found, std::less<>> m_found;
    WidgetFinder m_find;
    PropBarHooks m_hooks;
    PropRules m_rules;
};
