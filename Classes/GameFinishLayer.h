#pragma once
// This game's level-end popup.
// The controller adds it to the running scene and calls display(); it closes
// itself with playRemoveAnim().
#include "kbFinishLayer.h"

class GameFinishLayer : public kbFinishLayer {
  public:
    static GameFinishLayer* create();
};
