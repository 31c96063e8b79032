/*
 * Small helpers shared by the map's parts: the tap check with its click sound, a tagged layer that
 * blocks touches, and a widget lookup that accepts a null layout.
 */
#include "screens/map/MapTouch.h"

#include "common/NoTouchLayer.h"
#include "common/wmGameSound.h"
#include "engine/ui/Widget.h"

namespace {
const int kTouchBlockerZ = 10;
}

bool mapTapClicked(int event) {
    if (!mapTapReleased(event)) return false;
    wmGameSound::getInst()->playEffect(kMapClickSound);
    return true;
}

void blockMapTouches(gb::Node& map) {
    // Keeps it to one blocker, so blocks do not nest and a single unblock ends them.
    if (map.getChildByTag(kMapTouchBlockerTag)) return;
    map.addChild(NoTouchLayer::create(), kTouchBlockerZ, kMapTouchBlockerTag);
}

void unblockMapTouches(gb::Node& map) {
    map.removeChildByTag(kMapTouchBlockerTag);
}

gb::Widget* findMapWidget(gb::Widget* layout, const char* name) {
    return layout ? layout->findByName(name) : nullptr;
}
