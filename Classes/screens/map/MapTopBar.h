#pragma once
// The map's top bar: power, gold and stars, the power regeneration countdown,
// and its buttons (more power, the shop, settings, the sound switches, play).
#include <string>

class MapPowerPopup;
namespace gb {
class Ref;
class UITextWidget;
class Widget;
}  // namespace gb

class MapTopBar {
  public:
    explicit MapTopBar(MapPowerPopup& power) : m_power(power) {}

    // Finds the bar's widgets in the map layout and hooks its buttons.
    void bindTopBarWidgets(gb::Widget* mapLayout);
    // Each frame: the power clock pays what it owes and the labels follow; at
    // full power the power popup closes.
    void tickPowerClock();
    void refreshCounts();
    // As shown; empty while the countdown is hidden (full power).
    std::string shownCountdown() const;

  private:
    void bindTap(gb::Widget* mapLayout, const char* name,
                 void (MapTopBar::*handler)(gb::Ref*, int));
    void onAddPower(gb::Ref*, int event);
    void onShop(gb::Ref*, int event);
    void onSettings(gb::Ref*, int event);
    void onMusicSwitch(gb::Ref* sender, int event);
    void onEffectSwitch(gb::Ref* sender, int event);
    void onPlay(gb::Ref*, int event);

    MapPowerPopup& m_power;
    gb::UITextWidget* m_powerLabel = nullptr;
    gb::UITextWidget* m_goldLabel = nullptr;
    gb::UITextWidget* m_starLabel = nullptr;
    gb::Widget* m_powerIcon = nullptr;
    gb::Widget* m_goldIcon = nullptr;
    gb::UITextWidget* m_countdownLabel = nullptr;
};
