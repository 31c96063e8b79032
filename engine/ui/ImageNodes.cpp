#include "engine/ui/ImageNodes.h"

#include "engine/sprites/Sprite.h"

namespace gb {

Node* createImageNode(const ImageRef& image) {
    if (image.empty()) return nullptr;
    // The sprite logs a name it cannot find and stays empty.
    return image.isFrame ? Sprite::createWithSpriteFrameName(image.name)
                         : Sprite::create(image.name);
}

}  // namespace gb
