/*
 * Keeps one process-wide recreation callback; with none set, recreate() reports success.
 */
#include "backends/DrawingContext.h"

namespace gb {
namespace {

// Allocated once and never freed, so it outlives static destructors.
DrawingContext::Recreate& recreation() {
    static DrawingContext::Recreate* slot = new DrawingContext::Recreate;
    return *slot;
}

}  // namespace

void DrawingContext::setRecreate(Recreate recreate) {
    recreation() = std::move(recreate);
}

bool DrawingContext::recreate() {
    return !recreation() || recreation()();
}

}  // namespace gb
