#pragma once
// Layouts are made for the design height. On a screen that shows less than
// that, the part of a layout that must be seen is kept whole on it.
#include <vector>

#include "engine/base/Types.h"

namespace gb {
class Node;
}

// The box the parts cover together in `layout`'s own space (unrotated parts;
// null ones are skipped; an empty box when none is left).
gb::Rect boxInLayout(const gb::Node* layout, const std::vector<const gb::Node*>& parts);

// When the visible area is shorter than `designHeight`, moves `layout` so that
// `part` (a box in the layout's own space) is centred in the visible height,
// shrinking the layout around it first when it is taller than the visible
// area. The layout's parent is taken to rest on the screen unscaled. A visible
// area as tall as the design or taller leaves the layout where it is.
void fitPartOnShortScreen(gb::Node* layout, const gb::Rect& part, float designHeight);
