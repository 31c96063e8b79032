// A particle file refused for one member may hold anything in the others; what
// the parser hands back stays sane (an emitter count no int overflowed into).
#include <string>

#include <gtest/gtest.h>

#include "engine/particles/ParticleData.h"

namespace {

// Pastes both texts in unchecked, so a test can write numbers that are none. The other members are
// valid, which leaves these two as the only grounds for a refusal.
std::string particleFile(const std::string& duration, const std::string& maxParticles) {
    return "<plist><dict><key>texture</key><string>smoke.png</string>"
           "<key>duration</key><real>" +
           duration +
           "</real>"
           "<key>maxParticles</key><integer>" +
           maxParticles +
           "</integer>"
           "<key>life</key><real>1</real></dict></plist>";
}

}  // namespace

TEST(ParticleData, AnUncountableParticleCountIsRefusedAndReadsAsNone) {
    for (const char* count :
         {"1444444444444444444444444444444444444444444444", "-5", "2.5", "100001", "nan"}) {
        for (const char* duration : {"2", "-3"}) {  // -3: the file is refused earlier
            SCOPED_TRACE(std::string(count) + " particles, duration " + duration);
            gb::ParticleData data;
            std::string error;
            EXPECT_FALSE(gb::parseParticleFile(particleFile(duration, count), data, error));
            EXPECT_FALSE(error.empty());
            // Must hold on both paths: when the count itself is refused, and when the duration
            // already was and the count is still read.
            EXPECT_EQ(data.maxParticles, 0);
        }
    }
    // The same builder with good values is accepted, so the refusals above come from the values
    // and not from the rest of the file.
    gb::ParticleData data;
    std::string error;
    EXPECT_TRUE(gb::parseParticleFile(particleFile("2", "40"), data, error)) << error;
    EXPECT_EQ(data.maxParticles, 40);
}

// 4.9e81 fits a double but not a float, whose limit is about 3.4e38. The message is checked too,
// so that a refusal over another member, such as the life of 0, would not pass.
TEST(ParticleData, ANumberBeyondAFloatIsRefused) {
    const std::string file =
        "<plist><dict><key>texture</key><string>dot.png</string>"
        "<key>emissionRate</key><real>4.9e81</real><key>maxParticles</key><integer>40</integer>"
        "<key>life</key><real>0</real></dict></plist>";
    gb::ParticleData data;
    std::string error;
    EXPECT_FALSE(gb::parseParticleFile(file, data, error));
    EXPECT_NE(error.find("\"emissionRate\" must be a number"), std::string::npos) << error;
}
