#pragma once
// How a combo shows: the PopCombo sound, the banner with the combo number and
// its bonus, the praise half a second later, and the screen effects of long
// combos. The combo count and the points are the level's; the view is told.
#include <functional>

namespace gb {
class Node;
class Sprite;
}  // namespace gb

class ComboView {
  public:
    // The bonus of a turn in a combo: its own points (not multiplied by the
    // suit) times the combo less one, five times at most.
    static int bonusFor(int combo, int turnScore);
    static float bannerScale(int combo);

    // `layer` takes the banner and the effects; `background` (may be null) is
    // the full-screen picture of long combos, added to the layer unseen.
    void attach(gb::Node* layer, gb::Sprite* background);

    void playPopSound(int combo);
    // The banner for a combo of 2 or more, showing `bonus` when above 0.
    void showBanner(int combo, int bonus);
    // One praise, never the one played last.
    void playPraise();
    // The effects for a combo of 4 or more; `pastEight` runs when the combo
    // is above 8, after the background and before the crown.
    void addEffects(int combo, const std::function<void()>& pastEight);
    void removeEffects();
    // A new level: the praise memory starts again.
    void resetForLevel() { m_lastPraise = 0; }

    gb::Node* glow() const { return m_glow; }
    gb::Node* sideLeft() const { return m_sideLeft; }
    gb::Node* crown() const { return m_crown; }
    gb::Sprite* background() const { return m_background; }

  private:
    gb::Node* m_layer = nullptr;
    int m_lastPraise = 0;
    gb::Node* m_glow = nullptr;
    gb::Node* m_sideLeft = nullptr;
    gb::Node* m_sideRight = nullptr;
    gb::Node* m_crown = nullptr;
    gb::Sprite* m_background = nullptr;
};
