#pragma once
// The map's power popup with its advertisement offer. It holds the map while
// open.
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

  private:
    void onClose(int event);
    void onWatchAd(int event);

    MapState& m_state;
    gb::Widget* m_layout = nullptr;  // null while closed
};
