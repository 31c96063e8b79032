/*
 * Tells whether a bubble of code 7 or lower is loaded; hasGun excludes an empty cannon, whose code
 * 0 would pass.
 */
#include "level/HudMoment.h"

namespace {
constexpr int kLastColourCode = 7;
}

bool HudMoment::plainInCannon() const {
    return hasGun && gunCode <= kLastColourCode;
}
