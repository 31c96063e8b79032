/*
 * Keeps the one active navigator as a borrowed pointer, and drops a refusal nobody can show.
 */
#include "common/Navigator.h"

namespace {
Navigator* s_active = nullptr;
}

Navigator* Navigator::active() {
    return s_active;
}

void Navigator::setActive(Navigator* navigator) {
    s_active = navigator;
}

void Navigator::sayPurchaseRefused(PayRefusal why) {
    if (s_active && s_active->tellPayRefusal) s_active->tellPayRefusal(why);
}
