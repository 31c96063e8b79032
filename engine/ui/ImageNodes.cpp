#include "engine/ui/ImageNodes.h"

namespace gb {

Node* createImageNode(const ImageRef& image) {
    if (image.empty()) return nullptr;
    Node* node = Node::create();
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    return node;
}

}  // namespace gb
