#pragma once
// The layer of the level-map scene (tag 112). Its back key shows the loading
// screen again over the map.
#include "engine/scene/Layer.h"

class kbStartScene : public gb::Layer {
  public:
    static kbStartScene* create();
    // The last map layer built (the level-end screen schedules a level on it).
    static kbStartScene* instance;

    bool init() override;
    ~kbStartScene() override;

    void display();
    virtual void keyBackClicked();
    void onBackKey() override { keyBackClicked(); }

    // The level to open becomes `level`; 0.2 s later chooseMissionShow opens it.
    void delayStarMission(int level);
    virtual void chooseMissionShow(int level) {}
    int getLevelToOpen() const { return m_levelToOpen; }

  protected:
    int m_levelToOpen = 0;
};
