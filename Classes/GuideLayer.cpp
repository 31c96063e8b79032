#include "GuideLayer.h"

GuideLayer* GuideLayer::create() {
    auto* layer = new GuideLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

void GuideLayer::display(TutorialData data) {
    m_data = data;
}

void GuideLayer::playRemoveAnim() {
    removeFromParent();
}
