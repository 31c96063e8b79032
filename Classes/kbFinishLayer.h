#pragma once
// Base of the level-end popups (tag 113).
// The controller adds it to the running scene and calls display(); it closes
// itself with playRemoveAnim().
#include "engine/scene/Layer.h"

class kbFinishLayer : public gb::Layer {
  public:
    static kbFinishLayer* create();
    virtual void display();
    virtual void setSign(int sign) { m_sign = sign; }
    int getSign() const { return m_sign; }
    virtual void playRemoveAnim();

  protected:
    int m_sign = 1;
};
