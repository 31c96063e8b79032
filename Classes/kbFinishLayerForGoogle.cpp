#include "kbFinishLayerForGoogle.h"

kbFinishLayerForGoogle* kbFinishLayerForGoogle::create() {
    auto* layer = new kbFinishLayerForGoogle();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
