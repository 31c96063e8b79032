#pragma once
// The map's level path: the 60 level buttons with their stars, the dots
// between them, the arrow with the player's animal on the newest level,
// scrolling to it, and opening a level (the shop's pre-level page, or the power
// popup when power is short).
#include <functional>

struct MapState;
class MapPowerPopup;
namespace gb {
class Ref;
class Sprite;
class Widget;
}  // namespace gb

class MapLevels {
  public:
    static constexpr int kSelectedTag = 2015;
    static constexpr float kArrowLift = 50.0f;

    MapLevels(MapState& state, MapPowerPopup& power) : m_state(state), m_power(power) {}

    // After the newest level was won: the walk to the next level, by its number.
    std::function<void(int)> startUnlockWalk;

    void setUpLevelButtons();
    // Path dots are shown up to the level numbered `levelNumber`.
    void showPathDotsBelow(int levelNumber);
    void scrollToNewestLevel();
    void openLevelOnTap(gb::Ref* sender, int event);
    // Opens `level` `delay` seconds from now (the latest request wins).
    void openLevelAfter(int level, float delay);
    void openChosenLevelAfter(float delay);
    void askToOpenLevel(int level);

    gb::Widget* levelButton(int level) const;
    gb::Widget* newestLevelButton() const { return m_newestButton; }
    gb::Sprite* mapArrow() const { return m_arrow; }
    // The arrow, made on first use; null without the path.
    gb::Sprite* ensureArrow();
    void bounceMapArrow();
    // The normal image of an open level's button.
    static void paintOpenButton(gb::Widget* button, int level);

  private:
    void setUpLevelButton(int level, gb::Widget* button);
    void placeArrowOn(gb::Widget* button);

    MapState& m_state;
    MapPowerPopup& m_power;
    gb::Sprite* m_arrow = nullptr;
    gb::Widget* m_newestButton = nullptr;
};
