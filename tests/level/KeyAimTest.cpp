// Aiming with keys: a press turns one step, a held key turns on its own after a moment
// and speeds up, the aim stops short of the cannon bar, and keys take over the aim from
// where a finger left it.
#include <gtest/gtest.h>

#include <cmath>

#include "level/KeyAim.h"

namespace {

using gb::Key;

void hold(KeyAim& aim, Key key, int frames) {
    aim.press(key);
    for (int i = 0; i < frames; ++i) aim.advance();
    aim.release(key);
}

TEST(KeyAim, APressTurnsAStepAndAHeldKeyTurnsFasterTheLongerItIsHeld) {
    KeyAim aim;
    EXPECT_FALSE(aim.active());
    hold(aim, Key::Right, 1);
    EXPECT_TRUE(aim.active());
    EXPECT_FLOAT_EQ(aim.degrees(), KeyAim::kStepDegrees);
    // Until the hold delay nothing more happens.
    hold(aim, Key::Left, KeyAim::kHoldFrames - 1);
    EXPECT_FLOAT_EQ(aim.degrees(), 0.f);
    // Each further stretch of frames turns more than the one before.
    KeyAim held;
    held.press(Key::Right);
    for (int i = 0; i < KeyAim::kHoldFrames; ++i) held.advance();
    float last = held.degrees(), lastGain = 0.f;
    for (int stretch = 0; stretch < 3; ++stretch) {
        for (int i = 0; i < 6; ++i) held.advance();
        const float gain = held.degrees() - last;
        EXPECT_GT(gain, lastGain) << "stretch " << stretch;
        lastGain = gain;
        last = held.degrees();
    }
    // Fine turns: a quarter step a press, slowly when held.
    KeyAim fine;
    hold(fine, Key::FineLeft, 1);
    EXPECT_FLOAT_EQ(fine.degrees(), -KeyAim::kFineStepDegrees);
    hold(fine, Key::FineLeft, KeyAim::kHoldFrames + 60);
    EXPECT_LT(fine.degrees(), -KeyAim::kFineStepDegrees * 2);
    EXPECT_GT(fine.degrees(), -10.f);
}

TEST(KeyAim, TheAimStaysAboveTheCannonBarAndReleasesEverythingOnLettingGo) {
    const gb::Vec2 gun(240, 105);
    KeyAim aim;
    hold(aim, Key::Left, 600);
    EXPECT_FLOAT_EQ(aim.degrees(), -KeyAim::kMaxDegrees);
    EXPECT_GE(aim.aimPoint(gun).y, 210.f);
    EXPECT_LT(aim.aimPoint(gun).x, gun.x);
    aim.press(Key::Right);
    aim.releaseAll();  // focus lost while held
    for (int i = 0; i < 60; ++i) EXPECT_FALSE(aim.advance());
    aim.letGo();
    EXPECT_FALSE(aim.active());
    // Keys take over from where a finger aimed: 45 degrees to the right.
    aim.takeOver(gun + gb::Vec2(100, 100), gun);
    EXPECT_NEAR(aim.degrees(), 45.f, 1e-3);
    const gb::Vec2 p = aim.aimPoint(gun);
    EXPECT_NEAR(p.x - gun.x, p.y - gun.y, 1.f);
    EXPECT_EQ(p.y, std::trunc(p.y));  // a whole y, as a finger's point is read
    // A point below the gun gives no direction: straight up.
    aim.takeOver(gun + gb::Vec2(50, -10), gun);
    EXPECT_FLOAT_EQ(aim.degrees(), 0.f);
    EXPECT_FALSE(aim.press(Key::Swap));
}

}  // namespace
