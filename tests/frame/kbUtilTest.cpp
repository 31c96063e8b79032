#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kbUtil.h"
#include "engine/platform/Clock.h"

TEST(kbUtilSplit, KeepsOnlyNonEmptyRunsAndAppends) {
    struct Case {
        const char* text;
        const char* separators;
        std::vector<std::string> parts;
    };
    const Case cases[] = {
        {"a,,b", ",", {"a", "b"}},        {",a,", ",", {"a"}},  {"", ",", {}}, {",,,", ",", {}},
        {"1;2 3", "; ", {"1", "2", "3"}}, {"abc", "", {"abc"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> parts{"kept"};
        int added = kbUtil::splitString(c.text, c.separators, parts);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.parts.begin(), c.parts.end());
        EXPECT_EQ(parts, expected) << c.text;
        EXPECT_EQ(added, static_cast<int>(c.parts.size())) << c.text;
    }
}

TEST(kbUtilClock, MillisecondsOfTodayDoNotOverflow) {
    gb::Clock::useVirtual(1700000000);
    for (int i = 0; i < 30; ++i) gb::Clock::advanceFrame();  // half a second
    EXPECT_EQ(kbUtil::millisecondNow(), 1700000000500LL);
    gb::Clock::useReal();
    EXPECT_GT(kbUtil::millisecondNow(), int64_t{1} << 40);
}
