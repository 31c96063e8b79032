// The shop: page turns between the animals, buying and wearing suits, and the
// start of a level from the pre-level page.
#include "ShopFixture.h"

#include "guide/GuideLayer.h"
#include "engine/platform/StateDump.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/UIPageView.h"
#include "engine/ui/UITextWidget.h"
#include "engine/storage/SettingsStore.h"
#include "engine/labels/LabelTTF.h"
#include "screens/popups/PayNotice.h"

namespace {
// Adds the steps shared by tests that leaf through the shop's pages, with the start guide already
// marked as shown.
struct ShopPages : ShopTest {
    void SetUp() override {
        ShopTest::SetUp();
        // The first level's start guide would hold the back key.
        profile().setGuideShown(57);
    }
    // Fetched from the current shop at each use, because several tests close the shop and open
    // another. It needs an open shop.
    const ShopWidgets& w() { return shop->widgets(); }
    void turn(gb::Widget* arrow) {
        tap(arrow);
        seconds(0.5f);  // the page glides
    }
    // A missing label gives "?", which fails the comparison instead of crashing the test.
    std::string text(gb::UITextWidget* label) { return label ? label->getStringValue() : "?"; }
};
}  // namespace

// Walks from the penguin to the cat and back. Arriving at an owned animal's page selects that
// animal.
TEST_F(ShopPages, ArrowsTurnBetweenTheAnimalsAndSelectOwnedOnes) {
    own(ANIMAL_LION);
    open(SHOP_VIEW_SUIT);
    struct Step {
        bool right;
        int animal;
        ANIMAL_KINDS selected;
        bool leftShown, rightShown;
        const char* suit2Price;
    };
    // The cat is not owned: her page leaves the lion selected.
    const Step steps[] = {
        {true, 1, ANIMAL_LION, true, true, "4000"},
        {true, 2, ANIMAL_LION, true, false, "6000"},
        {false, 1, ANIMAL_LION, true, true, "4000"},
        {false, 0, ANIMAL_PENGUIN, false, true, "1600"},
    };
    // The penguin's page is the first, so there is nothing to its left.
    EXPECT_FALSE(w().left->isVisible());
    for (const Step& s : steps) {
        turn(s.right ? w().right : w().left);
        SCOPED_TRACE(s.animal);
        EXPECT_EQ(shop->getAnimal(), s.animal);
        EXPECT_EQ(w().animals->getCurPageIndex(), s.animal);
        EXPECT_EQ(profile().getSelectedAnimal(), s.selected);
        EXPECT_EQ(w().left->isVisible(), s.leftShown);
        EXPECT_EQ(w().right->isVisible(), s.rightShown);
        // The cost array counts from zero, so index 1 is the second suit.
        EXPECT_EQ(text(w().cost[1]), s.suit2Price);
        // The state dump must report the same page, since scripts that drive the game read it from
        // there.
        EXPECT_EQ(gb::StateDump::collectSections()["shop"]["page"].asInt(), s.animal);
    }
}

// Taps one suit button for each combination of ownership and gold, and checks the profile, the
// event sent and the notice shown.
TEST_F(ShopPages, BuyingASuitNeedsTheGoldAndAnOwnedAnimal) {
    struct Case {
        ANIMAL_KINDS animal;
        bool animalOwned;
        int gold;
        int suit;
        bool bought;
        int goldAfter;
        const char* statistics;  // the purchase event, or "" for none
        const char* notice;      // what the refusal says, or "" for nothing
    };
    // The cat's second suit costs 6000: 1500 is refused with a notice, and exactly 6000 is enough
    // and leaves 0. Without the cat herself even 9000 buys nothing, and no notice appears.
    const Case cases[] = {
        {ANIMAL_CAT, true, 1500, 2, false, 1500, "", "Not enough gold!"},
        {ANIMAL_CAT, true, 6000, 2, true, 0, "suit_buy=3", ""},
        {ANIMAL_CAT, false, 9000, 2, false, 9000, "", ""},
        {ANIMAL_LION, true, 0, 1, true, 0, "suit_buy=2", ""},  // the first suit is given
        {ANIMAL_PENGUIN, true, 5000, 1, false, 5000, "", ""},  // earned in play, only tried on
    };
    for (const Case& c : cases) {
        // Animal times ten plus suit: 21 would be the cat's first suit. The three cat cases share
        // the number 22.
        SCOPED_TRACE(c.animal * 10 + c.suit);
        // The cases share one profile, so ownership is put back to the plain penguin alone, wiping
        // what an earlier case bought.
        for (int a = 0; a < 3; ++a)
            for (int s = 0; s < 3; ++s)
                GlobalData::setAnimalOwn(static_cast<ANIMAL_KINDS>(a), a == 0 && s == 0,
                                         static_cast<SUIT_KINDS>(s));
        for (int a = 0; a < 3; ++a)
            profile().setSelectedSuitForAnimal(static_cast<ANIMAL_KINDS>(a), SUIT_PLAIN);
        profile().setSelectedAnimal(ANIMAL_PENGUIN, SUIT_PLAIN);
        if (c.animalOwned) own(c.animal);
        // addGold takes a difference, so the current amount is subtracted: going from 9000 to 0
        // adds -9000.
        profile().addGold(c.gold - profile().getGlod());
        open(SHOP_VIEW_SUIT);
        // The shop opens on the penguin, page 0, and an animal's value is its page number, so the
        // cat takes two turns.
        for (int i = 0; i < c.animal; ++i) turn(w().right);
        ASSERT_EQ(shop->getAnimal(), c.animal);
        // Clears events sent while opening and turning, so that only the tap's own event is
        // compared.
        takeStatistics();

        tap(w().suitButton[c.suit - 1]);
        auto suit = static_cast<SUIT_KINDS>(c.suit);
        EXPECT_EQ(GlobalData::getAnimalOwn(c.animal, suit), c.bought);
        EXPECT_EQ(profile().getGlod(), c.goldAfter);
        EXPECT_EQ(profile().getSelectedSuitForAnimal(c.animal), c.bought ? suit : SUIT_PLAIN);
        EXPECT_EQ(w().suitUsed[c.suit - 1]->isVisible(), c.bought);
        // Stays empty when no event is due, so the comparison also proves that nothing was sent.
        std::vector<std::string> expected;
        if (*c.statistics) expected.push_back(c.statistics);
        EXPECT_EQ(takeStatistics(), expected);
        EXPECT_EQ(PayNotice::shownText(), c.notice);
        // Bought or not, the tapped suit is what the page shows.
        EXPECT_EQ(shop->getPreviewSuit(), c.suit);
        EXPECT_TRUE(w().attributeBg->isVisible());
        // The table is flat with three suits to an animal: the cat's second suit is entry 2 * 3 +
        // 2 = 8.
        EXPECT_EQ(text(w().goldAddLabel),
                  std::to_string(GlobalData::GoldAdd[c.animal * 3 + c.suit]) + "%");
        // The second suit's price shows only while the animal is owned and that suit is not.
        EXPECT_EQ(w().goldBg[1]->isVisible(),
                  c.animalOwned && !GlobalData::getAnimalOwn(c.animal, SUIT_SECOND));
        shop->playRemoveAnim();
        // Covers both the closing animation and the fading of the notice, which has to be gone
        // before the next case reads it.
        seconds(2.5f);
        ASSERT_FALSE(shopIsUp());
        EXPECT_EQ(PayNotice::shownText(), "") << "the notice fades by itself";
    }
}

// The first tap puts the suit on and the second takes it off again; the page and the profile have
// to agree after each.
TEST_F(ShopPages, TappingTheWornSuitTakesItOff) {
    own(ANIMAL_LION);
    own(ANIMAL_LION, SUIT_FIRST);
    // Selected before opening, because the shop opens on the selected animal.
    profile().setSelectedAnimal(ANIMAL_LION, SUIT_PLAIN);
    open(SHOP_VIEW_SUIT);
    ASSERT_EQ(shop->getAnimal(), ANIMAL_LION);
    // The hint and the attribute panel exclude each other: one shows while no suit is previewed,
    // the other while one is.
    EXPECT_TRUE(w().hint->isVisible());
    EXPECT_FALSE(w().attributeBg->isVisible());

    tap(w().suitButton[0]);
    EXPECT_EQ(profile().getSelectedSuitForAnimal(ANIMAL_LION), SUIT_FIRST);
    EXPECT_EQ(profile().getSelectedSuit(), SUIT_FIRST);
    EXPECT_TRUE(w().suitUsed[0]->isVisible());
    EXPECT_TRUE(w().scoreAddLabel->isVisible());
    EXPECT_EQ(text(w().scoreAddLabel), "10%");
    EXPECT_EQ(text(w().goldAddLabel), "5%");
    EXPECT_EQ(gb::StateDump::collectSections()["shop"]["suit"].asInt(), 1);

    // The same button now undoes the choice, so both the worn suit and the preview return to
    // plain.
    tap(w().suitButton[0]);
    EXPECT_EQ(profile().getSelectedSuitForAnimal(ANIMAL_LION), SUIT_PLAIN);
    EXPECT_EQ(shop->getPreviewSuit(), 0);
    EXPECT_FALSE(w().suitUsed[0]->isVisible());
    EXPECT_FALSE(w().scoreAddLabel->isVisible());
    EXPECT_FALSE(w().goldAddLabel->isVisible());
    EXPECT_FALSE(w().attributeBg->isVisible());
    EXPECT_TRUE(w().hint->isVisible());
}

// Follows the power, the recharge clock and the level scene across the moment the flying icon
// lands.
TEST_F(ShopPages, StartChargesThreePowerOnlyWhenTheFlightLands) {
    struct Case {
        // With a maximum of 3 the player's 3 power is full and no clock runs yet; with 20 the
        // clock has been running since the power dropped.
        int maxPower;
        bool clockStarts;  // full power before the start: the clock starts at it
    };
    for (const Case& c : {Case{3, true}, Case{20, false}}) {
        SCOPED_TRACE(c.maxPower);
        profile().setMaxPower(20);
        profile().addPower(20);
        // The power is filled under a maximum of 20 before the case's own maximum is set. In the
        // second case the next line then adds 3 - 20 = -17.
        profile().setMaxPower(c.maxPower);
        profile().addPower(3 - profile().getPower());  // at 20 of 20 this starts the clock
        ASSERT_EQ(profile().getPower(), 3);
        int clockBefore = profile().getLastTimeStamp();
        // 6000 frames at 60 a second. The gap makes an old time stamp differ from one taken at the
        // landing.
        for (int i = 0; i < 6000; ++i) gb::Clock::advanceFrame();  // 100 s later
        // The counter runs on through the cases, so each compares with its value from before the
        // start.
        int levelScenes = control.levelScenes;

        open(SHOP_VIEW_PRELEVEL, 4);
        takeStatistics();
        Json::Value dump = gb::StateDump::collectSections()["shop"];
        EXPECT_EQ(dump["view"].asString(), "prelevel");
        // Taps the point the dump gives instead of the widget's centre, which also checks that the
        // dumped coordinates hit the button.
        tapAt(gb::Vec2(dump["start"][0].asFloat(), dump["start"][1].asFloat()));
        ASSERT_TRUE(shop->isBusy());
        ASSERT_NE(shop->getFlyingPower(), nullptr);
        // The flight lasts between 2.0 and 2.3 seconds: here nothing may have been charged, and
        // after the next wait all of it must have been.
        seconds(2.0f);
        EXPECT_EQ(profile().getPower(), 3) << "charged before the icon landed";
        EXPECT_EQ(control.levelScenes, levelScenes);

        // Compared for equality with the stamp taken at the landing. It counts whole seconds, so
        // if the waits change, the landing must still fall in the same second as this reading.
        int64_t landing = gb::Clock::nowSeconds();
        seconds(0.3f);
        EXPECT_EQ(profile().getPower(), 0);
        // Spending from full power starts the clock at the landing; a clock already running keeps
        // its earlier start.
        EXPECT_EQ(profile().getLastTimeStamp(), c.clockStarts ? landing : clockBefore);
        EXPECT_EQ(control.levelScenes, levelScenes + 1);
        // The shop was opened with level 4 and the event says 5: levels count from zero inside and
        // from one in the statistics.
        EXPECT_EQ(takeStatistics(), std::vector<std::string>{"level_start=5"});
        EXPECT_FALSE(shopIsUp()) << "the level scene replaced the map's, and the shop went with it";
        // The old scene was replaced together with the shop, so the fixture's pointer is moved to
        // the one now running.
        scene = director->getRunningScene();
    }
}

// Leaving during the flight must cancel the start as a whole: no charge, no level scene and no
// event.
TEST_F(ShopPages, BackDuringTheStartFlightClosesTheShopAndChargesNothing) {
    // 20 - 17 leaves 3, just enough for one start.
    profile().addPower(-17);
    open(SHOP_VIEW_PRELEVEL, 0);
    tap(w().start);
    // About halfway through the flight, so the start is pending when back is pressed.
    seconds(1.0f);
    ASSERT_TRUE(shop->isBusy());
    gb::InputEntry::backKey();
    // Long enough for the icon to have landed had the flight gone on, so a late charge would show
    // here.
    seconds(3.0f);
    EXPECT_FALSE(shopIsUp());
    EXPECT_EQ(shopClosedPosts, 1);
    EXPECT_EQ(profile().getPower(), 3);
    EXPECT_EQ(control.levelScenes, 0);
    EXPECT_TRUE(takeStatistics().empty());
    // The section itself has to disappear with the shop, not merely become empty.
    EXPECT_FALSE(gb::StateDump::collectSections().isMember("shop"));
}

// The page opens and the tap is accepted even with too little power; the refusal shows in what
// follows.
TEST_F(ShopPages, AStartWithoutThePowerForItClosesTheShopAndChargesNothing) {
    profile().addPower(-18);  // 2 of 20: the map would not have opened this page
    open(SHOP_VIEW_PRELEVEL, 0);
    takeStatistics();
    tap(w().start);
    // Must outlast the flight and the closing, yet end while the notice checked below is still up.
    seconds(3.0f);
    EXPECT_FALSE(shopIsUp());
    EXPECT_EQ(profile().getPower(), 2);
    EXPECT_EQ(control.levelScenes, 0);
    EXPECT_TRUE(takeStatistics().empty());
    EXPECT_EQ(PayNotice::shownText(), "Not enough energy!");
}

TEST_F(ShopPages, BackWaitsForGuidesAndTheOpeningBounce) {
    // Added directly and not through open(), which would wait until the bounce is over.
    shop = control.addShoopLayer(SHOP_VIEW_SUIT, 0, -1);
    frames(3);
    gb::InputEntry::backKey();  // still opening
    // Had the early key been kept and acted on later, the shop would be gone by now.
    frames(30);
    EXPECT_TRUE(shopIsUp());

    TutorialData record;
    record.GuideID = 3;
    GuideLayer* guide = control.addGuideLayer(record);
    // While a guide is up, the key must not reach the shop beneath it.
    gb::InputEntry::backKey();
    frames(30);
    EXPECT_TRUE(shopIsUp());

    guide->removeFromParent();
    gb::InputEntry::backKey();
    frames(30);
    EXPECT_FALSE(shopIsUp());
    // One notice in all, so the two refused keys did not begin a close of their own.
    EXPECT_EQ(shopClosedPosts, 1);
}

// A page of an animal not owned shows it locked and says how to free it;
// Start plays the level with the animal the player has.
TEST_F(ShopPages, AnUnownedAnimalsPageIsLockedAndStartPlaysWithTheOwnedOne) {
    // With 4 videos watched, the notes below ask for 6 more for the lion and 16 more for the cat,
    // which makes 10 and 20 in total.
    gb::SettingsStore::instance().setInt("SHOWN_AD_TIMES", 4);
    open(SHOP_VIEW_PRELEVEL, 0);
    // The note exists on an owned animal's page as well and is only hidden there.
    ASSERT_NE(shop->lockNote(), nullptr);
    EXPECT_FALSE(shop->lockNote()->isVisible()) << "the penguin is owned";
    struct Page {
        ANIMAL_KINDS animal;
        const char* note;
    };
    for (Page page : {Page{ANIMAL_LION, "Locked: watch 6 more videos to free the lion"},
                      Page{ANIMAL_CAT, "Locked: watch 16 more videos to free the cat"}}) {
        // One turn for each entry: the penguin's page leads to the lion's and that to the cat's,
        // so the list must keep page order.
        turn(w().right);
        ASSERT_EQ(shop->getAnimal(), page.animal);
        EXPECT_TRUE(shop->lockNote()->isVisible());
        EXPECT_EQ(shop->lockNote()->getString(), page.note);
        EXPECT_TRUE(shop->isPageLocked());
    }
    EXPECT_TRUE(w().start->isVisible());
    EXPECT_FALSE(w().goldBg[1]->isVisible());
    tap(w().start);
    seconds(3.0f);
    EXPECT_EQ(control.levelScenes, 1);
    // A start costs 3, so 20 becomes 17.
    EXPECT_EQ(profile().getPower(), 17);
    // Starting from the cat's locked page must not make her the player's animal.
    EXPECT_EQ(profile().getSelectedAnimal(), ANIMAL_PENGUIN);
}

TEST_F(ShopTest, PreLevelGuidesLeaveOnlyWhatTheyPointAtTouchable) {
    struct Case {
        int maxLevel;  // the guide's record is for the level after it
        int guide;
        bool suit1, start;
    };
    // The suit guide lets only the first suit be tried on, the start guide only start.
    for (const Case& c : {Case{0, 57, false, true}, Case{2, 51, true, false}}) {
        SCOPED_TRACE(c.guide);
        // Stored before the configuration is rebuilt, and both before the shop opens and looks for
        // its guide.
        gb::SettingsStore::instance().setInt("_maxLevel", c.maxLevel);
        control.useShippedConfig();
        // As after a level, which unloads the sheet that holds the guide arrow.
        gb::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("game_ui.plist");
        open(SHOP_VIEW_PRELEVEL, c.maxLevel);
        const ShopWidgets& w = shop->widgets();
        ASSERT_EQ(control.getGuidingId(), c.guide);
        EXPECT_TRUE(profile().isGuideShown(c.guide));
        gb::Sprite* arrow = control.getGuideLayer()->getArrow();
        ASSERT_NE(arrow, nullptr);
        EXPECT_NE(arrow->getTexture(), nullptr) << "the arrow is drawn";
        frames(1);
        EXPECT_EQ(w.suitButton[0]->isTouchEnabled(), c.suit1);
        EXPECT_EQ(w.start->isTouchEnabled(), c.start);
        // These four are off under either guide; the first suit and the start button depend on the
        // case and are checked above.
        for (gb::Widget* off :
             {w.close, static_cast<gb::Widget*>(w.animals), w.suitButton[1], w.right})
            EXPECT_FALSE(off->isTouchEnabled()) << off->getName();
        gb::InputEntry::backKey();
        frames(30);
        EXPECT_TRUE(shopIsUp());

        control.getGuideLayer()->removeFromParent();
        frames(1);
        // Once the guide is gone, everything it had blocked must be touchable again.
        for (gb::Widget* on :
             {w.close, static_cast<gb::Widget*>(w.animals), w.suitButton[1], w.right, w.start})
            EXPECT_TRUE(on->isTouchEnabled()) << on->getName();
        shop->playRemoveAnim();
        frames(30);
        // The same level and the same profile: the guide was recorded as shown, so no second one
        // may open.
        open(SHOP_VIEW_PRELEVEL, c.maxLevel);
        EXPECT_EQ(control.getGuidingId(), 0) << "shown once";
        // Closes the second shop too, so the next case does not open one on top of it.
        shop->playRemoveAnim();
        frames(30);
    }
}

// Opens the same level twice, first without the lion and then with him, to show that ownership
// decides which page comes up.
TEST_F(ShopTest, TheLevelThatUnlocksTheLionShowsHimFirst) {
    gb::SettingsStore::instance().setInt("_maxLevel", 5);
    control.useShippedConfig();
    open(SHOP_VIEW_PRELEVEL, 5);
    // Added to the half second in open(), this gives the page time to turn from the penguin to the
    // lion.
    seconds(0.5f);
    EXPECT_EQ(shop->getAnimal(), ANIMAL_LION);
    EXPECT_EQ(shop->widgets().animals->getCurPageIndex(), ANIMAL_LION);
    EXPECT_EQ(control.getGuidingId(), 47);
    EXPECT_EQ(profile().getSelectedAnimal(), ANIMAL_PENGUIN) << "the lion is not owned yet";
    control.getGuideLayer()->removeFromParent();
    shop->playRemoveAnim();
    frames(30);

    own(ANIMAL_LION);
    // The penguin is selected explicitly, so the page that opens follows the player's choice, not
    // the new lion.
    profile().setSelectedAnimal(ANIMAL_PENGUIN, SUIT_PLAIN);
    open(SHOP_VIEW_PRELEVEL, 5);
    EXPECT_EQ(shop->getAnimal(), ANIMAL_PENGUIN) << "an owned lion needs no introduction";
    EXPECT_EQ(control.getGuidingId(), 0);
}

// The suit guide waits for the first suit to be tried on; the suit bonus
// picture follows it, once.
TEST_F(ShopTest, TryingOnTheFirstSuitClosesTheSuitGuideAndTheBonusPictureFollows) {
    gb::SettingsStore::instance().setInt("_maxLevel", 2);
    control.useShippedConfig();
    open(SHOP_VIEW_PRELEVEL, 2);
    ASSERT_EQ(control.getGuidingId(), 51);
    seconds(1.0f);  // past the guide's intro
    // A tap on a blocked button: it must neither close the guide nor count as trying on a suit.
    tap(shop->widgets().suitButton[1]);
    seconds(1.0f);
    EXPECT_EQ(control.getGuidingId(), 51) << "only the first suit is touchable";
    tap(shop->widgets().suitButton[0]);
    seconds(0.2f);
    // Guide 52 replaces 51 shortly after the accepted tap, without further input.
    EXPECT_EQ(control.getGuidingId(), 52);
    EXPECT_TRUE(profile().isGuideShown(52));
    seconds(1.0f);
    // One key press closes one layer: the picture goes and the shop stays open.
    gb::InputEntry::backKey();
    seconds(0.2f);
    EXPECT_EQ(control.getGuideLayer(), nullptr);
    EXPECT_TRUE(shopIsUp()) << "the back key went to the guide";
}

// The tab of the suits page brings back the animal the player plays, in the
// suit it wears: from another animal's page or from a suit being tried on.
TEST_F(ShopPages, TheSuitsTabShowsThePlayersOwnAnimalAndSuit) {
    open(SHOP_VIEW_SUIT);
    ASSERT_NE(w().suitTab, nullptr);
    ASSERT_TRUE(w().suitTab->isVisible());
    // The preview moves to the second suit while the penguin goes on wearing the plain one, which
    // gives the tab something to undo.
    tap(w().suitButton[1]);  // no gold: tried on only
    ASSERT_EQ(shop->getPreviewSuit(), SUIT_SECOND);
    tap(w().suitTab);
    seconds(0.5f);
    EXPECT_EQ(shop->getPreviewSuit(), SUIT_PLAIN);
    // The tab is tapped on its own page, so the view must stay as it is while the preview is
    // reset.
    EXPECT_EQ(shop->getView(), SHOP_VIEW_SUIT);

    // Two turns lead past the lion to the cat. Neither is owned, so the penguin stays selected and
    // is the one the tab must bring back.
    turn(w().right);
    turn(w().right);
    ASSERT_EQ(shop->getAnimal(), ANIMAL_CAT);
    tap(w().suitTab);
    seconds(0.5f);
    EXPECT_EQ(shop->getAnimal(), ANIMAL_PENGUIN);
    // The page view has to glide back as well; checking the shop's own number alone would miss a
    // view left on the cat.
    EXPECT_EQ(w().animals->getCurPageIndex(), ANIMAL_PENGUIN);
    EXPECT_EQ(gb::StateDump::collectSections()["shop"]["page"].asInt(), ANIMAL_PENGUIN);
}
