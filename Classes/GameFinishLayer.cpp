/*
 * Hands out an autoreleased layer, which the caller must add or retain to keep.
 */
#include "GameFinishLayer.h"

GameFinishLayer* GameFinishLayer::create() {
    return gb::createAutoreleased<GameFinishLayer>();
}
