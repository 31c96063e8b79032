// The four prop buttons of a level: buying, using, and when they take taps.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "profile/GlobalData.h"
#include "LevelFixture.h"
#include "level/PropBar.h"
#include "engine/platform/HostCall.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/UIImageView.h"
#include "engine/ui/UITextWidget.h"
#include "engine/ui/Widget.h"
#include "screens/popups/PayNotice.h"
#include "common/Navigator.h"

namespace {

constexpr int kReleased = 2;

// The statistics events sent since the last call, as (event id, value).
std::vector<std::pair<std::string, std::string>> takeEvents() {
    std::vector<std::pair<std::string, std::string>> events;
    for (const gb::HostCallRecord& call : gb::HostCall::takeRecorded())
        if (call.method == "ExtrasEvents" && call.arguments.size() == 2)
            events.emplace_back(call.arguments[0], call.arguments[1]);
    return events;
}

using Events = std::vector<std::pair<std::string, std::string>>;

}  // namespace

class PropTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        moreAssetRoots = {GB_ASSET_DIR};
        // A fresh profile with the shipped text table, so events carry their ids.
        gb::FileUtils::instance().setRoots({GB_ASSET_DIR});
        GlobalData::resetSingletonForTesting();
        profile().loadUserData();
        gb::HostCall::takeRecorded();
        // The controller's way of telling a refused purchase.
        refusals.tellPayRefusal = [](PayRefusal why) { PayNotice::show(why); };
        Navigator::setActive(&refusals);
    }
    void TearDown() override {
        Navigator::setActive(nullptr);
        LevelTest::TearDown();
        GlobalData::resetSingletonForTesting();
    }

    static GlobalData& profile() { return GlobalData::getSingleton(); }
    Navigator refusals;
    // The store outlives a case of a table; the gold is set, not added.
    static void setGold(int gold) { profile().addGold(gold - profile().getGlod()); }
    static void unlockAll() {
        for (const char* key : {"PROP_UNLOCK_LINE", "PROP_UNLOCK_SUPER", "PROP_UNLOCK_SIXBUBBLE"})
            profile().setUnlockProp(key);
    }
    gb::Widget* widget(const char* name) { return layer->findWidget(name); }
    // A cat on the row's last bubble keeps the level in play.
    static std::vector<int> withCat(std::vector<int> row) {
        row.back() += 50;
        return row;
    }
};

// Without the prop a tap buys it on the spot when the gold suffices, and uses
// it at once; one gold short, nothing changes.
TEST_F(PropTest, TheAimLineIsBoughtAndUsedWithEnoughGoldOnly) {
    struct Case {
        int gold;
        int goldAfter;
        bool bounces;
        Events events;
    } cases[] = {
        {599, 599, false, {}},
        {600, 0, true, {{"prop_buy", "1"}, {"prop_use", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        unlockAll();
        setGold(c.gold);
        play({{withCat(fullRow(2))}});
        gb::Widget* button = widget("Button_line_use");
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->getChildByTag(1002), nullptr) << "its stars";
        frame();
        ASSERT_TRUE(button->isTouchEnabled());

        layer->setGuideLoaded();
        layer->useLineCallback(button, 0);  // a press alone does nothing
        EXPECT_TRUE(layer->isGuideLoaded());
        layer->useLineCallback(button, kReleased);
        EXPECT_FALSE(layer->isGuideLoaded()) << "any prop tap, bought or not";
        frame();
        EXPECT_EQ(profile().getGlod(), c.goldAfter);
        EXPECT_EQ(profile().getPropNumber("PROP_LINE"), 0);
        EXPECT_EQ(layer->aimLine().bounces(), c.bounces);
        EXPECT_EQ(button->isBright(), !c.bounces);
        EXPECT_EQ(button->isTouchEnabled(), !c.bounces) << "used for the rest of the level";
        EXPECT_EQ(button->getChildByTag(1002) == nullptr, c.bounces);
        EXPECT_EQ(takeEvents(), c.events);
        EXPECT_EQ(PayNotice::shownText(), c.bounces ? "" : "Not enough gold!");
        TearDown();
        SetUp();
    }
}

// A super bubble in the cannon keeps the six-colour button from taking taps;
// once fired, its own button is bright and takes taps again, while a used aim
// line stays dimmed.
TEST_F(PropTest, TheSuperBubbleHoldsTheCannonUntilItIsFired) {
    unlockAll();
    for (const char* key : {"PROP_LINE", "PROP_SUPER", "PROP_SIXBUBBLE"})
        profile().addPropNumber(key, 1);
    play({{withCat(fullRow(2)), fullRow(3)}});
    gb::Widget* line = widget("Button_line_use");
    gb::Widget* super = widget("Button_super_bubble_use");
    gb::Widget* six = widget("Button_sixColor_use");
    ASSERT_TRUE(line && super && six);
    layer->useLineCallback(line, kReleased);
    layer->useSuperBubbleCallback(super, kReleased);
    frame();
    ASSERT_EQ(layer->cannon().gun()->state, BUBBLE_SUPER);
    EXPECT_EQ(profile().getPropNumber("PROP_SUPER"), 0);
    EXPECT_FALSE(six->isTouchEnabled());
    EXPECT_FALSE(super->isTouchEnabled());
    EXPECT_FALSE(super->isBright());
    EXPECT_NE(super->getChildByTag(2016), nullptr) << "marked in use";

    layer->aimLine().setShootTarget({240.f, 700.f});
    ASSERT_TRUE(layer->shoot());
    frame();
    EXPECT_TRUE(super->isBright());
    EXPECT_TRUE(super->isTouchEnabled());
    EXPECT_EQ(super->getChildByTag(2016), nullptr);
    EXPECT_TRUE(six->isTouchEnabled());
    EXPECT_FALSE(line->isBright());
    EXPECT_FALSE(line->isTouchEnabled());
}

// The special prop exists only on a level that names a special type: there it
// shows the type's icon and price; elsewhere the button is locked, without a
// panel, and a tap sells nothing.
TEST_F(PropTest, TheSpecialButtonFollowsTheLevelsSpecialType) {
    struct Case {
        int type;
        bool offered;
        const char* price;
    } cases[] = {{0, false, ""}, {2, true, "800"}, {3, true, "600"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        setGold(1000);
        Level level;
        level.rows = {withCat(fullRow(2))};
        level.specialType = c.type;
        play(level);
        frame();
        gb::Widget* button = widget("Button_special_use");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isTouchEnabled(), c.offered);
        EXPECT_EQ(widget("Image_specialCost_bg")->isVisible(), c.offered);
        EXPECT_FALSE(widget("Image_specialHave_bg")->isVisible());
        const auto* icon = dynamic_cast<gb::UIImageView*>(widget("Image_special"));
        if (c.offered) {
            EXPECT_EQ(icon->getImage().name, c.type == 2 ? "jinzhikuluo.png" : "jinzhikushuye.png");
            EXPECT_EQ(dynamic_cast<gb::UITextWidget*>(widget("BitmapLabel_special_cost"))
                          ->getStringValue(),
                      c.price);
        }
        const auto& siblings = button->getParent()->getChildren();
        const bool locked = std::any_of(siblings.begin(), siblings.end(), [&](gb::Node* n) {
            return dynamic_cast<gb::Sprite*>(n) && n->getPosition() == button->getPosition();
        });
        EXPECT_EQ(locked, !c.offered);

        layer->useSpecialCallback(button, kReleased);
        EXPECT_EQ(profile().getGlod(), c.offered ? 1000 - std::stoi(c.price) : 1000);
        EXPECT_EQ(profile().getPropNumber("PROP_SPECIAL"), 0);
        EXPECT_EQ(layer->propBar().rules().isInUse(PROP_KIND_SPECIAL), c.offered)
            << "no free prop on a level without hazards";
        TearDown();
        SetUp();
    }
}

// On a level of death bubbles the special prop turns every one of them into a
// blank special and leaves the rest of the board alone.
TEST_F(PropTest, TheSpecialPropTurnsEveryDeathBubbleBlank) {
    profile().addPropNumber("PROP_SPECIAL", 1);
    Level level;
    level.rows = {withCat({2, 20, 3, 20, 2, 2, 3, 3, 20, 2, 2, 3}), {20, 2, 2, 21, 3, 3}};
    level.specialType = 2;
    play(level);
    std::map<int, int> before;
    for (auto [k, b] : layer->boardBubbles()) before[k] = b->state;
    layer->useSpecialCallback(widget("Button_special_use"), kReleased);
    frame();
    int blanked = 0;
    for (auto [k, b] : layer->boardBubbles()) {
        SCOPED_TRACE(k);
        if (before[k] == BUBBLE_DEATH) {
            ++blanked;
            EXPECT_EQ(b->state, BUBBLE_BLANK_SPECIAL);
            EXPECT_EQ(b->m_filterType, FILTER_SAME_COLOUR);
        } else {
            EXPECT_EQ(b->state, before[k]);
        }
    }
    EXPECT_EQ(blanked, 4);
    EXPECT_EQ(profile().getPropNumber("PROP_SPECIAL"), 0);
    EXPECT_FALSE(widget("Button_special_use")->isTouchEnabled());
    EXPECT_EQ(takeEvents(), (Events{{"prop_use", "1"}}));
}

// Every 1.6 s of play the icon of each prop the player may use wobbles; a
// locked prop's icon stays hidden, and a used aim line stops asking.
TEST_F(PropTest, TheUsableIconsPopEvery1point6Seconds) {
    profile().setUnlockProp("PROP_UNLOCK_LINE");
    profile().addPropNumber("PROP_LINE", 1);
    play({{withCat(fullRow(2))}});
    gb::Widget* line = widget("Image_miaozhunxiaotubiao");
    gb::Widget* six = widget("Image_caiseqiu");
    ASSERT_TRUE(line && six);
    auto popsWithin = [&](gb::Widget* icon, int frames) {
        icon->stopAllActions();
        for (int i = 0; i < frames; ++i) {
            frame();
            if (icon->getNumberOfRunningActions() > 0) return i + 1;
        }
        return 0;
    };
    EXPECT_GT(popsWithin(line, 100), 0);
    EXPECT_EQ(popsWithin(line, 90), 0) << "not before 1.6 s";
    EXPECT_GT(popsWithin(line, 10), 0);
    EXPECT_EQ(popsWithin(six, 200), 0);
    EXPECT_FALSE(six->isVisible());
    layer->useLineCallback(widget("Button_line_use"), kReleased);
    EXPECT_EQ(popsWithin(line, 200), 0);
}
