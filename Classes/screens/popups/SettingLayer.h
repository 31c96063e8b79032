#pragma once
// The settings popup of the level map (tag 121): the music and sound switches
// and a close button, which closes it as the back key does.
#include "screens/popups/SoundSwitchPopup.h"

class SettingLayer : public SoundSwitchPopup {
  public:
    static SettingLayer* create();
    bool init() override;
    ~SettingLayer() override;

    void closeCallback(gb::Ref* sender, int event);

  protected:
    const char* logName() const override { return "SettingLayer"; }
};
