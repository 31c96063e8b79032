/*
 * Checks how a file name is resolved against two temporary root folders and two search paths, and
 * what a failed read leaves behind. The same names are written with different text in several
 * places, so the text that comes back tells which candidate won. The roots live in a shared
 * FileUtils instance, which is reset before and after each fixture test so that no test sees
 * another's folders.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gb::FileUtils::instance().reset();
        override_.write("config", "override");
        base_.write("config", "base");
        base_.write("res/a.png", "base res");
        base_.write("startLayer/a.png", "base start");
        base_.write("only-base.txt", "base only");
        // The length is given because the data starts with a zero byte, at which a plain C string
        // would end.
        base_.write("bin.dat", std::string("\0\1\2\xff", 4));
        override_.write("res/b.png", "override res");
        base_.write("startLayer/b.png", "base start b");
        gb::FileUtils::instance().setRoots({override_.path(), base_.path()});
        gb::FileUtils::instance().setSearchPaths({"res/", "startLayer/"});
    }
    void TearDown() override { gb::FileUtils::instance().reset(); }

    // A failed read is reported with its name but does not stop the test; the caller then compares
    // an empty string.
    std::string text(const std::string& name) {
        std::string out;
        EXPECT_TRUE(gb::FileUtils::instance().readText(name, out)) << name;
        return out;
    }

    TempDir override_, base_;
};

TEST_F(FileUtilsTest, EarlierRootWinsThenSearchPathsInOrderThenTheRootItself) {
    EXPECT_EQ(text("config"), "override");
    EXPECT_EQ(text("only-base.txt"), "base only");
    EXPECT_EQ(text("a.png"), "base res");                 // res/ before startLayer/
    EXPECT_EQ(text("b.png"), "override res");             // the root comes before the search path
    EXPECT_EQ(text("startLayer/b.png"), "base start b");  // a name with a folder works too
}

TEST_F(FileUtilsTest, MissingFileIsAFailureWithALogLineAndAbsoluteNamesAreUsedAsGiven) {
    auto& files = gb::FileUtils::instance();
    gb::LogCapture::setEchoToStderr(false);
    gb::LogCapture::take();
    std::string out = "untouched";
    EXPECT_FALSE(files.readText("nowhere.json", out));
    // A failed read must leave the output alone, so a caller's default survives.
    EXPECT_EQ(out, "untouched");
    EXPECT_FALSE(files.readText("res", out));  // a directory is not a file
    std::vector<unsigned char> bytes;
    EXPECT_FALSE(files.readBinary("", bytes));
    std::vector<std::string> lines = gb::LogCapture::take();
    gb::LogCapture::setEchoToStderr(true);
    // One line for each of the three failed reads: the missing file, the directory and the empty
    // name.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("nowhere.json"), std::string::npos);

    EXPECT_EQ(files.fullPathForFilename(base_ / "config"), base_ / "config");
    // An absolute name that does not exist gives an empty string.
    EXPECT_EQ(files.fullPathForFilename(override_ / "none"), "");
    EXPECT_EQ(files.fullPathForFilename("config"), override_ / "config");
    ASSERT_TRUE(files.readBinary("bin.dat", bytes));
    EXPECT_EQ(bytes, (std::vector<unsigned char>{0, 1, 2, 0xff}));
}

TEST(FileUtilsStatic, DirectoryOf) {
    // The trailing slash is kept, so a file name can be appended directly; a name without a folder
    // gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"a/b/c.png", "a/b/"}, {"c.png", ""}, {"/abs/x", "/abs/"}, {"dir/", "dir/"}};
    for (const auto& c : cases) EXPECT_EQ(gb::FileUtils::directoryOf(c.first), c.second);
}

}  // namespace
