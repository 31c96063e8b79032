/*
 * Checks the popup that announces a new prop: what it puts in the profile, what it draws, and how
 * it closes and hands over to a guide. Each test builds a TutorialData record, passes it to the
 * controller's addNewPropOwnedLayer and steps the director frame by frame. The results are read
 * from the profile, the popup's widgets and the removal notices counted by the fixture. Cases run
 * in loops on one fixture, so a case that needs a fresh profile or a zero count has to set it up
 * itself.
 */
#include "PopupFixture.h"

#include <algorithm>

#include "common/PanelText.h"
#include "profile/GameConfig.h"
#include "screens/popups/NewPropOwnedLayer.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/UIImageView.h"

namespace {
struct NewPropTest : PopupFixture {
    // Counts removal notices since it was last zeroed. The loops below set it to 0 for each case
    // whose notices they check.
    int removedPosts = 0;
    void SetUp() override {
        PopupFixture::SetUp();
        // The fixture itself is the observer key, so TearDown can drop the callback without
        // keeping a handle.
        gb::NotificationCenter::getInstance()->addObserver(
            this, "DidPropOwnedLayerRemovedNotification", [this](gb::Ref*) { ++removedPosts; });
        runPlainScene();
    }
    void TearDown() override {
        // The callback captures this fixture while the notification centre is a singleton that
        // outlives it, so it has to go before the fixture does. Going first also means that popups
        // destroyed by the base TearDown are no longer counted.
        gb::NotificationCenter::getInstance()->removeAllObservers(this);
        PopupFixture::TearDown();
    }
    // Builds a record for guide 26 on level 3. Only the two fields under test vary; the caller may
    // still change others, as the text test does.
    static TutorialData record(int sui, int button) {
        TutorialData r;
        r.GuideID = 26;
        r.Level = 3;
        r.sui = sui;
        r.SUIButton = button;
        // The empty middle field is deliberate: splitting has to drop it, so the show list is
        // expected to be PROP_LINE and 2, two entries rather than three.
        r.SUIshow = "PROP_LINE,,2";
        return r;
    }
};

// A snapshot of what a reward can change. It is filled by position, both in holdings() and in the
// case table, so the field order must stay the same in all three places.
struct Holdings {
    int line, super, six, special;
    bool suit, unlockLine, unlockSuper, unlockSix;
    bool operator==(const Holdings& o) const {
        return line == o.line && super == o.super && six == o.six && special == o.special &&
               suit == o.suit && unlockLine == o.unlockLine && unlockSuper == o.unlockSuper &&
               unlockSix == o.unlockSix;
    }
};
// Looks the profile up on each call instead of keeping a reference, because the tests reset the
// singleton between cases.
Holdings holdings() {
    GlobalData& p = GlobalData::getSingleton();
    return {p.getPropNumber("PROP_LINE"),
            p.getPropNumber("PROP_SUPER"),
            p.getPropNumber("PROP_SIXBUBBLE"),
            p.getPropNumber("PROP_SPECIAL"),
            GlobalData::getAnimalOwn(ANIMAL_PENGUIN, SUIT_FIRST),
            p.getUnlockProp("PROP_UNLOCK_LINE"),
            p.getUnlockProp("PROP_UNLOCK_SUPER"),
            p.getUnlockProp("PROP_UNLOCK_SIXBUBBLE")};
}
}  // namespace

TEST_F(NewPropTest, RewardIsGrantedWhenBuiltEvenIfClosedAtOnce) {
    struct Case {
        int sui, button;
        const char* picture;
        Holdings after;
    };
    // A known number gives its own reward: 1 gives two six-bubble props and their unlock flag,
    // while 4 gives a suit and no props. The numbers 0, 9 and -1 match no reward, so the picture
    // is named "null" and the profile stays empty.
    const Case cases[] = {
        {1, 1, "xindaojujiesuocaiqiu.png", {0, 0, 2, 0, false, false, false, true}},
        {2, 2, "xindaojumiaozhunxian.png", {2, 0, 0, 0, false, true, false, false}},
        {3, 3, "xindaojuguanchuanpaopao.png", {0, 2, 0, 0, false, false, true, false}},
        {4, 0, "songtaozhuanga.png", {0, 0, 0, 0, true, false, false, false}},
        {6, 0, "huodexindaojusiwangfanhudun.png", {0, 0, 0, 2, false, false, false, false}},
        {0, 0, "null", {0, 0, 0, 0, false, false, false, false}},
        {9, 7, "null", {0, 0, 0, 0, false, false, false, false}},
        {-1, 0, "null", {0, 0, 0, 0, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sui);
        // Each record on a first launch of its own.
        store().close();
        // The store is switched before the profile is reset and loaded; in the other order the
        // profile would load from the previous case's store.
        ASSERT_TRUE(store().open(m_dir + "/sui" + std::to_string(c.sui)));
        GlobalData::resetSingletonForTesting();
        GlobalData::getSingleton().loadUserData();
        removedPosts = 0;

        NewPropOwnedLayer* layer = control.addNewPropOwnedLayer(record(c.sui, c.button));
        ASSERT_NE(layer, nullptr);
        auto* picture = dynamic_cast<gb::UIImageView*>(layer->findWidget("Image_prop"));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getImage().name, c.picture);
        EXPECT_EQ(layer->getShowList(), (std::vector<std::string>{"PROP_LINE", "2"}));
        // Granted as it is built, before it can even be closed.
        EXPECT_TRUE(holdings() == c.after);
        // Lets the opening finish, so that the first back press below is the one that starts the
        // closing.
        settle();
        back();
        frames(1);
        back();  // the second press meets the closing animation
        settle();
        EXPECT_EQ(popup(kNewPropOwnedLayerTag), nullptr);
        // Two back presses must still give a single notice.
        EXPECT_EQ(removedPosts, 1);
        // Closing must not grant the reward a second time.
        EXPECT_TRUE(holdings() == c.after);
    }
}

TEST_F(NewPropTest, ThePanelDrawsTheRecordsWordsInLinesThatFitIt) {
    struct Case {
        const char* text;
        size_t lines;
    };
    const Case cases[] = {
        {"New prop: the aim line!", 1},
        {"A gift for you: a brand-new suit for your penguin!", 2},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TutorialData data = record(2, 0);
        data.text = c.text;
        NewPropOwnedLayer* layer = control.addNewPropOwnedLayer(data);
        ASSERT_NE(layer, nullptr);
        std::string shown = layer->shownWords();
        // Lines are counted as line breaks plus one, except that an empty text has no line at all:
        // one break means two lines, "" means zero.
        EXPECT_EQ(size_t(std::count(shown.begin(), shown.end(), '\n')) + (shown.empty() ? 0 : 1),
                  c.lines);
        // Wrapping may only turn a space into a break, so putting the spaces back has to restore
        // the record's text exactly.
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        EXPECT_EQ(shown, c.text);

        gb::Widget* panel = layer->findWidget("Image_xindaojujiesuodikuang");
        ASSERT_NE(panel, nullptr);
        const PanelText* words = nullptr;
        for (gb::Node* child : panel->getChildren())
            if (auto* text = dynamic_cast<PanelText*>(child)) words = text;
        ASSERT_NE(words, nullptr) << "the words are drawn on the panel";
        for (gb::Node* line : words->getChildren()) {
            // The box is relative to the text node, so the node's own x is added to compare it
            // with the panel's width.
            const gb::Rect box = line->getBoundingBox();
            EXPECT_GE(words->getPositionX() + box.getMinX(), 0);
            EXPECT_LE(words->getPositionX() + box.getMaxX(), panel->getSize().width);
            EXPECT_GT(line->getContentSize().width, 0) << "the font has the letters";
        }
        // Removes the popup directly, without its closing animation, so that the next case finds
        // only its own popup on the scene.
        director->getRunningScene()->removeAllChildren();
    }
}

TEST_F(NewPropTest, TheFollowUpGuideOpensOnceOverThePopupHoweverSoonItIsClosed) {
    // The record announces level 3, one of whose tutorials (81) comes after a
    // new prop.
    for (int closeAfterFrames : {0, 12, 15, 25, 27, -1}) {
        SCOPED_TRACE(closeAfterFrames);
        // A fresh profile for each case: the follow-up has not been shown.
        store().close();
        // The added 1 keeps the folder names free of a minus sign: -1 becomes close0 and 27
        // becomes close28.
        ASSERT_TRUE(store().open(m_dir + "/close" + std::to_string(closeAfterFrames + 1)));
        GlobalData::resetSingletonForTesting();
        GlobalData::getSingleton().loadUserData();
        removedPosts = 0;

        ASSERT_NE(control.addNewPropOwnedLayer(record(2, 2)), nullptr);
        // -1 stands for a popup that is left alone; 0 presses back before a single frame has run.
        if (closeAfterFrames >= 0) {
            frames(closeAfterFrames);
            back();
        }
        // Two settles are 60 frames, one second in all: time for the popup's animation and then
        // for the guide to open.
        settle();
        settle();
        EXPECT_EQ(control.getGuidingId(), 81) << "the guide that explains the reward";
        EXPECT_NE(popup(kNewPropOwnedLayerTag), nullptr) << "it stays under its guide";
        EXPECT_EQ(removedPosts, 0);
        EXPECT_TRUE(GlobalData::getSingleton().isGuideShown(81));
        // The guide is taken away by hand so that the next back press reaches the popup beneath
        // it.
        director->getRunningScene()->removeChildByTag(kGuideLayerTag);
        back();
        settle();
        EXPECT_EQ(popup(kNewPropOwnedLayerTag), nullptr);
        EXPECT_EQ(removedPosts, 1);

        // The same announcement again (a second copy of the game's data, say):
        // the follow-up has been shown and does not come back.
        ASSERT_NE(control.addNewPropOwnedLayer(record(2, 2)), nullptr);
        settle();
        settle();
        EXPECT_EQ(control.getGuidingId(), 0);
        director->getRunningScene()->removeAllChildren();
    }
}
