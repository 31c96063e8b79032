/*
 * Adds only its own create(); display and closing are inherited.
 */
#include "kbFinishLayerForGoogle.h"

kbFinishLayerForGoogle* kbFinishLayerForGoogle::create() {
    return gb::createAutoreleased<kbFinishLayerForGoogle>();
}
