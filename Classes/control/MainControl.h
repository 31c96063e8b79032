#pragma once
// Builds the two scenes: the level map (its layer under tag 112) and the level
// (a fresh game layer each time, entered with a fade).
#include "control/kbMainControl.h"

class kbStartScene;

class MainControl : public kbMainControl {
  public:
    ~MainControl() override;

    gb::Scene* createStartScene() override;
    gb::Scene* createGameScene() override;
    virtual kbGameLayer* createGameLayer() = 0;
    virtual kbStartScene* createStartLayer();

    gb::Scene* getGameScene() const { return m_gameScene; }

  protected:
    gb::Scene* m_gameScene = nullptr;  // owned by the director
};
