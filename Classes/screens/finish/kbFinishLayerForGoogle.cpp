/*
 * Extends the finish popup with a reset of the navigator's neighbours in init() and four button
 * handlers that share one helper, which plays the click only for the Ended touch event.
 */
#include "screens/finish/kbFinishLayerForGoogle.h"

#include "common/Navigator.h"
#include "common/wmGameSound.h"
#include "engine/ui/Widget.h"

namespace {
void click(int event) {
    if (event == static_cast<int>(gb::TouchEventType::Ended))
        wmGameSound::getInst()->playEffect("res/music/ogg/Click.ogg");
}
}  // namespace

kbFinishLayerForGoogle* kbFinishLayerForGoogle::create() {
    return gb::createAutoreleased<kbFinishLayerForGoogle>();
}

bool kbFinishLayerForGoogle::init() {
    // The base goes first; if it fails, the navigator keeps its neighbours.
    if (!kbFinishLayer::init()) return false;
    // The neighbours of an earlier result are stale.
    if (Navigator* nav = Navigator::active()) nav->forgetNeighbours();
    return true;
}

void kbFinishLayerForGoogle::signCallback(gb::Ref*, int event) {
    click(event);
}
void kbFinishLayerForGoogle::leaderboardCallback(gb::Ref*, int event) {
    click(event);
}
void kbFinishLayerForGoogle::achievementCallback(gb::Ref*, int event) {
    click(event);
}
void kbFinishLayerForGoogle::shareCallback(gb::Ref*, int event) {
    click(event);
}
