/*
 * Checks the reading of particle property lists: given values, defaults worked out from other
 * values, and the single log line that a rejected file leaves. The tests put plist text together
 * from small pieces, write it to the scratch root and load it by resource name. A shared block of
 * the required keys lets a case add just the key it is about.
 */
#include "engine/particles/ParticleData.h"

#include "DataFixture.h"

namespace {

class ParticleDataTest : public DataFixture {};

// The body goes in as it is, without escaping, so callers pass ready-made XML; some cases pass
// broken markup through it.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
           "</dict></plist>";
}

// The keys a file needs in order to load. The default emission rate checked below depends on these
// numbers, so change them together.
const char* kRequired =
    "<key>texture</key><string>star.png</string>"
    "<key>maxParticles</key><integer>50</integer>"
    "<key>life</key><real>0.5</real>";

TEST_F(ParticleDataTest, ReadsValuesAndFillsDefaults) {
    std::string file = write(
        "res/fx.plist",
        plist(std::string(kRequired) +
              "<key>duration</key><real>0.3</real>"
              "<key>lifeVariance</key><real>0.25</real>"
              "<key>startSize</key><integer>12</integer>"
              "<key>startColor</key><dict><key>r</key><real>1</real><key>g</key><real>0.5</real>"
              "<key>b</key><real>0</real><key>a</key><real>1</real></dict>"
              "<key>additive</key><true/>"
              "<key>unknownKey</key><string>ignored</string>"));
    gb::ParticleData data;
    ASSERT_TRUE(gb::loadParticleFile(file, data));
    EXPECT_EQ(data.texture, "star.png");
    EXPECT_FLOAT_EQ(data.duration, 0.3f);
    // Life plus its variance: 0.5 + 0.25.
    EXPECT_FLOAT_EQ(data.longestLife(), 0.75f);
    // 50 particles / 0.5 s of life = 100 per second; the variance plays no part.
    EXPECT_FLOAT_EQ(data.emissionRate, 100.0f);  // by default the cap is refilled once per life
    EXPECT_FLOAT_EQ(data.endSize, 12.0f);        // end size and colour default to the start ones
    EXPECT_FLOAT_EQ(data.endColor.g, 0.5f);
    EXPECT_TRUE(data.additive);
    // The unknown key was skipped without a log line.
    EXPECT_TRUE(logLines().empty());
}

// Opens all levels before closing them, so the result is balanced: depth 2 gives open, open,
// close, close.
std::string nested(const std::string& open, const std::string& close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST_F(ParticleDataTest, MalformedFilesAreOneLineNamingTheFile) {
    struct Case {
        std::string content;
        const char* fault;
    };
    // Cases built on kRequired are sound up to the added key, so that key alone can cause the
    // fault. The texture and maxParticles cases spell out their keys instead, because a required
    // one is itself absent or wrong. A duration of -2 is refused, as -1 is the only negative value
    // with a meaning. The last case is balanced markup 2000 levels deep, and it must still be
    // turned down as invalid XML.
    const Case cases[] = {
        {"<plist><dict><key>texture</key>", "not valid XML"},
        {"<plist><array/></plist>", "no top-level <dict>"},
        {plist("<key>maxParticles</key><integer>5</integer><key>life</key><real>1</real>"),
         "\"texture\" is missing"},
        {plist(std::string(kRequired) + "<key>speed</key>"), "key \"speed\" has no value"},
        {plist(std::string(kRequired) + "<key>speed</key><string>fast</string>"),
         "\"speed\" must be a number"},
        {plist(std::string(kRequired) + "<key>duration</key><real>-2</real>"),
         "\"duration\" must be -1"},
        {plist("<key>texture</key><string>a.png</string><key>maxParticles</key><integer>0</integer>"
               "<key>life</key><real>1</real>"),
         "\"maxParticles\" must be a whole number"},
        {plist(std::string(kRequired) +
               "<key>startColor</key><dict><key>r</key><real>1</real></dict>"),
         "\"startColor\": \"g\" is missing"},
        {plist(std::string(kRequired) +
               "<key>endColor</key><dict><key>r</key><real>2</real><key>g</key><real>0</real>"
               "<key>b</key><real>0</real><key>a</key><real>0</real></dict>"),
         "r must be 0..1"},
        {plist(std::string(kRequired) + "<key>additive</key><string>yes</string>"),
         "\"additive\" must be"},
        {plist(std::string(kRequired) + "<key>x</key>" + nested("<dict>", "</dict>", 2000)),
         "not valid XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        std::string file = write("res/bad.plist", c.content);
        gb::ParticleData data;
        EXPECT_FALSE(gb::loadParticleFile(file, data));
        // Also drains the log, which keeps one case's line out of the next case's count.
        expectOneFaultLine(file, c.fault);
    }
}

}  // namespace
