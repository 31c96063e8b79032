#pragma once
// A transparent full-screen layer that claims every touch before anything else
// on the scene (priority −200), so nothing below reacts while a screen plays a
// sequence the player must not interrupt.
#include "engine/scene/Layer.h"

class NoTouchLayer : public gb::Layer {
  public:
    static constexpr int kTouchPriority = -200;

    static NoTouchLayer* create();
    bool init() override;
    bool onTouchBegan(gb::Touch*) override { return true; }
};
