#pragma once
// The level layer's base: pause and finish flags, the back key, and the hooks
// the level-end and pause popups call back into.
#include "common/LevelCalls.h"
#include "engine/scene/Layer.h"

namespace gb {
class Ref;
}

class kbGameLayer : public gb::Layer {
  public:
    bool init() override;
    void onBackKey() override { keyBackClicked(); }
    virtual void keyBackClicked();

    virtual void display() {}
    virtual void startGame();
    virtual void closeGoOn() {}
    virtual void hitDead() {}
    virtual void revive() {}
    virtual void addedBubbleGoOn() {}
    // Called before the player leaves the level for the map or a restart.
    virtual void leaveLevel() {}
    // 0-based index of the level played; the level-end popup reports its
    // continues with it.
    virtual int levelIndex() const { return 0; }
    // The level overrides both; the base pause keeps running and resume only
    // restarts the layer's own updates and actions.
    virtual void resume() { gb::Layer::resume(); }
    using gb::Layer::pause;
    virtual void pause(gb::Ref* sender, int touchEvent) {}

    // The hooks above, for the popups that report to this level.
    LevelCalls popupCalls();

    bool m_isPaused = false;
    bool m_isFinished = false;
    gb::Node* m_uiLayer = nullptr;  // the widget layer of the HUD, once it exists
};
