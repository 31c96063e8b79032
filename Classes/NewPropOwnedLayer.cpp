#include "NewPropOwnedLayer.h"

NewPropOwnedLayer* NewPropOwnedLayer::create() {
    auto* layer = new NewPropOwnedLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void NewPropOwnedLayer::display(TutorialData data) {
    m_data = data;
}

void NewPropOwnedLayer::playRemoveAnim() {
    removeFromParent();
}
