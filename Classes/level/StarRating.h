#pragma once
// How a level's score turns into stars and into the star bar's fill, from the
// level's three thresholds. No widgets.
#include <array>

namespace StarRating {

// The stretch of the bar, in points, that the third threshold fills.
constexpr float kBarSpan = 120.f;

// 0 to 3; a score at a threshold earns that star.
int starsFor(int score, int star1, int star2, int star3);
// The bar's fill, 0..100, the third threshold filling it.
int barPercent(int score, int star3);
// Where the three markers sit along the bar, from its left end.
std::array<float, 3> markerOffsets(int star1, int star2, int star3);

}  // namespace StarRating
