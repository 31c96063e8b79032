#pragma once
// The popup that announces a newly owned prop on the level map (tag 124).
// The controller adds it to the running scene and calls display(); it closes
// itself with playRemoveAnim().
#include "engine/scene/Layer.h"
#include "TutorialData.h"

class NewPropOwnedLayer : public gb::Layer {
  public:
    static NewPropOwnedLayer* create();
    void display(TutorialData data);
    const TutorialData& getData() const { return m_data; }
    virtual void playRemoveAnim();

  protected:
    TutorialData m_data;
};
