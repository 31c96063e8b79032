#include "SettingLayer.h"

#include "engine/base/Log.h"

SettingLayer* SettingLayer::create() {
    auto* layer = new SettingLayer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

SettingLayer::~SettingLayer() {
    gb::log("SettingLayer delete!!");
}

void SettingLayer::display() {}

void SettingLayer::playRemoveAnim() {
    removeFromParent();
}
