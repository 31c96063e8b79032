/*
 * Pure arithmetic on a score and the level's three thresholds, with no state kept between calls.
 */
#include "level/StarRating.h"

#include <algorithm>

namespace StarRating {

int starsFor(int s, int star1, int star2, int star3) {
    if (s <= 0) return 0;
    if (s >= star1 && s < star2) return 1;
    if (s >= star2 && s < star3) return 2;
    if (s >= star3) return 3;
    return 0;
}

int barPercent(int score, int star3) {
    if (star3 <= 0) return 0;
    const int percent =
        static_cast<int>(static_cast<float>(score) / static_cast<float>(star3) * 100.f);
    return std::clamp(percent, 0, 100);
}

std::array<float, 3> markerOffsets(int star1, int star2, int star3) {
    // Thresholds 2000, 4000 and 8000 put the markers at 30, 60 and 120 points.
    const float third = static_cast<float>(star3);
    return {star1 / third * kBarSpan, star2 / third * kBarSpan, kBarSpan};
}

}  // namespace StarRating
