/*
 * Feeds host callbacks (rewarded advertisements, point conversion, carrier, page advertisement,
 * sound switch) straight into the handler and reads the outcome from the profile, the settings
 * store and the log. The fixture writes a small reward table into the temporary directory and then
 * builds the profile singleton anew on the empty store. Refusals are judged by what stays
 * unchanged and by the captured log lines, so the capture is drained before the call under test.
 */
#include "FrameFixture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "profile/GlobalData.h"
#include "control/HostCallbackHandler.h"
#include "common/wmGameSound.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
struct HostCallbackTest : FreshStoreTest {
    GlobalData* profile = nullptr;
    void SetUp() override {
        FreshStoreTest::SetUp();
        // The temporary stream flushes and closes at the end of this statement, so the table is
        // complete on disk before the profile is built below.
        std::ofstream(m_dir + "/LocalPackConfig")
            << R"({"SDK_ID_GOLD_ITEM_1": ["gold_item"], "SDK_ID_POWER_RECOVERY": ["power_item"]})";
        gb::FileUtils::instance().reset();
        gb::FileUtils::instance().addRoot(m_dir);
        // The profile is a singleton that outlives a test, so without the reset the gold and power
        // of the test before would still count. The pointer is taken after it.
        GlobalData::resetSingletonForTesting();
        profile = &GlobalData::getSingleton();
        profile->loadUserData();
        wmGameSound::getInst()->reloadSwitches();
        // Drops what was logged during set-up, so a test sees its own lines alone.
        gb::LogCapture::take();
    }
    void TearDown() override {
        // The profile and the file root go first, before the base class closes the store and
        // deletes the directory.
        GlobalData::resetSingletonForTesting();
        gb::FileUtils::instance().reset();
        FreshStoreTest::TearDown();
    }
    int shownAds() { return gb::SettingsStore::instance().getInt("SHOWN_AD_TIMES", 0); }
};
}  // namespace

TEST_F(HostCallbackTest, RewardsByIdAndTheCountGoesUpForEveryAdvertisementThatEarns) {
    // Makes room below full power, where a point could not show. The expected 16 fits a start at
    // 20: 20 - 5 + 1.
    profile->addPower(-5);
    HostCallbackHandler::adShown("gold_item");
    HostCallbackHandler::adShown("power_item");
    HostCallbackHandler::adShown("something else");
    EXPECT_EQ(profile->getGlod(), 100);
    EXPECT_EQ(profile->getPower(), 16);
    EXPECT_EQ(shownAds(), 2);
}

// A host that floods the game with callbacks (or a hostile script) must not stall
// it: one frame's callbacks are one committed write, however many there are.
TEST_F(HostCallbackTest, AFrameOfAdvertisementCallbacksIsOneWrite) {
    auto& store = gb::SettingsStore::instance();
    // Set-up may have committed writes of its own, so only the difference counts.
    const uint64_t before = store.committedWrites();
    HostCallbackHandler::runTogether([] {
        for (int i = 0; i < 10000; ++i) HostCallbackHandler::adShown("gold_item");
    });
    EXPECT_EQ(store.committedWrites() - before, 1u);
    EXPECT_EQ(profile->getGlod(), 10000 * 100);
    EXPECT_EQ(shownAds(), 10000);
    // Ten thousand advertisements also pass the animal thresholds inside the group, so the gifts
    // must survive the grouping too.
    EXPECT_TRUE(GlobalData::getAnimalOwn(ANIMAL_CAT, SUIT_PLAIN));
    // Reopening makes the store read the file again, so the gold checked next cannot come from
    // memory.
    store.close();
    ASSERT_TRUE(store.open(m_dir));
    EXPECT_EQ(store.getInt("glod"), 10000 * 100) << "the write landed";
}

// Without a readable text table every reward id reads "", so an advertisement reported
// with an empty id must not pass for the gold or the power one.
TEST_F(HostCallbackTest, AnEmptyOrUnknownRewardIdGrantsNothingAndIsLogged) {
    struct Case {
        const char* table;  // nullptr: no file at all
        const char* id;
    };
    // In order: no file, text that does not parse, entries that are really empty, a missing power
    // entry asked for with an empty id, and the same table asked for with the power id itself.
    const Case cases[] = {{nullptr, ""},
                          {"{ not json", ""},
                          {R"({"SDK_ID_GOLD_ITEM_1": [""], "SDK_ID_POWER_RECOVERY": [""]})", ""},
                          {R"({"SDK_ID_GOLD_ITEM_1": ["gold_item"]})", ""},
                          {R"({"SDK_ID_GOLD_ITEM_1": ["gold_item"]})", "power_item"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.table ? c.table : "(no table)") << " id \"" << c.id << "\"");
        // Removing the old file first is what makes the nullptr case a missing table instead of
        // the previous case's.
        std::remove((m_dir + "/LocalPackConfig").c_str());
        if (c.table) std::ofstream(m_dir + "/LocalPackConfig") << c.table;
        GlobalData::resetSingletonForTesting();
        profile = &GlobalData::getSingleton();
        profile->loadUserData();
        profile->addPower(-5);
        // The cases share one store, so balances are compared with those just before the call, not
        // with fixed numbers.
        const int gold = profile->getGlod(), power = profile->getPower();
        gb::LogCapture::take();
        HostCallbackHandler::adShown(c.id);
        EXPECT_EQ(profile->getGlod(), gold);
        EXPECT_EQ(profile->getPower(), power);
        EXPECT_EQ(shownAds(), 0) << "an advertisement that earns nothing frees no animal";
        const auto lines = gb::LogCapture::take();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find("no reward") != std::string::npos;
        })) << "the refused id is logged";
    }
}

TEST_F(HostCallbackTest, TheTenthAdvertisementGivesTheLionAndTheTwentiethTheCat) {
    struct Step {
        int watched;  // advertisements reported so far
        bool lion, cat;
        int selected;
    };
    // Rows sit on both sides of each threshold, 9 and 10, then 19 and 20. A gift also selects its
    // animal, and 25 shows that the selection then stays.
    const Step steps[] = {{9, false, false, 0},
                          {10, true, false, 1},
                          {19, true, false, 1},
                          {20, true, true, 2},
                          {25, true, true, 2}};
    int watched = 0;
    for (const Step& step : steps) {
        // The count carries over between rows: going from 10 to 19 reports nine more
        // advertisements, not nineteen.
        while (watched < step.watched) {
            HostCallbackHandler::adShown("gold_item");
            ++watched;
        }
        EXPECT_EQ(GlobalData::getAnimalOwn(ANIMAL_KINDS(1), SUIT_KINDS(0)), step.lion) << watched;
        EXPECT_EQ(GlobalData::getAnimalOwn(ANIMAL_KINDS(2), SUIT_KINDS(0)), step.cat) << watched;
        EXPECT_EQ(profile->getSelectedAnimal(), step.selected) << watched;
        EXPECT_EQ(shownAds(), watched);
    }
    EXPECT_EQ(profile->getSelectedSuitForAnimal(ANIMAL_KINDS(2)), 0);
}

TEST_F(HostCallbackTest, PointConversionRefusesTextThatIsNotAPlainAmount) {
    // A valid amount first proves that the path works and leaves 250 as the balance that refusals
    // must not touch.
    HostCallbackHandler::convertPoint("250");
    ASSERT_EQ(profile->getGlod(), 250);
    gb::LogCapture::take();
    // 2147483648 is one more than a 32-bit int holds; the others fail on emptiness, sign, space,
    // trailing letters, length or exponent.
    for (const char* bad : {"", "-40", "12abc", " 7", "+5", "99999999999", "2147483648", "1e3"}) {
        HostCallbackHandler::convertPoint(bad);
        EXPECT_EQ(profile->getGlod(), 250) << bad;
        auto lines = gb::LogCapture::take();
        ASSERT_EQ(lines.size(), 1u) << bad;
        EXPECT_NE(lines[0].find("ConvertPointCallback"), std::string::npos) << lines[0];
    }
    // An amount that would push gold past the largest count is refused too.
    HostCallbackHandler::convertPoint("2147483600");
    // 2147483600 fits an int by itself, but with the 250 already there it makes 2147483850, above
    // 2147483647.
    EXPECT_EQ(profile->getGlod(), 250);
}

TEST_F(HostCallbackTest, CarrierPageAdvertisementAndTheAllSoundSwitch) {
    HostCallbackHandler::setOperator("3");
    EXPECT_EQ(GlobalData::getCarrier(), 3);
    // Text that is no number leaves the last good carrier in place.
    HostCallbackHandler::setOperator("x");
    EXPECT_EQ(GlobalData::getCarrier(), 3);

    HostCallbackHandler::pageAdViewLoaded("1");
    EXPECT_TRUE(GlobalData::isPageAdLoaded);
    HostCallbackHandler::pageAdViewLoaded("2");
    EXPECT_FALSE(GlobalData::isPageAdLoaded);

    // The stored switches mean "off", so 1 silences music and effects together, and 5 turns both
    // on again.
    HostCallbackHandler::closeAllSound(1);
    EXPECT_EQ(wmGameSound::getInst()->isBgSoundOff(), 1);
    EXPECT_EQ(wmGameSound::getInst()->isEffectSoundOff(), 1);
    HostCallbackHandler::closeAllSound(5);
    EXPECT_EQ(wmGameSound::getInst()->isBgSoundOff(), 0);
    EXPECT_EQ(wmGameSound::getInst()->isEffectSoundOff(), 0);
}
