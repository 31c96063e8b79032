#pragma once
// The start of a level on screen: the HUD parts slide in from their homes off
// screen, the cannon's bubbles appear once they are in, and "ready" and "go"
// play before the board is played. It only moves nodes the level hands it; what
// follows the intro reaches the level through the hooks.
#include <functional>
#include <vector>

#include "engine/base/Types.h"

namespace gb {
class Node;
class Widget;
}  // namespace gb

class LevelIntro {
  public:
    struct Hooks {
        std::function<void()> showCannonBubbles;
        std::function<void(bool)> setCannonBubblesVisible;
        // The prop icon of a kind, and whether the level offers that prop.
        std::function<gb::Widget*(int kind)> propIcon;
        std::function<bool(int kind)> propOffered;
        std::function<void()> animalIdle;
        // "go" has played: the level moves on to its next step.
        std::function<void()> readyGoOver;
    };

    // The eight parts that slide, in this order: the four lanterns, the lower
    // panel, the swap button, the seat and the moves label. The top panel
    // slides down, the animal rises to above the gun.
    struct Parts {
        gb::Node* slides[8] = {};
        gb::Widget* topPanel = nullptr;
        gb::Node* animal = nullptr;
        gb::Vec2 animalHome;
    };

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    // Remembers where every part stands: that is where it slides back to.
    void rememberHomes(const Parts& parts);
    // Puts the parts off screen, hides the prop icons and the cannon's bubbles.
    void hideHud();
    // Slides every part home over `seconds`; the cannon's bubbles show 0.2 s after.
    void slideHudIn(gb::Node* runner, gb::Node* animal, float seconds);
    // Plays "ready" on `parent` and returns how long it lasts.
    float playReady(gb::Node* parent);
    void playGo(gb::Node* parent);
    // "ready", a pause, "go", then the hook readyGoOver.
    void playReadyGo(gb::Node* parent);

    // Where the top panel stands once it has slid in.
    gb::Vec2 topPanelHome() const { return m_topHome; }

  private:
    Hooks m_hooks;
    std::vector<gb::Node*> m_nodes;
    std::vector<gb::Vec2> m_homes;
    gb::Widget* m_topPanel = nullptr;
    gb::Vec2 m_topHome;
    gb::Vec2 m_animalHome;
};
