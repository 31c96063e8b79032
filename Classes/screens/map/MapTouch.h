#pragma once
// Taps and the touch blocker of the level map.
namespace gb {
class Node;
class Widget;
}  // namespace gb

constexpr const char* kMapClickSound = "res/music/ogg/Click.ogg";
constexpr int kMapTouchBlockerTag = 120;

// Widget callbacks act when the finger lifts on the widget.
inline bool mapTapReleased(int event) {
    return event == 2;
}
// Released, and the click sound played first.
bool mapTapClicked(int event);

// A layer over the map that takes every touch, while the map animates.
void blockMapTouches(gb::Node& map);
void unblockMapTouches(gb::Node& map);

// A widget of a layout by name; null without the layout.
gb::Widget* findMapWidget(gb::Widget* layout, const char* name);
