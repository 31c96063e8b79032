#pragma once
// The pause popup of a level (tag 111).
// The controller adds it to the running scene and calls display(); it closes
// itself with playRemoveAnim().
#include "engine/scene/Layer.h"

class kbPauseLayer : public gb::Layer {
  public:
    static kbPauseLayer* create();
    void display();
    virtual void playRemoveAnim();
    ~kbPauseLayer() override;
};
