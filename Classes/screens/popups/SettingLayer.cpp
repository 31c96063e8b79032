/*
 * Adds a close button to the shared sound switch popup. The button goes through keyBackClicked(),
 * so it clicks, waits for the fade and closes as the back key does.
 */
#include "screens/popups/SettingLayer.h"

#include "engine/base/Log.h"
#include "engine/ui/Widget.h"

SettingLayer* SettingLayer::create() {
    return gb::createAutoreleased<SettingLayer>();
}

bool SettingLayer::init() {
    if (!SoundSwitchPopup::init()) return false;
    // A layout that cannot be read does not fail init(): the popup then has no buttons, and the
    // back key still closes it.
    if (initLayout("shezhijiemianUi/shezhijiemianUi.ExportJson", "Button_setting_music_close",
                   "Button_setting_sound_close"))
        hookButton("Button_Setting_close", &SettingLayer::closeCallback);
    return true;
}

SettingLayer::~SettingLayer() {
    gb::log("SettingLayer delete!!");
}

void SettingLayer::closeCallback(gb::Ref*, int event) {
    if (event == static_cast<int>(gb::TouchEventType::Ended)) keyBackClicked();
}
