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
