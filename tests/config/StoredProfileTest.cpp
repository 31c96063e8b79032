// Profile values a damaged store, another program or an older version left
// out of range are put right on load and written back; times past 2038 keep.
#include "ConfigFixture.h"

#include <filesystem>
#include <functional>

namespace {

// Plants integers in the store that the profile should not hold, reloads, and checks both what the
// game reads and what the store then contains. A row of the table gives the key, the bad number, a
// function that reads the result and the one value expected in both places. startWith rebuilds the
// store and the GlobalData singleton before planting, so rows cannot influence one another. The
// last test treats time stamps the same way, under a virtual clock set beyond the 32-bit range.
struct OutOfRange {
    const char* key;
    int64_t stored;
    // Takes both objects because some values are read from the profile and others, such as a
    // level's stars, from the config; a row ignores the one it does not need.
    std::function<int(GlobalData&, GameConfig&)> read;
    int expected;  // in the game, and written back under the key
};

class StoredProfile : public ConfigFixture {
  protected:
    // A first-run profile on a fresh store with one value changed, then a restart.
    void startWith(const char* key, int64_t value) {
        store().close();
        std::filesystem::remove_all(data.path());
        ASSERT_TRUE(store().open(data.path()));
        // The old singleton still holds the previous row's values, so it is dropped once the empty
        // store is open and before the profile loads from it.
        GlobalData::resetSingletonForTesting();
        GlobalData::getSingleton().loadUserData();
        store().setInt64(key, value);
        ASSERT_TRUE(store().flush());
        // Throws away what the setup logged, so the "profile: " line the test looks for can only
        // come from the restart or later.
        gb::LogCapture::take();
        restart();
    }
};

}  // namespace

TEST_F(StoredProfile, OutOfRangeProfileValuesAreClampedOnLoadAndWrittenBack) {
    auto power = [](GlobalData& p, GameConfig&) { return p.getPower(); };
    auto maxPower = [](GlobalData& p, GameConfig&) { return p.getMaxPower(); };
    auto recovery = [](GlobalData& p, GameConfig&) { return p.getRecoveryTime(); };
    // On a fresh profile only star0 has been changed, so the total over all levels equals that one
    // corrected value: 99 gives 3 and -2 gives 0.
    auto stars = [](GlobalData&, GameConfig&) { return GlobalData::getCurrentAllStars(); };
    const std::vector<OutOfRange> cases = {
        {"star0", 99, [](GlobalData&, GameConfig& c) { return c.getLevelData(0)->star; }, 3},
        {"star0", 99, stars, 3},
        {"star0", -2, stars, 0},
        {"score0", -7, [](GlobalData&, GameConfig& c) { return c.getLevelData(0)->score; }, 0},
        {"power", -5, power, 0},
        {"power", 50, power, 20},
        {"MAX_POWER", 0, maxPower, 20},
        {"MAX_POWER", -3, maxPower, 20},
        {"RECONVER_TIME_STR", 0, recovery, 15},
        {"RECONVER_TIME_STR", -1, recovery, 15},
        {"glod", -100, [](GlobalData& p, GameConfig&) { return p.getGlod(); }, 0},
        {"PROP_LINE", -2, [](GlobalData& p, GameConfig&) { return p.getPropNumber("PROP_LINE"); },
         0},
        {"ADShowTimes", 7, [](GlobalData& p, GameConfig&) { return p.geADLastShowTimes(); }, 3},
        {"ANIMALOWN_A00_S00", 0,
         [](GlobalData&, GameConfig&) {
             // The bool becomes 1 or 0 so it can be compared with the stored integer. A stored 0
             // must come back as 1, because the penguin's plain suit is owned whatever the store
             // said.
             return GlobalData::getAnimalOwn(ANIMAL_PENGUIN, SUIT_PLAIN) ? 1 : 0;
         },
         1},
        {"Animal0SelectedSuit", 2,
         [](GlobalData& p, GameConfig&) { return p.getSelectedSuitForAnimal(ANIMAL_PENGUIN); }, 0},
        {"Animal0SelectedSuit", 7,
         [](GlobalData& p, GameConfig&) { return p.getSelectedSuitForAnimal(ANIMAL_PENGUIN); }, 0},
        {"selectedAnimalAndSuit", 12,
         [](GlobalData& p, GameConfig&) { return p.getSelectedAnimal(); }, 0},
        {"_maxLevel", 99, [](GlobalData&, GameConfig& c) { return c.getMaxLevel(); }, 59},
        {"_maxLevel", -4, [](GlobalData&, GameConfig& c) { return c.getMaxLevel(); }, 0},
    };
    for (const OutOfRange& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " = " << c.stored);
        startWith(c.key, c.stored);
        // Built before the checks, since the star0, score0 and _maxLevel rows are read through it
        // and the store is inspected only after both loads.
        GameConfig& config = makeConfig();
        EXPECT_EQ(c.read(GlobalData::getSingleton(), config), c.expected);
        // The default of -1000 matches no expected value, so a key that is missing altogether
        // fails too.
        EXPECT_EQ(store().getInt64(c.key, -1000), c.expected) << "not written back";
        EXPECT_TRUE(logged(gb::LogCapture::take(), "profile: "));
    }
}

TEST_F(StoredProfile, APlayerWhosePenguinWasNotOwnedCanStartALevel) {
    startWith("ANIMALOWN_A00_S00", 0);
    GlobalData& p = GlobalData::getSingleton();
    EXPECT_EQ(p.getSelectedAnimal(), ANIMAL_PENGUIN);
    EXPECT_TRUE(p.wallet().pay(Item::levelStart(0)).succeeded());
    // A level start costs 3 power, and a fresh profile has 20: 20 - 3 = 17.
    EXPECT_EQ(p.getPower(), 17);
}

TEST_F(ConfigFixture, PowerTimesPast2038AreKeptWholeAndOldWrappedOnesStillRead) {
    const int64_t in2100 = 4102444800;  // 2100-01-01
    // Set before the profile loads, so loading and addPower see the same time. 4102444800 is well
    // above 2147483647, the largest signed 32-bit value.
    gb::Clock::useVirtual(in2100);
    GlobalData& p = GlobalData::getSingleton();
    p.loadUserData();
    p.addPower(-3);  // leaves full power: the clock starts now
    EXPECT_EQ(p.getLastTimeStamp(), in2100);
    EXPECT_EQ(store().getInt64("lastTimeStamp"), in2100);

    restart();
    GlobalData& again = GlobalData::getSingleton();
    int minutesLeft = 0, secondsLeft = 0;
    EXPECT_EQ(again.getPowerTimeNumber(again.getRecoveryTime(), minutesLeft, secondsLeft), 0)
        << "reopening refilled the power";
    EXPECT_EQ(again.getPower(), 17);
    // The first 15-minute recovery has only just begun, so 14 whole minutes are left.
    EXPECT_EQ(minutesLeft, 14);

    // The same time as a 32-bit int wrapped it (an older version's store).
    store().setInt64("lastTimeStamp", in2100 - (int64_t{1} << 32));
    // Both stamps are planted as 4102444800 - 4294967296 = -192522496. Loading must add 2^32 back
    // to each of them to reach the real time.
    store().setInt64("AD_TIME_STAMP", in2100 - (int64_t{1} << 32));
    restart();
    EXPECT_EQ(GlobalData::getSingleton().getLastTimeStamp(), in2100);
    EXPECT_EQ(GlobalData::getSingleton().getAdLastTimeStamp(), in2100);
}
