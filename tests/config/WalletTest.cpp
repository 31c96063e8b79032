// The wallet: what each item costs, that a payment charges once and reports
// once, and why it refuses; and the profile's changes stored as one.
#include "ConfigFixture.h"

#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/HostCall.h"
#include "profile/PriceTable.h"
#include "profile/TextTable.h"
#include "profile/Wallet.h"
#include "services/HostServices.h"

namespace {

// Buys items through Wallet::pay and checks gold, power, delivery and the reported events
// together. WalletTest builds a wallet on the fixture's store, with the event names below and a
// plain int as its power account. takeEvents turns recorded host calls into strings, so the order
// of delivery and report can be compared; reading empties the record, so leftovers have to be
// taken before a purchase is judged. The last two tests use the wallet inside GlobalData and let
// the database refuse one key, to see that money and goods are kept or undone as one.
const char* kLocalPack = R"({
  "STATISTICS_ID_BUY_SUIT": ["buy_suit"],
  "STATISTICS_ID_BUY_PROP": ["buy_prop"],
  "STATISTICS_ID_LEVEL_START": ["level_start"],
  "STATISTICS_ID_RELIVE": ["relive"]
})";

using Events = std::vector<std::string>;

// The statistics events sent since the last call, as "id=value".
Events takeEvents() {
    Events events;
    // Only ExtrasEvents calls with exactly two arguments are kept, so other host calls do not
    // disturb the comparison. The arguments "buy_suit" and "2" become "buy_suit=2".
    for (const gb::HostCallRecord& call : gb::HostCall::takeRecorded())
        if (call.method == "ExtrasEvents" && call.arguments.size() == 2)
            events.push_back(call.arguments[0] + "=" + call.arguments[1]);
    return events;
}

// Makes the store's file refuse every write of `key`, so a flush holding it fails.
void refuseWritesOf(const std::string& data, const std::string& key) {
    // Opens its own connection to the store's file. Triggers are part of the database itself, so
    // they go on working after this connection closes and after a restart.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data + "/settings.sqlite").c_str(), &db), SQLITE_OK);
    // A key that is new to the table arrives as an INSERT and a known one may arrive as an UPDATE,
    // so both need a trigger. The trigger names contain only the verb, so a second call on the
    // same file would clash with the first.
    for (const char* when : {"INSERT", "UPDATE"}) {
        std::string sql = std::string("CREATE TRIGGER refuse_") + when + " BEFORE " + when +
                          " ON settings WHEN NEW.key = '" + key +
                          "' BEGIN SELECT RAISE(ABORT, 'refused'); END";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
    }
    sqlite3_close(db);
}

}  // namespace

// Keeps the wallet apart from the GlobalData singleton, so a test can set gold and power directly
// and read them back after a payment.
class WalletTest : public ConfigFixture {
  protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        // The pack has to be in place before readFile, which must report more than 0 for the setup
        // to go on.
        writeAsset(TextTable::kFileName, kLocalPack);
        ASSERT_GT(texts.readFile(), 0);
        // The two functions read and reduce the power field through this, so a charge of 3 is seen
        // as the field falling from 3 to 0. The amount arrives as a positive number.
        wallet =
            std::make_unique<Wallet>(store(), texts,
                                     Wallet::PowerAccount{[this] { return power; },
                                                          [this](int amount) { power -= amount; }});
        // Drops calls recorded during setup, which would otherwise show up in the first
        // takeEvents.
        gb::HostCall::takeRecorded();
    }

    // Writes the amount under the wallet's own key and then has the wallet load it, so the store
    // and the wallet start a case in agreement.
    void setGold(int gold) {
        store().setInt(Wallet::kGoldKey, gold);
        wallet->loadGold();
    }

    TextTable texts;
    int power = 0;
    std::unique_ptr<Wallet> wallet;
};

TEST_F(WalletTest, EachItemIsChargedOnceAtItsPriceAndReportedOnceAfterItIsHandedOver) {
    struct Case {
        const char* name;
        Item item;
        int gold, power;  // held before
        int goldAfter, powerAfter;
        Events events;  // "delivered" marks when what was bought arrived
    };
    // Levels are passed counting from 0 and reported counting from 1: levelStart(4) sends 5 and
    // continueMoves(17) sends 18. Gold left is gold held less the price, so the lion's second suit
    // leaves 4500 - 4000 = 500 and the six-colour bubble 1000 - 400 = 600.
    const Case cases[] = {
        {"the lion's second suit", Item::suit(1, 2), 4500, 5, 500, 5, {"delivered", "buy_suit=2"}},
        {"the cat's first suit is given",
         Item::suit(2, 1),
         0,
         0,
         0,
         0,
         {"delivered", "buy_suit=3"}},
        {"a level start", Item::levelStart(4), 100, 3, 100, 0, {"delivered", "level_start=5"}},
        {"the aim line", Item::prop(PROP_KIND_LINE, 0), 600, 0, 0, 0, {"delivered", "buy_prop=1"}},
        {"the six-colour bubble",
         Item::prop(PROP_KIND_SIX, 2),
         1000,
         0,
         600,
         0,
         {"delivered", "buy_prop=2"}},
        {"the special of a drain level",
         Item::prop(PROP_KIND_SPECIAL, 3),
         600,
         0,
         0,
         0,
         {"delivered", "buy_prop=4"}},
        {"8 more moves", Item::continueMoves(17), 800, 0, 0, 0, {"delivered", "relive=18"}},
        {"a revive is not reported", Item::revival(17), 250, 0, 50, 0, {"delivered"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setGold(c.gold);
        power = c.power;
        int deliveries = 0;
        PayResult result = wallet->pay(c.item, [&] {
            ++deliveries;
            // The delivery sends an event over the same channel as the wallet's report, so its
            // place in the list proves that the goods arrived first.
            HostServices::instance().extrasEvent("delivered", "");
        });
        EXPECT_TRUE(result.succeeded());
        EXPECT_EQ(deliveries, 1);
        EXPECT_EQ(wallet->gold(), c.goldAfter);
        EXPECT_EQ(store().getInt(Wallet::kGoldKey, -1), c.goldAfter);
        EXPECT_EQ(power, c.powerAfter);
        Events expected;
        // takeEvents writes the "=" even when the value is empty, so the short marker in the table
        // is expanded to match.
        for (const std::string& e : c.events)
            expected.push_back(e == "delivered" ? "delivered=" : e);
        EXPECT_EQ(takeEvents(), expected);
    }
}

TEST_F(WalletTest, ARefusedPaymentSaysWhyAndChangesNothing) {
    struct Case {
        const char* name;
        Item item;
        int gold, power;
        PayRefusal reason;
    };
    // The shortage rows for props, moves and power sit just under the price: 599 of 600, 799 of
    // 800, 2 of 3. The rows that are not for sale hold 9999 gold, so a lack of money cannot be the
    // reason given.
    const Case cases[] = {
        {"the cat's second suit with 1500 gold", Item::suit(2, 2), 1500, 0,
         PayRefusal::ShortOfGold},
        {"the penguin's first suit is earned in play", Item::suit(0, 1), 9999, 0,
         PayRefusal::NotForSale},
        {"no such animal", Item::suit(3, 2), 9999, 0, PayRefusal::NotForSale},
        {"a level start with 2 power", Item::levelStart(0), 9999, 2, PayRefusal::ShortOfPower},
        {"the aim line with 599 gold", Item::prop(PROP_KIND_LINE, 0), 599, 0,
         PayRefusal::ShortOfGold},
        {"no special prop on a level without a special type", Item::prop(PROP_KIND_SPECIAL, 0),
         9999, 0, PayRefusal::NotForSale},
        {"8 more moves with 799 gold", Item::continueMoves(0), 799, 0, PayRefusal::ShortOfGold},
        {"a revive with no gold", Item::revival(0), 0, 0, PayRefusal::ShortOfGold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setGold(c.gold);
        ASSERT_TRUE(store().flush());
        power = c.power;
        bool delivered = false;
        PayResult result = wallet->pay(c.item, [&] { delivered = true; });
        EXPECT_FALSE(result.succeeded());
        EXPECT_EQ(result.reason(), c.reason);
        EXPECT_FALSE(delivered);
        EXPECT_EQ(wallet->gold(), c.gold);
        EXPECT_EQ(power, c.power);
        EXPECT_TRUE(takeEvents().empty());
    }
}

TEST_F(WalletTest, TheShownPricesAreTheChargedOnes) {
    const int suitLabels[3][2] = {{400, 1600}, {800, 4000}, {800, 6000}};
    for (int animal = 0; animal < 3; ++animal) {
        EXPECT_EQ(PriceTable::suitGold(animal, 1), suitLabels[animal][0]);
        EXPECT_EQ(PriceTable::suitGold(animal, 2), suitLabels[animal][1]);
        // Only second suits are compared with the charged price. First suits have a label as well,
        // but the cat's is handed over for nothing and the penguin's is not for sale, as the tests
        // above show.
        EXPECT_EQ(PriceTable::priceOf(Item::suit(animal, 2)).amount, suitLabels[animal][1]);
        // CostSuit is flat with two entries per animal, so the second suit of animal 2 is at index
        // 2 * 2 + 1 = 5.
        EXPECT_EQ(GlobalData::CostSuit[animal * 2 + 1], suitLabels[animal][1]);
    }
    const int propLabels[4] = {600, 600, 400, 0};
    const int specialLabels[4] = {0, 800, 800, 600};
    for (int kind = 0; kind < kPropKinds; ++kind) {
        for (int type = 0; type < 4; ++type) {
            // Only the special prop's price follows the level's special type; the other kinds cost
            // the same for all four types. A special price of 0 does not mean free: pay refuses
            // that item as NotForSale.
            int label = kind == PROP_KIND_SPECIAL ? specialLabels[type] : propLabels[kind];
            EXPECT_EQ(PriceTable::propGold(kind, type), label) << kind << " " << type;
            EXPECT_EQ(PriceTable::priceOf(Item::prop(kind, type)).amount, label);
        }
    }
}

TEST_F(WalletTest, AProfileChangeStoredTogetherLandsWholeOrTheProfileReadsItsValuesBack) {
    GlobalData::getSingleton().loadUserData();
    ASSERT_TRUE(GlobalData::getSingleton().addGold(5000));
    // The failing round has to come second, because the triggers stay in the file and would spoil
    // a later successful one.
    for (bool writeFails : {false, true}) {
        SCOPED_TRACE(writeFails);
        if (writeFails) refuseWritesOf(data.path(), "PROP_LINE");
        // Fetched inside the loop, because the round before ended with a restart and an earlier
        // reference must not be used after it.
        GlobalData& profile = GlobalData::getSingleton();
        const int gold = profile.getGlod();
        const int power = profile.getPower();
        const int lines = profile.getPropNumber("PROP_LINE");
        // Gold, prop count and power change inside one group. The payment in it counts as
        // successful even in the failing round; only the result of storeTogether tells whether the
        // group was stored.
        const bool saved = profile.storeTogether([&] {
            EXPECT_TRUE(profile.wallet().pay(Item::prop(PROP_KIND_LINE, 0),
                                             [&] { profile.addPropNumber("PROP_LINE", 1); }));
            profile.addPower(-1);
        });
        EXPECT_EQ(saved, !writeFails);
        for (bool restarted : {false, true}) {
            SCOPED_TRACE(restarted);
            // The first pass looks at the running profile, which must have taken its old values
            // back, and the second at what a fresh load finds in the store.
            if (restarted) restart();
            GlobalData& now = GlobalData::getSingleton();
            // Only PROP_LINE is refused, yet gold and power must return too. The good round takes
            // 5000 gold to 4400, and the failing one leaves it at 4400.
            EXPECT_EQ(now.getGlod(), writeFails ? gold : gold - 600);
            EXPECT_EQ(now.getPropNumber("PROP_LINE"), writeFails ? lines : lines + 1);
            EXPECT_EQ(now.getPower(), writeFails ? power : power - 1);
        }
    }
}

// A payment is one change with what it buys: when the store cannot keep the
// suit, the gold stays too, the purchase is refused as not saved, and no
// purchase is reported.
TEST_F(WalletTest, APaymentIsStoredTogetherWithWhatItBuysOrNotAtAll) {
    GlobalData& profile = GlobalData::getSingleton();
    profile.loadUserData();
    ASSERT_TRUE(profile.addGold(2000));
    const std::string owned = "ANIMALOWN_A00_S02";
    // Only the suit's key is refused and the gold could be written by itself, so a payment stored
    // separately would show 2000 - 1600 = 400 below.
    refuseWritesOf(data.path(), owned);
    takeEvents();
    // No storeTogether is wrapped round this one: the payment forms its own group, so pay itself
    // learns of the failed write and can answer NotSaved.
    const PayResult result = profile.wallet().pay(Item::suit(ANIMAL_PENGUIN, SUIT_SECOND), [&] {
        GlobalData::storeAnimalOwn(ANIMAL_PENGUIN, true, SUIT_SECOND);
    });
    EXPECT_FALSE(result.succeeded());
    EXPECT_EQ(result.reason(), PayRefusal::NotSaved);
    EXPECT_TRUE(takeEvents().empty());
    for (bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        if (restarted) restart();
        EXPECT_EQ(GlobalData::getSingleton().getGlod(), 2000);
        EXPECT_FALSE(GlobalData::getAnimalOwn(ANIMAL_PENGUIN, SUIT_SECOND));
    }
}
