// The player profile: first run, power and its clock, gold, props, animals and
// suits, guides, advertisement counters and the local text table.
#include "ConfigFixture.h"

#include <climits>

#include "engine/platform/HostCall.h"
#include "engine/platform/StateDump.h"

namespace {

// Two entries are well formed. The other two have the wrong shape on purpose, a bare string and an
// array holding a number, and must read as empty text.
const char* kLocalPack = R"({
  "STATISTICS_ID_BUY_SUIT": ["buy_suit"],
  "SDK_ID_GOLD_ITEM_1": ["gold_item_1", "second"],
  "NOT_AN_ARRAY": "plain",
  "NUMBERS": [1]
})";

}  // namespace

TEST_F(ConfigFixture, FirstRunWritesTheStartingProfile) {
    GlobalData& p = GlobalData::getSingleton();
    p.loadUserData();

    // This flag tells a later load that a profile is already stored. Tests below set it by hand so
    // that their own values are read instead of the starting ones.
    EXPECT_TRUE(store().getBool("isExisted", false));
    EXPECT_EQ(store().getInt("power", -1), 20);
    EXPECT_EQ(store().getInt("MAX_POWER", -1), 20);
    EXPECT_EQ(store().getInt("RECONVER_TIME_STR", -1), 15);
    for (const char* key : {"PROP_UNLOCK_LINE", "PROP_UNLOCK_SUPER", "PROP_UNLOCK_SIXBUBBLE"}) {
        // A missing key would return the default, so presence is checked separately, and the
        // default passed next is the opposite of the expected value.
        EXPECT_TRUE(store().hasKey(key)) << key;
        EXPECT_FALSE(store().getBool(key, true)) << key;
    }
    for (int animal = 0; animal < 3; ++animal) {
        for (int suit = 0; suit < 3; ++suit) {
            char key[32];
            std::snprintf(key, sizeof key, "ANIMALOWN_A%02d_S%02d", animal, suit);
            EXPECT_TRUE(store().hasKey(key)) << key;
            // Keys carry two-digit animal and suit numbers, as in ANIMALOWN_A00_S00, the single
            // combination owned at the start. The other eight are written too, as false.
            EXPECT_EQ(store().getBool(key, false), animal == 0 && suit == 0) << key;
        }
        std::string suitKey = "Animal" + std::to_string(animal) + "SelectedSuit";
        EXPECT_EQ(store().getInt(suitKey, -1), 0) << suitKey;
    }

    EXPECT_EQ(p.getPower(), 20);
    EXPECT_EQ(p.getMaxPower(), 20);
    EXPECT_EQ(p.getRecoveryTime(), 15);
    EXPECT_EQ(p.getGlod(), 0);
    for (const char* prop : {"PROP_LINE", "PROP_SUPER", "PROP_SIXBUBBLE", "PROP_SPECIAL"}) {
        EXPECT_EQ(p.getPropNumber(prop), 0) << prop;
    }
    EXPECT_EQ(p.getSelectedAnimal(), ANIMAL_PENGUIN);
    EXPECT_EQ(p.getSelectedSuit(), SUIT_PLAIN);
    EXPECT_FALSE(GlobalData::getAnimalOwn(ANIMAL_LION, SUIT_PLAIN));
    EXPECT_FALSE(GlobalData::getAnimalOwn(ANIMAL_CAT, SUIT_PLAIN));

    // The dump section is registered, read once and removed again, so that it does not stay behind
    // for later tests in the same process.
    GlobalData::registerDumpSection();
    Json::Value dump = gb::StateDump::collectSections()["profile"];
    gb::StateDump::removeSection("profile");
    EXPECT_EQ(dump["power"].asInt(), 20);
    EXPECT_EQ(dump["maxPower"].asInt(), 20);
    EXPECT_EQ(dump["gold"].asInt(), 0);
    EXPECT_EQ(dump["recoveryTime"].asInt(), 15);
    // Power starts full, so its recovery clock has not been started and the timestamp is still 0.
    EXPECT_EQ(dump["powerTimeStamp"].asInt(), 0);
    EXPECT_EQ(dump["selectedAnimal"].asInt(), 0);
    EXPECT_EQ(dump["props"]["line"].asInt(), 0);
    EXPECT_FALSE(dump["propsUnlocked"]["super"].asBool());
    EXPECT_TRUE(dump["animalsOwned"][0][0].asBool());
    EXPECT_FALSE(dump["animalsOwned"][1][0].asBool());
    EXPECT_EQ(dump["guidesShown"].size(), 0u);
    EXPECT_EQ(dump["carrier"].asInt(), 4);
}

TEST_F(ConfigFixture, ALaterLaunchKeepsTheStoredProfile) {
    GlobalData::getSingleton().loadUserData();
    GlobalData::getSingleton().addGold(250);
    // Going from 20 to 17 leaves the full mark, which stamps the clock with the current virtual
    // time. That is why the timestamp checked after the restart is exactly kNow.
    GlobalData::getSingleton().addPower(-3);
    restart();
    EXPECT_EQ(GlobalData::getSingleton().getGlod(), 250);
    EXPECT_EQ(GlobalData::getSingleton().getPower(), 17);
    EXPECT_EQ(GlobalData::getSingleton().getLastTimeStamp(), kNow);
}

TEST_F(ConfigFixture, SelectedAnimalLoadsOnlyWhenOwned) {
    struct Case {
        int stored;
        bool lionOwned;
        bool catOwned;
        ANIMAL_KINDS expected;
    };
    // The stored number is animal * 10 + suit: 12 is the lion in suit 2, 21 the cat in suit 1.
    // Ownership goes by the animal's plain suit key, S00, so the lion loads although its suit 2
    // was not marked as owned. An animal not owned, an animal number that does not exist (35) and
    // a negative value all fall back to the penguin.
    for (Case k : {Case{12, true, false, ANIMAL_LION}, Case{12, false, false, ANIMAL_PENGUIN},
                   Case{21, false, true, ANIMAL_CAT}, Case{35, true, true, ANIMAL_PENGUIN},
                   Case{-12, true, true, ANIMAL_PENGUIN}}) {
        SCOPED_TRACE(k.stored);
        store().setInt("selectedAnimalAndSuit", k.stored);
        store().setBool("ANIMALOWN_A01_S00", k.lionOwned);
        store().setBool("ANIMALOWN_A02_S00", k.catOwned);
        store().setBool("isExisted", true);
        // The store has to be filled before the profile is rebuilt, since the load is what copies
        // these values into it.
        GlobalData::resetSingletonForTesting();
        GlobalData::getSingleton().loadUserData();
        EXPECT_EQ(GlobalData::getSingleton().getSelectedAnimal(), k.expected);
    }
}

TEST_F(ConfigFixture, PowerStaysWithinZeroAndMaxAndTheClockStartsWhenItLeavesFull) {
    struct Case {
        int start;
        int delta;
        int expected;
        bool clockRestarted;
    };
    // The clock restarts just when power drops from the full 20. At 10 - 3 it is already running
    // and keeps its stamp, otherwise spending again would delay recovery. Sums are clamped to 0
    // and 20, and the INT_MAX and INT_MIN rows would overflow a plain int addition on the way
    // there.
    for (Case k : {Case{20, -3, 17, true}, Case{10, -3, 7, false}, Case{18, 5, 20, false},
                   Case{2, -5, 0, false}, Case{20, 3, 20, false}, Case{5, INT_MAX, 20, false},
                   Case{5, INT_MIN, 0, false}}) {
        SCOPED_TRACE(testing::Message() << k.start << " + " << k.delta);
        store().setInt("power", k.start);
        // An old stamp that differs from kNow makes a restarted clock distinguishable from an
        // untouched one.
        store().setInt("lastTimeStamp", 1234);
        store().setBool("isExisted", true);
        GlobalData::resetSingletonForTesting();
        GlobalData& p = GlobalData::getSingleton();
        p.loadUserData();
        p.addPower(k.delta);
        EXPECT_EQ(p.getPower(), k.expected);
        EXPECT_EQ(store().getInt("power", -1), k.expected);
        EXPECT_EQ(p.getLastTimeStamp(), k.clockRestarted ? kNow : 1234);
    }
}

TEST_F(ConfigFixture, PowerClockCountsWholePeriodsAndTheCountdown) {
    struct Case {
        const char* name;
        int recovery;
        int64_t elapsed;  // seconds since the stored timestamp; negative: clock set back
        int periods;
        int minutesLeft;
        int secondsLeft;
        bool restarted;
    };
    // In the worked example 31:20 have passed with a period of 15 minutes: two whole periods take
    // 30:00, 1:20 of the third has run, 13:40 remain, and the countdown shows one second less,
    // 13:39. With 25 minutes, 70:05 gives two periods and 20:05 of the third, so 4:54. This row
    // fails if the elapsed time is cut at the hour.
    for (Case k : {
             Case{"worked example", 15, 31 * 60 + 20, 2, 13, 39, true},
             Case{"within the first period", 15, 10 * 60, 0, 4, 59, false},
             Case{"period not dividing an hour", 25, 70 * 60 + 5, 2, 4, 54, true},
             Case{"exactly one period", 15, 15 * 60, 1, 14, 59, true},
             Case{"clock set back", 15, -300, 0, 14, 59, true},
         }) {
        SCOPED_TRACE(k.name);
        // Timestamps are stored as int. kNow, even with the 300 seconds added by the set-back row,
        // stays below INT_MAX.
        store().setInt("lastTimeStamp", static_cast<int>(kNow - k.elapsed));
        store().setBool("isExisted", true);
        GlobalData::resetSingletonForTesting();
        GlobalData& p = GlobalData::getSingleton();
        p.loadUserData();

        int minutesLeft = -1, secondsLeft = -1;
        EXPECT_EQ(p.getPowerTimeNumber(k.recovery, minutesLeft, secondsLeft), k.periods);
        EXPECT_EQ(minutesLeft, k.minutesLeft);
        EXPECT_EQ(secondsLeft, k.secondsLeft);
        // The stamp moves to now once at least one period was counted, or when it lies in the
        // future. Within the first period it must stay, or repeated calls would keep pushing the
        // recovery away.
        int expectedStamp = static_cast<int>(k.restarted ? kNow : kNow - k.elapsed);
        EXPECT_EQ(p.getLastTimeStamp(), expectedStamp);
        EXPECT_EQ(store().getInt("lastTimeStamp", 0), expectedStamp);
    }
}

TEST_F(ConfigFixture, PowerClockWithoutATimestampStartsIt) {
    GlobalData& p = GlobalData::getSingleton();
    p.loadUserData();
    // The odd starting values show that the call leaves both outputs untouched when there is no
    // timestamp to count from, so a caller has to initialise them.
    int minutesLeft = 77, secondsLeft = 88;
    EXPECT_EQ(p.getPowerTimeNumber(15, minutesLeft, secondsLeft), 0);
    EXPECT_EQ(minutesLeft, 77);
    EXPECT_EQ(secondsLeft, 88);
    EXPECT_EQ(p.getLastTimeStamp(), kNow);

    // A recovery time of 0 (a damaged store) must not divide by zero.
    EXPECT_EQ(p.getPowerTimeNumber(0, minutesLeft, secondsLeft), 0);
}

TEST_F(ConfigFixture, GoldRefusesOverspendingAndNeverOverflows) {
    GlobalData& p = GlobalData::getSingleton();
    p.loadUserData();
    ASSERT_TRUE(p.addGold(400));
    // Spending more than the balance returns false and changes nothing, while spending exactly all
    // of it is allowed. INT_MIN is tried as well because it has no positive counterpart in an int.
    EXPECT_FALSE(p.addGold(-500));
    EXPECT_EQ(p.getGlod(), 400);
    EXPECT_FALSE(p.addGold(INT_MIN));
    EXPECT_EQ(p.getGlod(), 400);
    EXPECT_TRUE(p.addGold(-400));
    EXPECT_EQ(p.getGlod(), 0);

    EXPECT_TRUE(p.addGold(INT_MAX - 10));
    // The balance is 10 short of INT_MAX, so adding 100 stops at the limit. That still counts as
    // success, unlike overspending.
    EXPECT_TRUE(p.addGold(100));
    EXPECT_EQ(p.getGlod(), INT_MAX);
    EXPECT_EQ(store().getInt("glod", 0), INT_MAX);
}

TEST_F(ConfigFixture, PropsAreCountedAndUnlockedByName) {
    GlobalData& p = GlobalData::getSingleton();
    p.loadUserData();
    EXPECT_TRUE(p.addPropNumber("PROP_SUPER", 2));
    // With 2 in stock, taking 3 is refused and the stock stays at 2, which the next call can then
    // use up exactly.
    EXPECT_FALSE(p.addPropNumber("PROP_SUPER", -3));
    EXPECT_TRUE(p.addPropNumber("PROP_SUPER", -2));
    EXPECT_EQ(p.getPropNumber("PROP_SUPER"), 0);
    EXPECT_TRUE(p.addPropNumber("PROP_SPECIAL", 1));
    EXPECT_EQ(store().getInt("PROP_SPECIAL", 0), 1);

    // Counts saturate instead of wrapping to a negative number.
    EXPECT_TRUE(p.addPropNumber("PROP_LINE", INT_MAX));
    EXPECT_TRUE(p.addPropNumber("PROP_LINE", 5));
    EXPECT_EQ(p.getPropNumber("PROP_LINE"), INT_MAX);
    EXPECT_EQ(store().getInt("PROP_LINE", 0), INT_MAX);

    // An unknown name has no count but its key is still written.
    EXPECT_TRUE(p.addPropNumber("PROP_OTHER", 4));
    EXPECT_EQ(p.getPropNumber("PROP_OTHER"), 0);
    EXPECT_EQ(store().getInt("PROP_OTHER", 0), 4);

    p.setUnlockProp("PROP_UNLOCK_LINE");
    EXPECT_TRUE(p.getUnlockProp("PROP_UNLOCK_LINE"));
    EXPECT_FALSE(p.getUnlockProp("PROP_UNLOCK_SUPER"));
    // Counts and unlocks use separate names, so the name of a count is not accepted as an unlock
    // and reads as locked.
    EXPECT_FALSE(p.getUnlockProp("PROP_LINE"));
    restart();
    EXPECT_TRUE(GlobalData::getSingleton().getUnlockProp("PROP_UNLOCK_LINE"));
    EXPECT_EQ(GlobalData::getSingleton().getPropNumber("PROP_SPECIAL"), 1);
}

TEST_F(ConfigFixture, SuitsGiveTheirBonusesAndMovementNames) {
    // The text table has to exist before the first purchase, because the event's first argument is
    // looked up there under STATISTICS_ID_BUY_SUIT.
    writeAsset("LocalPackConfig", kLocalPack);
    GlobalData& p = GlobalData::getSingleton();
    p.loadUserData();
    // Taking the recorded calls also empties the record, so anything sent while loading does not
    // count towards the purchase below.
    gb::HostCall::takeRecorded();

    // Buying a suit sends its statistics event; owning the animal sends none.
    GlobalData::setAnimalOwn(ANIMAL_LION, true, SUIT_PLAIN);
    GlobalData::setAnimalOwn(ANIMAL_LION, true, SUIT_SECOND);
    auto calls = gb::HostCall::takeRecorded();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, "com/dovrak/glimmerbounce/Glimmerbounce");
    EXPECT_EQ(calls[0].method, "ExtrasEvents");
    // In JNI notation this is a method taking two strings and returning void, which matches the
    // two arguments checked next.
    EXPECT_EQ(calls[0].signature, "(Ljava/lang/String;Ljava/lang/String;)V");
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"buy_suit", "2"}));

    p.setSelectedAnimal(ANIMAL_CAT, SUIT_PLAIN);  // not owned: ignored
    EXPECT_EQ(p.getSelectedAnimal(), ANIMAL_PENGUIN);
    p.setSelectedAnimal(ANIMAL_LION, SUIT_SECOND);
    // The selected animal and the suit each animal wears are stored under different keys, so both
    // are set here. The first goes in as 1 * 10 + 2 = 12, the second under Animal1SelectedSuit.
    p.setSelectedSuitForAnimal(ANIMAL_LION, SUIT_SECOND);
    EXPECT_EQ(store().getInt("selectedAnimalAndSuit", 0), 12);
    EXPECT_EQ(p.getSelectedSuit(), SUIT_SECOND);
    EXPECT_EQ(p.getSuitGoldAddInt(), 15);
    // The same bonus comes in two forms, whole percent and factor: 15 becomes 1 + 15 / 100 = 1.15.
    // Without a bonus the factor is 1, not 0, so it can be multiplied in directly.
    EXPECT_FLOAT_EQ(p.getSuitGoldAdd(), 1.15f);
    EXPECT_EQ(p.getsuitScoreAddInt(), 15);
    EXPECT_EQ(p.getSelectedAnimalAramatureName(), "lion_suit");
    // The suffix follows the suit worn, and not every action has a variant: idle changes for the
    // lion in suit 2, walk keeps its name, and the penguin in its plain look keeps idle.
    EXPECT_EQ(p.getSuitActionName(ANIMAL_LION, "idle"), "idle_suit2");
    EXPECT_EQ(p.getSuitActionName(ANIMAL_LION, "walk"), "walk");
    EXPECT_EQ(p.getSuitActionName(ANIMAL_PENGUIN, "idle"), "idle");
    EXPECT_FLOAT_EQ(p.getSuitGoldAdd(ANIMAL_PENGUIN), 1.0f);

    // A suit for an animal not owned is stored as the plain look.
    p.setSelectedSuitForAnimal(ANIMAL_CAT, SUIT_SECOND);
    EXPECT_EQ(store().getInt("Animal2SelectedSuit", -1), 0);

    // A worn suit outside the tables (damaged store) gives no bonus.
    store().setInt("Animal1SelectedSuit", 9);
    EXPECT_EQ(p.getSuitGoldAddInt(), 0);

    EXPECT_EQ(GlobalData::getAnimalAramatureName(ANIMAL_NONE), "");
    // An animal number outside the enumeration gets the penguin's name, whereas ANIMAL_NONE gives
    // an empty one.
    EXPECT_EQ(GlobalData::getAnimalAramatureName(static_cast<ANIMAL_KINDS>(7)), "penguin_suit");
}

TEST_F(ConfigFixture, GuidesAbove99AreForgottenAtRestart) {
    GlobalData::getSingleton().loadUserData();
    GlobalData::getSingleton().setGuideShown(74);
    // Guide 1000 is remembered for the running session and lost with the rebuilt profile, while 74
    // comes back from the store.
    GlobalData::getSingleton().setGuideShown(1000);
    EXPECT_TRUE(GlobalData::getSingleton().isGuideShown(1000));
    EXPECT_FALSE(GlobalData::getSingleton().isGuideShown(1001));
    restart();
    EXPECT_TRUE(GlobalData::getSingleton().isGuideShown(74));
    EXPECT_FALSE(GlobalData::getSingleton().isGuideShown(1000));
}

TEST_F(ConfigFixture, AdvertisementCountAndSpacing) {
    GlobalData& p = GlobalData::getSingleton();
    p.loadUserData();
    p.addADShowTimes(5);
    // The count is held between 0 and 3: adding 5 stops at 3, and taking 7 away stops at 0.
    EXPECT_EQ(p.geADLastShowTimes(), 3);
    p.addADShowTimes(-7);
    EXPECT_EQ(p.geADLastShowTimes(), 0);

    EXPECT_EQ(p.getAdTimeNumber(1), 0);  // no timestamp yet: starts it
    EXPECT_EQ(p.getAdLastTimeStamp(), kNow);
    gb::Clock::useVirtual(kNow + 30 * 60);
    // The spacing is given in hours, so half an hour counts as none and leaves the stamp alone.
    // Had it moved here, the next check would see 1:40 and count 1 instead of 2.
    EXPECT_EQ(p.getAdTimeNumber(1), 0);
    gb::Clock::useVirtual(kNow + 2 * 3600 + 600);
    EXPECT_EQ(p.getAdTimeNumber(1), 2);
    EXPECT_EQ(p.getAdLastTimeStamp(), kNow + 2 * 3600 + 600);
    // A spacing of 0 gives 0 instead of dividing by it.
    EXPECT_EQ(p.getAdTimeNumber(0), 0);
}

TEST_F(ConfigFixture, StarsAreSummedOverAllLevels) {
    store().setInt("star0", 3);
    store().setInt("star59", 2);
    // Levels run from 0 to 59, so this key is left out of the sum 3 + 2 = 5. Levels without a key
    // add nothing.
    store().setInt("star60", 3);  // no such level
    EXPECT_EQ(GlobalData::getCurrentAllStars(), 5);
}

TEST_F(ConfigFixture, LocalStringsReadArraysOfTexts) {
    writeAsset("LocalPackConfig", kLocalPack);
    GlobalData& p = GlobalData::getSingleton();
    // A successful load returns the length of the file's text. A failed one returns -1, as the
    // next test shows.
    EXPECT_EQ(p.loadLocalString(), static_cast<int>(std::string(kLocalPack).size()));
    EXPECT_EQ(p.getLocalString("SDK_ID_GOLD_ITEM_1", 0), "gold_item_1");
    EXPECT_EQ(p.getLocalString("SDK_ID_GOLD_ITEM_1", 1), "second");
    // A missing key, a value that is not an array and an element that is not a string all give
    // empty text. So does an index past either end of the array, checked below.
    for (const char* key : {"SDK_ID_POWER_RECOVERY", "NOT_AN_ARRAY", "NUMBERS"}) {
        EXPECT_EQ(p.getLocalString(key, 0), "") << key;
    }
    EXPECT_EQ(p.getLocalString("SDK_ID_GOLD_ITEM_1", 2), "");
    EXPECT_EQ(p.getLocalString("SDK_ID_GOLD_ITEM_1", -1), "");
}

TEST_F(ConfigFixture, MissingOrBrokenLocalPackLogsAndEventsGoOutWithoutAnId) {
    struct Case {
        const char* name;
        const char* content;
        const char* line;
    };
    // The string is kept in a variable because its case holds just a pointer to the characters.
    // Its 2000 nested arrays exceed the JSON reader's depth limit, which must end as a logged
    // error like other broken input.
    const std::string deep = std::string(2000, '[') + std::string(2000, ']');
    for (Case k : {Case{"missing", nullptr, "config file read error: 0,[LocalPackConfig]"},
                   Case{"broken", "{\"A\": [\"x\"", "config file analyse error:LocalPackConfig"},
                   Case{"not an object", "[\"x\"]", "config file analyse error:LocalPackConfig"},
                   Case{"nested 2000 deep", deep.c_str(),
                        "config file analyse error:LocalPackConfig: Exceeded stackLimit"}}) {
        SCOPED_TRACE(k.name);
        TempDir root;
        // Null content writes no file at all, which makes the missing case.
        if (k.content) root.write("res/LocalPackConfig", k.content);
        useAssetRoot(root.path());
        GlobalData::resetSingletonForTesting();
        // Lines logged before this point are dropped, so a match below must come from this load.
        gb::LogCapture::take();
        GlobalData& p = GlobalData::getSingleton();
        EXPECT_EQ(p.loadLocalString(), -1);
        EXPECT_TRUE(logged(gb::LogCapture::take(), k.line));
        EXPECT_EQ(p.getLocalString("STATISTICS_ID_BUY_SUIT", 0), "");

        gb::HostCall::takeRecorded();
        GlobalData::setAnimalOwn(ANIMAL_CAT, true, SUIT_FIRST);
        auto calls = gb::HostCall::takeRecorded();
        ASSERT_EQ(calls.size(), 1u);
        // The purchase is still reported after a failed load. The identifier is then empty and the
        // second argument is sent as usual.
        EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"", "3"}));
    }
}
