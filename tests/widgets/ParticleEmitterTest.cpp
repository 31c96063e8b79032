/*
 * Runs the particle emitter by itself, with no scene or file, in 1/60 second steps and checks its
 * lifetime, its particle count and its repeatability. The emitter draws its random values from the
 * drand48 generator, which the tests seed with srand48 before an emitter is built. Time passes
 * only through update(), so the expected counts follow from rate, life and number of frames.
 */
#include "engine/particles/ParticleEmitter.h"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// At 200 particles per second the cap of 40 is reached after 0.2 s, unless particles die sooner.
gb::ParticleData burst(float duration, float life, float lifeVariance) {
    gb::ParticleData data;
    data.texture = "p.png";
    data.duration = duration;
    data.maxParticles = 40;
    data.life = life;
    data.lifeVariance = lifeVariance;
    data.emissionRate = 200;
    data.speed = 50;
    data.speedVariance = 20;
    data.angleVariance = 180;
    return data;
}

TEST(ParticleEmitterTest, FinishesWithinDurationPlusLongestLife) {
    struct Case {
        float duration, life, variance;
    };
    const Case cases[] = {{0.5f, 1.0f, 0.5f}, {0.0f, 0.3f, 0.0f}, {1.0f, 0.2f, 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        srand48(7);
        gb::ParticleEmitter emitter(burst(c.duration, c.life, c.variance));
        // For the first case (0.5 + 1.0 + 0.5) * 60 = 120 frames, plus one to allow for rounding.
        int limit = static_cast<int>(std::ceil((c.duration + c.life + c.variance) * 60)) + 1;
        int frame = 0;
        bool sawParticles = false;
        // The frame limit keeps an emitter that never finishes from hanging the test.
        while (!emitter.isFinished() && frame <= limit) {
            emitter.update(kFrame);
            sawParticles |= !emitter.particles().empty();
            ++frame;
            // The small margin leaves out the frame on which the duration ends, where rounding
            // could decide either way.
            if (frame * kFrame < c.duration - 1e-4) {
                EXPECT_TRUE(emitter.isActive());
            }
        }
        EXPECT_TRUE(emitter.isFinished()) << "still running after " << frame << " frames";
        // With a duration of zero nothing is emitted at all.
        EXPECT_EQ(sawParticles, c.duration > 0);
    }
}

TEST(ParticleEmitterTest, EmissionRateAndCapBoundTheLiveParticles) {
    srand48(1);
    // A duration of -1 means endless. The 10 s life outlasts the 3 s simulated before the reset,
    // so no particle dies and the count can only grow: 30 after a second at rate 30, unchanged at
    // rate 0, then up to the cap.
    gb::ParticleData data = burst(-1, 10.0f, 0.0f);
    data.emissionRate = 30;
    gb::ParticleEmitter emitter(data);
    for (int i = 0; i < 60; ++i) emitter.update(kFrame);
    EXPECT_NEAR(static_cast<int>(emitter.particles().size()), 30, 1);
    emitter.setEmissionRate(0);
    for (int i = 0; i < 60; ++i) emitter.update(kFrame);
    EXPECT_NEAR(static_cast<int>(emitter.particles().size()), 30, 1);
    emitter.setEmissionRate(1000);
    for (int i = 0; i < 60; ++i) emitter.update(kFrame);
    EXPECT_EQ(emitter.particles().size(), 40u);  // the cap
    // A rate far beyond the cap costs no more than the cap (it used to spin for ever).
    emitter.resetSystem();
    emitter.setEmissionRate(1e12f);
    // This one step is due about 1.7e10 particles, more than a 32-bit int can count, and must
    // still end at 40.
    emitter.update(kFrame);
    EXPECT_EQ(emitter.particles().size(), 40u);
    EXPECT_FALSE(emitter.isFinished());  // a system without duration runs for ever
}

TEST(ParticleEmitterTest, SameSeedSameParticles) {
    auto run = [] {
        srand48(42);
        gb::ParticleEmitter emitter(burst(-1, 1.0f, 0.5f));
        for (int i = 0; i < 30; ++i) emitter.update(kFrame);
        std::vector<float> xs;
        // Adds position and velocity so that a difference in either one shows up.
        for (const gb::Particle& p : emitter.particles()) xs.push_back(p.x + p.vy);
        return xs;
    };
    std::vector<float> first = run();
    // Two empty lists would be equal too and prove nothing.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, run());
}

}  // namespace
