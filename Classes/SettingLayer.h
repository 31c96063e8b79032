#pragma once
// The settings popup of the level map (tag 121).
// The controller adds it to the running scene and calls display(); it closes
// itself with playRemoveAnim().
#include "engine/scene/Layer.h"

class SettingLayer : public gb::Layer {
  public:
    static SettingLayer* create();
    void display();
    virtual void playRemoveAnim();
    ~SettingLayer() override;
};
