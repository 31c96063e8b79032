// The combo's bonus and banner size, on plain numbers.
#include <gtest/gtest.h>

#include "level/ComboView.h"

TEST(ComboRulesTest, TheBonusIsTheTurnsPointsTimesTheComboLessOneFiveTimesAtMost) {
    // Combos 6 and 7 both expect 30 * 5 = 150, which pins the cap, while combo 1 multiplies by
    // zero.
    const struct {
        int combo, turnScore, bonus;
    } cases[] = {{1, 30, 0}, {2, 30, 30}, {3, 30, 60}, {6, 30, 150}, {7, 30, 150}, {12, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ComboView::bonusFor(c.combo, c.turnScore), c.bonus) << c.combo;
}

TEST(ComboRulesTest, TheBannerGrowsWithTheCombo) {
    // The bands are uneven, so no fixed step per combo fits: 8 still expects 1.3 but 9 expects
    // 1.4, and 11 and 30 share 1.5.
    const struct {
        int combo;
        float scale;
    } cases[] = {{2, 1.1f}, {3, 1.1f}, {4, 1.2f},  {5, 1.2f},  {6, 1.3f},
                 {8, 1.3f}, {9, 1.4f}, {10, 1.4f}, {11, 1.5f}, {30, 1.5f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ComboView::bannerScale(c.combo), c.scale) << c.combo;
}
