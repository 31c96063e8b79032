// Little cats: freed by bursts and falls, counted when their icon arrives, on
// the ground afterwards; and the player's animal.
#include <algorithm>
#include <string>
#include <vector>

#include "profile/GlobalData.h"
#include "ShippedArtFixture.h"
#include "level/LittleCat.h"
#include "engine/animation/Armature.h"
#include "engine/ui/UITextWidget.h"

namespace {

int timesPlayed(const std::vector<std::string>& lines, const std::string& file) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), "play effect " + file));
}

std::string movementOf(const LittleCat& cat) {
    return cat.m_armature ? cat.m_armature->getAnimation()->getCurrentMovementID() : "";
}

const char* const kCollected = "res/music/ogg/collected.ogg";

}  // namespace

TEST_F(ShippedArtLevelTest, TwoCatsOfOneBatchCountTwiceWithOneSound) {
    play({{{51, 51, 1, 2, 2, 2}, fullRow(2)}});
    ASSERT_EQ(layer->cats().hanging().size(), 2u);
    gb::LogCapture::take();
    layer->m_eraseList = {0, 1, 2};
    layer->doEraseBubble(0.f, false, false);
    // Out of the hanging list at once, counted when the icons arrive.
    EXPECT_TRUE(layer->cats().hanging().empty());
    ASSERT_EQ(layer->cats().saved().size(), 2u);
    EXPECT_EQ(layer->cats().savedCount(), 0);
    frame(75);  // the icons fly 1.3 s
    EXPECT_EQ(layer->cats().savedCount(), 0);
    frame(10);
    EXPECT_EQ(layer->cats().savedCount(), 2);
    EXPECT_EQ(timesPlayed(gb::LogCapture::take(), kCollected), 1);
    auto* counter = dynamic_cast<gb::UITextWidget*>(layer->findWidget("BitmapLabel_saveTarget"));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->getStringValue(), "2/2");
    // The icons fly to the counter's cat image, once the HUD has slid in.
    gb::Widget* top = layer->findWidget("Image_youxizhongshangkuang");
    gb::Widget* image = layer->findWidget("Image_yinjiudechongwu");
    ASSERT_TRUE(top && image);
    top->setPosition(layer->m_intro.topPanelHome());
    EXPECT_TRUE(image->hitTest(layer->m_uiLayer->convertToWorldSpace(layer->cats().iconTarget())));
}

TEST_F(ShippedArtLevelTest, ACatOnAFallingBubbleIsFreedWithTheFallsDelay) {
    play({{fullRow(2), {0, 0, 0, 51}}});
    const int catKey = key(1, 3);
    ASSERT_EQ(layer->cats().hanging().size(), 1u);
    layer->m_separateList = {catKey};
    layer->SeparateBubble(0.5f);
    EXPECT_TRUE(layer->cats().hanging().empty());
    ASSERT_EQ(layer->cats().saved().size(), 1u);
    const LittleCat& cat = *layer->cats().saved().front();
    frame(27);
    EXPECT_EQ(movementOf(cat), "idle") << "still waiting for the fall";
    frame(6);
    EXPECT_EQ(movementOf(cat), "rescue");
    gb::LogCapture::take();
    frame(60 + 18 - 33 + 60);  // 0.5 s delay + 1.3 s flight, and some
    EXPECT_EQ(layer->cats().savedCount(), 1);
    EXPECT_EQ(timesPlayed(gb::LogCapture::take(), kCollected), 1);
}

// More cats than ground spots: the twelve spots are taken once each, the
// others sit beside a taken one.
TEST_F(ShippedArtLevelTest, CatsBeyondTheTwelveSpotsLandBesideATakenOne) {
    play({{fullRow(51), {51, 51}, fullRow(2)}});
    ASSERT_EQ(layer->cats().hanging().size(), 14u);
    const std::vector<gb::Vec2> spots = layer->cats().freeSpots();
    for (int k = 0; k < 14; ++k) layer->removeCatByMapKey(k, 0.f);
    EXPECT_TRUE(layer->cats().freeSpots().empty());
    frame(360);  // a fall of 600 points takes up to 3.5 s
    std::vector<gb::Vec2> landed;
    for (const auto& cat : layer->cats().saved()) {
        ASSERT_NE(cat->m_armature, nullptr);
        EXPECT_TRUE(cat->m_landed);
        landed.push_back(cat->m_armature->getPosition());
    }
    int onSpot = 0, beside = 0;
    for (const gb::Vec2& p : landed) {
        for (const gb::Vec2& s : spots) {
            if (p.distance(s) < 1e-3f) ++onSpot;
            if (std::abs(std::abs(p.x - s.x) - LittleCat::kShiftOnTakenSpot) < 1e-3f &&
                std::abs(p.y - s.y) < 1e-3f)
                ++beside;
        }
    }
    EXPECT_EQ(onSpot, 12);
    EXPECT_GE(beside, 2);
    // A cat with no ground at all still finds a place.
    std::vector<gb::Vec2> none, noneUsed;
    LittleCat lone;
    lone.m_position = {300.f, 500.f};
    EXPECT_EQ(lone.getDownPoint(CatGround{none, noneUsed}), (gb::Vec2{300.f, 120.f}));
}

TEST_F(ShippedArtLevelTest, FreedCatsReactOnlyOnceLandedAndJumpWhileTheComboIsHigh) {
    play({{{51, 1, 1, 51}, fullRow(2)}});  // the second cat keeps the level in play
    layer->removeCatByMapKey(0, 0.f);
    LittleCat& cat = *layer->cats().saved().front();
    layer->littleCatAction(1);
    EXPECT_NE(movementOf(cat), "fly") << "still on its way down";
    frame(300);
    ASSERT_TRUE(cat.m_landed);
    EXPECT_EQ(movementOf(cat), "idle2");
    layer->littleCatAction(1);
    EXPECT_EQ(movementOf(cat), "fly");
    layer->m_comboCount = 5;
    frame();
    EXPECT_TRUE(cat.m_high);
    EXPECT_EQ(movementOf(cat), "jump");
    layer->m_comboCount = 4;
    frame();
    EXPECT_FALSE(cat.m_high);
    EXPECT_EQ(movementOf(cat), "idle2");
    // The final drop of the win: they jump whatever the combo.
    layer->removeCatByMapKey(3, 0.f);
    layer->setGameStep(GameStep::FinalDrop);
    frame(2);
    EXPECT_EQ(layer->gameStep(), GameStep::DropWait);
    EXPECT_TRUE(cat.m_high);
    EXPECT_EQ(movementOf(cat), "jump");
}

TEST_F(ShippedArtLevelTest, TheAnimalPlaysTheMovementsOfItsSuit) {
    for (int suit : {0, 2}) {
        GlobalData::setAnimalOwn(ANIMAL_PENGUIN, true, SUIT_PLAIN);
        GlobalData::getSingleton().setSelectedSuitForAnimal(ANIMAL_PENGUIN,
                                                            static_cast<SUIT_KINDS>(suit));
        play({{{51, 1, 1}, fullRow(2)}});
        auto* animal = dynamic_cast<gb::Armature*>(layer->getChildByTag(6000));
        ASSERT_NE(animal, nullptr);
        const std::string tail = suit ? "_suit" + std::to_string(suit) : "";
        for (const char* movement : {"idle", "aim", "cheer", "high", "win", "lose"}) {
            layer->playCatAnim(movement);
            EXPECT_EQ(animal->getAnimation()->getCurrentMovementID(), movement + tail);
        }
        layer->playCatAnim("toss");
        EXPECT_TRUE(layer->isAnimalTossing());
        EXPECT_EQ(animal->getAnimation()->getCurrentMovementID(), "toss" + tail);
        frame(120);  // the toss ends in idle
        EXPECT_FALSE(layer->isAnimalTossing());
        EXPECT_EQ(animal->getAnimation()->getCurrentMovementID(), "idle" + tail);
        stage.close();
        stage.open();
    }
}

// The level is won once no cat hangs and no shot is resolving.
TEST_F(LevelTest, TheWinStartsWhenNoCatHangsAndNoShotIsUnderWay) {
    play({{fullRow(2)}});
    frame();
    EXPECT_EQ(layer->gameStep(), GameStep::WinBanner)
        << "a level without cats is won as soon as play starts";

    stage.close();
    stage.open();
    play({{{51, 1, 1}, fullRow(2)}});
    layer->aimLine().setShootTarget({240.f, 700.f});
    ASSERT_TRUE(layer->shoot());
    layer->removeCatByMapKey(0, 0.f);
    frame(3);
    ASSERT_TRUE(layer->shotFlight().turnUnderway());
    EXPECT_EQ(layer->gameStep(), GameStep::Play) << "the shot still resolves";
    for (int i = 0; i < 120 && layer->shotFlight().turnUnderway(); ++i) frame();
    ASSERT_FALSE(layer->shotFlight().turnUnderway());
    frame();
    EXPECT_EQ(layer->gameStep(), GameStep::WinBanner);
}
