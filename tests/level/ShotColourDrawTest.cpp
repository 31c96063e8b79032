// The colour draw for new cannon bubbles, with a scripted random source.
#include <gtest/gtest.h>

#include <vector>

#include "level/ShotColourDraw.h"

namespace {

std::vector<long> g_script;
size_t g_next = 0;
long scripted() {
    return g_script[g_next++ % g_script.size()];
}
void script(std::vector<long> values) {
    g_script = std::move(values);
    g_next = 0;
}

}  // namespace

// The third equal draw in a row moves on to the next colour of the list,
// while another colour is there to take.
TEST(ShotColourDrawTest, NoColourIsDrawnThreeTimesRunning) {
    ShotColourDraw colours;
    script({0});  // always the first colour of the list
    const std::vector<int> board = {2, 5, 6};
    EXPECT_EQ(colours.draw(board, {}, 0, scripted), 2);
    EXPECT_EQ(colours.draw(board, {}, 0, scripted), 2);
    EXPECT_EQ(colours.draw(board, {}, 0, scripted), 5);
    EXPECT_EQ(colours.recentRun(), (std::vector<int>{5}));
    EXPECT_EQ(colours.draw(board, {}, 0, scripted), 2) << "the run starts again";
    // With one colour there is no other to take.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(colours.draw({4}, {}, 0, scripted), 4);
}

TEST(ShotColourDrawTest, TheGunColourIsLeftOutWhileAnotherRemains) {
    const struct {
        const char* what;
        std::vector<int> inside, wholeBoard;
        int gun;
        long random;
        int drawn;
    } cases[] = {
        {"gun left out", {3, 4}, {}, 3, 0, 4},
        {"gun's colour is the only one", {3}, {}, 3, 0, 3},
        {"nothing inside: the whole board", {}, {6, 7}, 0, 1, 7},
        {"an empty board", {}, {}, 2, 5, 1},
        {"random wraps the list", {1, 2, 3}, {}, 0, 7, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShotColourDraw colours;
        script({c.random});
        EXPECT_EQ(colours.draw(c.inside, c.wholeBoard, c.gun, scripted), c.drawn);
    }
}

// An empty board forgets the run, so a colour after it may come twice more.
TEST(ShotColourDrawTest, AnEmptyBoardEndsTheRun) {
    ShotColourDraw colours;
    script({0});
    colours.draw({2, 3}, {}, 0, scripted);
    colours.draw({2, 3}, {}, 0, scripted);
    EXPECT_EQ(colours.draw({}, {}, 0, scripted), 1);
    EXPECT_TRUE(colours.recentRun().empty());
    EXPECT_EQ(colours.draw({2, 3}, {}, 0, scripted), 2);
    EXPECT_EQ(colours.draw({2, 3}, {}, 0, scripted), 2);
}
