#pragma once
// The tutorial guide popup (tag 116).
// The controller adds it to the running scene and calls display(); it closes
// itself with playRemoveAnim().
#include "engine/scene/Layer.h"
#include "TutorialData.h"

class GuideLayer : public gb::Layer {
  public:
    static GuideLayer* create();
    void display(TutorialData data);
    const TutorialData& getData() const { return m_data; }
    virtual void playRemoveAnim();

  protected:
    TutorialData m_data;
};
