#pragma once
// A little cat hanging on a board bubble, waiting to be freed.
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace gb {
class Node;
}

enum CAT_TYPE {
    CAT_HANGING = 1,  // starts with "idle"
    CAT_RESCUE = 2,   // starts with "rescue"
};

class LittleCat : public gb::Ref {
  public:
    LittleCat();
    ~LittleCat() override;

    // The cat's node, for the caller to add to the layer.
    gb::Node* initCat(CAT_TYPE type, int key, gb::Vec2 position, int tag);
    virtual void update(float dt) {}

    int m_key = -1;
    float m_idleTimer = 0.f;
    gb::Node* m_armature = nullptr;
    gb::Vec2 m_position;
    bool m_landed = false;
    bool m_high = false;
};
