/*
 * Feeds argument lists to the command line parser and checks the fields it fills, the defaults it
 * leaves and the values it refuses. The choice of the default data folder is tested by passing the
 * two directories in directly, so the real environment plays no part.
 */
#include <gtest/gtest.h>

#include "Options.h"

namespace {
// Puts a program path in front, as in a real argv. The list is taken by value, so the caller's
// copy stays as it was.
bool parse(std::vector<const char*> args, RunOptions& o, std::string& error) {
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
    // Repeated --assets options keep their order and the built-in folder follows them, making
    // three roots from two options.
    ASSERT_EQ(o.assetRoots.size(), 3u);
    EXPECT_EQ(o.assetRoots[0], "over");
    EXPECT_EQ(o.assetRoots[1], "more");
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
    // Numbers must be used up to their last character, so 12ab, 1e3 and 1.5 are refused. Levels
    // run from 1 to 60, so 0 and 61 lie just outside. 0x800 is a width of zero, not a hexadecimal
    // number.
    const std::vector<std::vector<const char*>> cases = {
        {"--size", "480"},  {"--size", "0x800"}, {"--size", "480x800x2"},
        {"--seed", "x"},    {"--clock", "-5"},   {"--clock", "12ab"},
        {"--data"},         {"--frobnicate"},    {"--seed", "1e3"},
        {"--data", ""},     {"--level", "0"},    {"--level", "61"},
        {"--level", "1.5"},
    };
    for (const auto& args : cases) {
        RunOptions o;
        std::string error;
        EXPECT_FALSE(parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty());
        // The message must fit on one line.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

// Only an absolute first directory is used; a relative or empty one falls back to the home folder.
// With neither given the result is empty.
TEST(Options, DefaultDataDirectoryFollowsXdg) {
    EXPECT_EQ(defaultDataDirectory("/x/data", "/home/u"), "/x/data/glimmerbounce");
    EXPECT_EQ(defaultDataDirectory("relative", "/home/u"), "/home/u/.local/share/glimmerbounce");
    EXPECT_EQ(defaultDataDirectory("", "/home/u"), "/home/u/.local/share/glimmerbounce");
    EXPECT_EQ(defaultDataDirectory(nullptr, nullptr), "");
}
