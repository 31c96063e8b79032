#pragma once
// The controller of this game: its configuration, level-end popup and level.
#include "control/MainControl.h"

class GameMainControl : public MainControl {
  public:
    std::unique_ptr<kbConfig> createConfig() override;
    kbFinishLayer* createFinishLayer() override;
    kbGameLayer* createGameLayer() override;
};
