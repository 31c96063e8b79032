#pragma once
// What the parts of the level map share: the map layer they schedule on and
// block touches of, the widget group and the level path, and the flags that
// keep two things from opening at once.
namespace gb {
class Layer;
class UILayer;
class UIScrollView;
}  // namespace gb

struct MapState {
    explicit MapState(gb::Layer& layer) : host(layer) {}

    gb::Layer& host;
    gb::UILayer* widgetGroup = nullptr;
    gb::UIScrollView* scrollView = nullptr;
    // A popup, the unlock walk or a level about to open holds the map.
    bool busy = false;
    int maxLevel = 0;  // the newest open level
    int levelToOpen = 0;
    // A level was asked to open as the map came up (a restart or the next level).
    bool levelAsked = false;
};
