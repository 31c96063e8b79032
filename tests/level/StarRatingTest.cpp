// Stars and the star bar's fill from a level's thresholds, on plain numbers.
#include <gtest/gtest.h>

#include "level/StarRating.h"

// The percentage is cut down, not rounded: 1899 of 1900 is 99.9 and gives 99, so the bar is full
// only with the third star. Negative scores count as 0.
TEST(StarRatingTest, AScoreAtAThresholdEarnsThatStarAndTheBarStopsAtFull) {
    const struct {
        int score, stars, percent;
    } cases[] = {{-5, 0, 0},    {0, 0, 0},     {799, 0, 42},   {800, 1, 42},  {1299, 1, 68},
                 {1300, 2, 68}, {1899, 2, 99}, {1900, 3, 100}, {5000, 3, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(StarRating::starsFor(c.score, 800, 1300, 1900), c.stars) << c.score;
        EXPECT_EQ(StarRating::barPercent(c.score, 1900), c.percent) << c.score;
    }
    EXPECT_EQ(StarRating::barPercent(500, 0), 0) << "a level without a third threshold";
}

// The bar is 120 long, so 800 of 1900 falls at about 50.5.
TEST(StarRatingTest, TheMarkersStandWhereTheThresholdsFallOnTheBar) {
    const auto offsets = StarRating::markerOffsets(800, 1300, 1900);
    EXPECT_FLOAT_EQ(offsets[0], 800.f / 1900 * 120);
    EXPECT_FLOAT_EQ(offsets[1], 1300.f / 1900 * 120);
    EXPECT_FLOAT_EQ(offsets[2], 120.f);
}
