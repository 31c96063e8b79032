/*
 * Feeds argument lists to parseOptions and checks either the filled RunOptions or the error text
 * that comes back, then checks how the default data directory is chosen from two path strings.
 * Each list goes through parse(), which puts a program path in front as a real command line has
 * it. The renderer test also changes the GB_RENDERER variable of the whole test process, so it
 * sets or clears it before every case and clears it at the end.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "Options.h"

namespace {
bool parse(std::vector<const char*> args, RunOptions& o, std::string& error) {
    // The list is taken by value, so the program path goes into a copy and the tables of cases
    // stay as written.
    args.insert(args.begin(), "/opt/gb/glimmerbounce");
    return parseOptions(static_cast<int>(args.size()), args.data(), o, error);
}
}  // namespace

TEST(Options, ParsesEveryOptionAndPutsTheBuiltInAssetsLast) {
    RunOptions o;
    std::string error;
    ASSERT_TRUE(parse(
        {"--headless", "--data", "/d", "--assets", "over", "--assets", "more", "--seed", "1",
         "--clock", "1700000000", "--size", "720x1200", "--script", "s.json", "--level", "60"},
        o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDirectory, "/d");
    ASSERT_EQ(o.assetRoots.size(), 3u);
    EXPECT_EQ(o.assetRoots[0], "over");
    EXPECT_EQ(o.assetRoots[1], "more");
    // Only the last seven characters, the length of "/assets", are compared, so the folder in
    // front of them is left open.
    EXPECT_EQ(o.assetRoots[2].substr(o.assetRoots[2].size() - 7), "/assets");
    EXPECT_TRUE(o.hasSeed);
    EXPECT_EQ(o.seed, 1);
    EXPECT_EQ(o.clockStart, 1700000000);
    EXPECT_EQ(o.frameWidth, 720);
    EXPECT_EQ(o.frameHeight, 1200);
    EXPECT_EQ(o.scriptFile, "s.json");
    EXPECT_EQ(o.level, 60);

    RunOptions defaults;
    ASSERT_TRUE(parse({"--data", "/d"}, defaults, error));
    EXPECT_FALSE(defaults.headless || defaults.hasSeed || defaults.hasClock);
    EXPECT_EQ(defaults.level, 0);
    EXPECT_EQ(defaults.frameWidth, 480);
    EXPECT_EQ(defaults.frameHeight, 800);
}

TEST(Options, RejectsBadValues) {
    // The numbers must be whole and used up to the last character, which rules out "12ab", "1e3"
    // and "1.5". Levels 0 and 61 lie just outside the range, 60 being accepted above.
    const std::vector<std::vector<const char*>> cases = {
        {"--size", "480"},  {"--size", "0x800"},  {"--size", "480x800x2"},
        {"--seed", "x"},    {"--clock", "-5"},    {"--clock", "12ab"},
        {"--data"},         {"--frobnicate"},     {"--seed", "1e3"},
        {"--data", ""},     {"--level", "0"},     {"--level", "61"},
        {"--level", "1.5"}, {"--renderer", "gl"}, {"--renderer"},
    };
    for (const auto& args : cases) {
        RunOptions o;
        std::string error;
        EXPECT_FALSE(parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
        // A line break inside the message would spread one error over several lines.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(Options, DefaultDataDirectoryFollowsXdg) {
    // The XDG rules count only an absolute path: a relative or empty one is passed over for
    // .local/share under the home directory. With neither path known the result is empty.
    EXPECT_EQ(defaultDataDirectory("/x/data", "/home/u"), "/x/data/glimmerbounce");
    EXPECT_EQ(defaultDataDirectory("relative", "/home/u"), "/home/u/.local/share/glimmerbounce");
    EXPECT_EQ(defaultDataDirectory("", "/home/u"), "/home/u/.local/share/glimmerbounce");
    EXPECT_EQ(defaultDataDirectory(nullptr, nullptr), "");
}

// --renderer wins over GB_RENDERER, which chooses when the option is absent; a bad variable is
// an error like a bad option; without either the run draws as it always has.
TEST(Options, RendererComesFromTheOptionElseTheVariable) {
    // The "vulkan" rows belong together: the bad value is an error only when the variable has to
    // decide, and goes unnoticed when --renderer is given. An empty variable counts as unset.
    struct Case {
        const char* variable;  // nullptr: unset
        std::vector<const char*> args;
        bool ok;
        gb::RendererChoice want;
    } cases[] = {
        {nullptr, {"--data", "/d"}, true, gb::RendererChoice::Default},
        {nullptr, {"--data", "/d", "--renderer", "gles"}, true, gb::RendererChoice::Gles},
        {"software", {"--data", "/d"}, true, gb::RendererChoice::Software},
        {"software", {"--data", "/d", "--renderer", "sdl"}, true, gb::RendererChoice::Sdl},
        {"vulkan", {"--data", "/d", "--renderer", "gles"}, true, gb::RendererChoice::Gles},
        {"vulkan", {"--data", "/d"}, false, gb::RendererChoice::Default},
        {"", {"--data", "/d"}, true, gb::RendererChoice::Default},
    };
    for (const Case& c : cases) {
        if (c.variable)
            setenv("GB_RENDERER", c.variable, 1);
        else
            unsetenv("GB_RENDERER");
        RunOptions o;
        std::string error;
        EXPECT_EQ(parse(c.args, o, error), c.ok) << (c.variable ? c.variable : "unset") << error;
        // After a failed parse the renderer field is not looked at, so want is only a filler in
        // such a row.
        if (c.ok) {
            EXPECT_EQ(o.renderer, c.want) << (c.variable ? c.variable : "unset");
        }
    }
    unsetenv("GB_RENDERER");
}
