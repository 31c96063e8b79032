#pragma once
#include "engine/scene/Node.h"

namespace gb {

// The root of what the director shows. Its size is the design area (the
// director's win size); like a layer, its position is its bottom-left corner.
class Scene : public Node {
  public:
    static Scene* create();  // autoreleased
    bool init() override;
    std::string getDescription() const override { return "Scene"; }
};

}  // namespace gb
