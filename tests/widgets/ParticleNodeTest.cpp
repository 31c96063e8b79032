/*
 * Checks the particle system as a scene node: loaded from a file, added to the scene and advanced
 * by the stage's frames. A system with a duration must leave its parent by itself when its last
 * particle can no longer be alive, while an endless one stays and follows changes to its emission
 * rate. A file that cannot be read gives a null pointer and one log line.
 */
#include "engine/particles/ParticleSystem.h"

#include <cmath>

#include "StageFixture.h"

namespace {

class ParticleNodeTest : public StageFixture {};

std::string burstFile(float duration, float life, float lifeVariance) {
    char text[1024];
    // %g writes six significant digits, so 0.4f appears as 0.4 in the file. snprintf would cut off
    // text beyond the buffer, so enlarge the buffer if many keys are added.
    std::snprintf(text, sizeof text,
                  "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                  "<key>texture</key><string>none.png</string>"
                  "<key>duration</key><real>%g</real>"
                  "<key>maxParticles</key><integer>30</integer>"
                  "<key>emissionRate</key><real>120</real>"
                  "<key>life</key><real>%g</real><key>lifeVariance</key><real>%g</real>"
                  "<key>speed</key><real>80</real><key>angleVariance</key><real>180</real>"
                  "<key>startSize</key><real>8</real><key>additive</key><true/>"
                  "</dict></plist>",
                  duration, life, lifeVariance);
    return text;
}

TEST_F(ParticleNodeTest, RemovesItselfOnceDurationAndLongestLifeHavePassed) {
    srand48(5);
    std::string file = write("res/effect_bubble/boom/boom.plist", burstFile(0.4f, 0.5f, 0.25f));
    gb::ParticleSystem* system = gb::ParticleSystem::create(file);
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->isBlendAdditive());
    system->retain();  // to look at it after it leaves
    scene->addChild(system);

    // A third of a second, still within the 0.4 s duration, so the node must be present and
    // emitting.
    frames(20);
    EXPECT_GT(system->getParticleCount(), 0u);
    EXPECT_EQ(system->getParent(), scene);
    // 1.15 s is 69 frames, with at least one more to allow for rounding. The 20 frames already run
    // are taken off below.
    int limit = static_cast<int>(std::ceil((0.4f + 0.5f + 0.25f) * 60)) + 1;
    frames(limit - 20);
    EXPECT_EQ(system->getParent(), nullptr);
    EXPECT_EQ(system->getParticleCount(), 0u);
    // Balances the retain above; the pointer must not be used after this.
    system->release();
}

TEST_F(ParticleNodeTest, EndlessSystemStaysAndFollowsItsEmissionRate) {
    std::string file = write("res/petal.plist", burstFile(-1, 2.0f, 0));
    gb::ParticleSystem* system = gb::ParticleSystem::create(file);
    ASSERT_NE(system, nullptr);
    scene->addChild(system);
    // Set before the first frame, so the file's rate of 120 never takes effect.
    system->setEmissionRate(0);
    frames(60);
    EXPECT_EQ(system->getParticleCount(), 0u);
    system->setEmissionRate(15);
    frames(60);
    // 15 per second for one second; with a life of 2 s none has died yet.
    EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 15.0, 1.0);
    EXPECT_EQ(system->getParent(), scene);
}

TEST_F(ParticleNodeTest, MalformedFileGivesNullptrAndOneLine) {
    // All required keys are present and only the type of texture is wrong, so that is the one
    // fault to report.
    std::string file =
        write("res/broken.plist",
              "<plist><dict><key>texture</key><integer>3</integer><key>maxParticles</key>"
              "<integer>3</integer><key>life</key><real>1</real></dict></plist>");
    EXPECT_EQ(gb::ParticleSystem::create(file), nullptr);
    expectOneFaultLine(file, "\"texture\" must be a <string>");
}

}  // namespace
