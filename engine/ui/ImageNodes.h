#pragma once
// The one place widgets (and bones) turn an image name into a node, so the
// way images are shown is decided once.
#include "engine/scene/Node.h"
#include "engine/ui/LayoutData.h"

namespace gb {

// A node showing the image (autoreleased); nullptr for an empty name. A name
// that cannot be found is logged and gives an empty node, so one missing
// picture does not take the whole screen down.
Node* createImageNode(const ImageRef& image);

}  // namespace gb
