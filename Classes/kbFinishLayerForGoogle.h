#pragma once
// The level-end popup of the base controller.
// The controller adds it to the running scene and calls display(); it closes
// itself with playRemoveAnim().
#include "kbFinishLayer.h"

class kbFinishLayerForGoogle : public kbFinishLayer {
  public:
    static kbFinishLayerForGoogle* create();
};
