#pragma once
// The map's power popup with its advertisement offer and the time to the next
// power point. It holds the map while open.
#include <string>

class PanelText;
struct MapState;
namespace gb {
class Ref;
class Widget;
}  // namespace gb

class MapPowerPopup {
  public:
    explicit MapPowerPopup(MapState& state) : m_state(state) {}

    void openPowerOffer();
    void closePowerOffer();
    bool isPowerOfferOpen() const { return m_layout != nullptr; }
    // The top bar's countdown as it shows it; empty means power is full.
    void showNextPoint(const std::string& countdown);
    const std::string& shownNextPoint() const { return m_nextPointText; }

  private:
    void onClose(int event);
    void onWatchAd(int event);

    MapState& m_state;
    gb::Widget* m_layout = nullptr;    // null while closed
    PanelText* m_nextPoint = nullptr;  // in the layout's panel
    std::string m_nextPointText;
};
