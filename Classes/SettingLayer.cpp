/*
 * Creates the settings popup, detaches it from its parent on request and logs its destruction.
 */
#include "SettingLayer.h"

#include "engine/base/Log.h"

SettingLayer* SettingLayer::create() {
    return gb::createAutoreleased<SettingLayer>();
}

SettingLayer::~SettingLayer() {
    gb::log("SettingLayer delete!!");
}

void SettingLayer::display() {}

void SettingLayer::playRemoveAnim() {
    removeFromParent();
}
