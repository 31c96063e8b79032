#include "FrameFixture.h"

#include <fstream>

#include "GlobalData.h"
#include "HostCallbackHandler.h"
#include "wmGameSound.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {
struct HostCallbackTest : FreshStoreTest {
    GlobalData* profile = nullptr;
    void SetUp() override {
        FreshStoreTest::SetUp();
        std::ofstream(m_dir + "/LocalPackConfig")
            << R"({"SDK_ID_GOLD_ITEM_1": ["gold_item"], "SDK_ID_POWER_RECOVERY": ["power_item"]})";
        gb::FileUtils::instance().reset();
        gb::FileUtils::instance().addRoot(m_dir);
        GlobalData::resetSingletonForTesting();
        profile = &GlobalData::getSingleton();
        profile->loadUserData();
        wmGameSound::getInst()->reloadSwitches();
        gb::LogCapture::take();
    }
    void TearDown() override {
        GlobalData::resetSingletonForTesting();
        gb::FileUtils::instance().reset();
        FreshStoreTest::TearDown();
    }
    int shownAds() { return gb::SettingsStore::instance().getInt("SHOWN_AD_TIMES", 0); }
};
}  // namespace

TEST_F(HostCallbackTest, RewardsByIdAndTheCountGoesUpForEveryAdvertisement) {
    profile->addPower(-5);
    HostCallbackHandler::adShown("gold_item");
    HostCallbackHandler::adShown("power_item");
    HostCallbackHandler::adShown("something else");
    EXPECT_EQ(profile->getGlod(), 100);
    EXPECT_EQ(profile->getPower(), 16);
    EXPECT_EQ(shownAds(), 3);
}

TEST_F(HostCallbackTest, TheTenthAdvertisementGivesTheLionAndTheTwentiethTheCat) {
    struct Step {
        int watched;  // advertisements reported so far
        bool lion, cat;
        int selected;
    };
    const Step steps[] = {{9, false, false, 0},
                          {10, true, false, 1},
                          {19, true, false, 1},
                          {20, true, true, 2},
                          {25, true, true, 2}};
    int watched = 0;
    for (const Step& step : steps) {
        while (watched < step.watched) {
            HostCallbackHandler::adShown("none");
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
    HostCallbackHandler::convertPoint("250");
    ASSERT_EQ(profile->getGlod(), 250);
    gb::LogCapture::take();
    for (const char* bad : {"", "-40", "12abc", " 7", "+5", "99999999999", "2147483648", "1e3"}) {
        HostCallbackHandler::convertPoint(bad);
        EXPECT_EQ(profile->getGlod(), 250) << bad;
        auto lines = gb::LogCapture::take();
        ASSERT_EQ(lines.size(), 1u) << bad;
        EXPECT_NE(lines[0].find("ConvertPointCallback"), std::string::npos) << lines[0];
    }
    // An amount that would push gold past the largest count is refused too.
    HostCallbackHandler::convertPoint("2147483600");
    EXPECT_EQ(profile->getGlod(), 250);
}

TEST_F(HostCallbackTest, CarrierPageAdvertisementAndTheAllSoundSwitch) {
    HostCallbackHandler::setOperator("3");
    EXPECT_EQ(GlobalData::getCarrier(), 3);
    HostCallbackHandler::setOperator("x");
    EXPECT_EQ(GlobalData::getCarrier(), 3);

    HostCallbackHandler::pageAdViewLoaded("1");
    EXPECT_TRUE(GlobalData::isPageAdLoaded);
    HostCallbackHandler::pageAdViewLoaded("2");
    EXPECT_FALSE(GlobalData::isPageAdLoaded);

    HostCallbackHandler::closeAllSound(1);
    EXPECT_EQ(wmGameSound::getInst()->isBgSoundOff(), 1);
    EXPECT_EQ(wmGameSound::getInst()->isEffectSoundOff(), 1);
    HostCallbackHandler::closeAllSound(5);
    EXPECT_EQ(wmGameSound::getInst()->isBgSoundOff(), 0);
    EXPECT_EQ(wmGameSound::getInst()->isEffectSoundOff(), 0);
}
