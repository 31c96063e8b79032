// Points, the suit's factor, combos and the stars a score earns.
#include <string>
#include <vector>

#include "profile/LevelData.h"
#include "ShippedArtFixture.h"
#include "engine/labels/LabelAtlas.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/UILoadingBar.h"
#include "engine/ui/Widget.h"

namespace {

// Reading the log also empties it: lines that are not effects are dropped, and a second call
// returns only what was played in between. The 12 cut off is the length of "play effect ", which
// leaves the bare sound path.
std::vector<std::string> effectsPlayed() {
    std::vector<std::string> sounds;
    for (const std::string& line : gb::LogCapture::take())
        if (line.rfind("play effect ", 0) == 0) sounds.push_back(line.substr(12));
    return sounds;
}

// The atlas labels directly under `node`, in the order they were added.
std::vector<std::string> atlasTexts(const gb::Node* node) {
    // Children of other types are skipped, and the labels inside a child are not looked at.
    std::vector<std::string> texts;
    for (const gb::Node* child : node->getChildren())
        if (auto* label = dynamic_cast<const gb::LabelAtlas*>(child))
            texts.push_back(label->getString());
    return texts;
}

}  // namespace

TEST_F(ShippedArtLevelTest, TheSuitsFactorIsTruncatedAndTheLabelShowsWhatWasAdded) {
    play({{fullRow(51), fullRow(2)}});
    // The product loses its fraction instead of being rounded: 10 x 1.15 = 11.5 adds 11, 25 x 1.15
    // = 28.75 adds 28, and 50 x 1.05 = 52.5 adds 52.
    struct Case {
        float factor;
        int points, added;
    } cases[] = {{1.15f, 10, 11}, {1.15f, 25, 28}, {1.05f, 50, 52}, {1.f, 20, 20}};
    for (const Case& c : cases) {
        layer->m_scoreFactor = c.factor;
        const int before = layer->m_score;
        // Labels from earlier cases may still be on the layer, so the new one is found by the
        // count growing by one and by its place at the end.
        const size_t labels = atlasTexts(layer).size();
        layer->addScore(c.points, {200.f, 400.f}, 0.f, 1);
        EXPECT_EQ(layer->m_score - before, c.added) << c.factor << " x " << c.points;
        const std::vector<std::string> texts = atlasTexts(layer);
        ASSERT_EQ(texts.size(), labels + 1);
        EXPECT_EQ(texts.back(), std::to_string(c.added));
    }
}

TEST_F(ShippedArtLevelTest, ACombosBonusIsTheTurnsOwnPointsUpToFiveTurns) {
    play({{fullRow(51), fullRow(2)}});
    layer->m_scoreFactor = 1.15f;
    // The bonus is the turn's 30 points times the combo less one, with that multiplier held at 5:
    // combo 5 gives 4 x 30 = 120, while 6 and 9 both give 150. The banner's number is not capped
    // (9 shows 8), but the sound stops at the fifth.
    struct Case {
        int combo;
        const char* sound;
        const char* shown;  // the banner's number, "" without a banner
        int bonus;
    } cases[] = {
        {1, "res/music/ogg/PopCombo1.ogg", "", 0},    {2, "res/music/ogg/PopCombo2.ogg", "1", 30},
        {5, "res/music/ogg/PopCombo5.ogg", "4", 120}, {6, "res/music/ogg/PopCombo5.ogg", "5", 150},
        {9, "res/music/ogg/PopCombo5.ogg", "8", 150},
    };
    for (const Case& c : cases) {
        layer->m_comboCount = c.combo;
        // showCombo sets the turn's points back to 0, so each case has to supply them again. With
        // the factor at 1.15, a multiplied bonus would not come out at 30, 120 or 150.
        layer->m_turnScore = 30;
        const int before = layer->m_score;
        const size_t children = layer->getChildrenCount();
        gb::LogCapture::take();
        layer->showCombo(0);
        const std::vector<std::string> sounds = effectsPlayed();
        ASSERT_FALSE(sounds.empty()) << c.combo;
        EXPECT_EQ(sounds.front(), c.sound) << c.combo;
        EXPECT_EQ(layer->m_score - before, c.bonus) << "unmultiplied, combo " << c.combo;
        EXPECT_EQ(layer->m_turnScore, 0);
        gb::Node* banner = nullptr;
        // Only nodes added by this call are searched, since an earlier case's banner may still be
        // on the layer. The z-order 10086 tells the banner from the other new children.
        for (size_t i = children; i < layer->getChildrenCount(); ++i)
            if (layer->getChildren()[i]->getLocalZOrder() == 10086)
                banner = layer->getChildren()[i];
        if (*c.shown == '\0') {
            EXPECT_EQ(banner, nullptr) << c.combo;
            continue;
        }
        ASSERT_NE(banner, nullptr) << c.combo;
        const std::vector<std::string> expected = {c.shown, "/" + std::to_string(c.bonus)};
        EXPECT_EQ(atlasTexts(banner), expected) << c.combo;
    }
    // Half a second after the banner one praise plays.
    frame(31);
    // Each case emptied the log after its own pop sound, so what is left are the delayed praises:
    // one each for combos 2, 5, 6 and 9, none for combo 1, which has no banner.
    const std::vector<std::string> sounds = effectsPlayed();
    EXPECT_EQ(sounds.size(), 4u) << "one praise per banner";
    // Never the same praise twice running.
    std::string last = sounds.back();
    for (int i = 0; i < 20; ++i) {
        layer->playComboSound();
        const std::vector<std::string> praise = effectsPlayed();
        ASSERT_EQ(praise.size(), 1u);
        EXPECT_NE(praise.front(), last);
        last = praise.front();
    }
}

// Showing and hiding have different thresholds, so the order of the steps matters: 8 does not
// bring the background up, 9 does, 4 then leaves it up, and 3 clears it along with the glow and
// the sides.
TEST_F(ShippedArtLevelTest, LongCombosShowTheBackgroundAboveEightAndHideItBelowFour) {
    play({{fullRow(51), fullRow(2)}});
    ASSERT_NE(layer->comboView().background(), nullptr);
    for (int combo : {4, 8}) {
        layer->m_comboCount = combo;
        layer->showCombo(0);
        EXPECT_NE(layer->comboView().glow(), nullptr) << combo;
    }
    EXPECT_NE(layer->comboView().sideLeft(), nullptr);
    frame(40);
    EXPECT_EQ(layer->comboView().background()->getOpacity(), 0) << "not yet at 8";
    layer->m_comboCount = 9;
    layer->showCombo(0);
    frame(40);
    EXPECT_EQ(layer->comboView().background()->getOpacity(), 255);
    layer->m_comboCount = 4;
    layer->showCombo(0);
    frame(40);
    EXPECT_EQ(layer->comboView().background()->getOpacity(), 255) << "4 keeps the effects";
    layer->m_comboCount = 3;
    layer->showCombo(0);
    frame(40);
    EXPECT_EQ(layer->comboView().background()->getOpacity(), 0);
    EXPECT_EQ(layer->comboView().glow(), nullptr);
    EXPECT_EQ(layer->comboView().sideLeft(), nullptr);
}

TEST_F(ShippedArtLevelTest, AScoreAtAThresholdEarnsThatStar) {
    play({{fullRow(51), fullRow(2)}});
    layer->m_levelData->level_star1 = 800;
    layer->m_levelData->level_star2 = 1300;
    layer->m_levelData->level_star3 = 1900;
    // The percentage is the score over the third threshold, truncated and held at 100: 1899 of
    // 1900 is 99.9 and gives 99, and 5000 gives 100. Each threshold is tried one point below and
    // exactly on it.
    struct Case {
        int score, stars, percent;
    } cases[] = {{0, 0, 0},     {799, 0, 42},  {800, 1, 42},   {1299, 1, 68},
                 {1300, 2, 68}, {1899, 2, 99}, {1900, 3, 100}, {5000, 3, 100}};
    for (const Case& c : cases) {
        layer->m_score = c.score;
        EXPECT_EQ(layer->getFinalStar(), c.stars) << c.score;
        EXPECT_EQ(layer->getCurrenStarPercentage(c.score), c.percent) << c.score;
    }
    // The stars earned show on the bar, each with its sparkle once.
    gb::Widget* root = layer->m_uiRoot;
    ASSERT_NE(root, nullptr);
    for (int i = 0; i < 3; ++i) {
        gb::Widget* star = root->findByTag(100 + i);
        ASSERT_NE(star, nullptr);
        EXPECT_TRUE(star->isVisible()) << i;
        EXPECT_NE(star->getUserObject(), nullptr) << i;
    }
    // The markers and stars stand where the thresholds fall on the bar.
    layer->setStarPosition();
    // The bar is 120 wide and centred on 0, so a threshold lies at -60 plus its share of the third
    // one: 800 falls at about -9.5, 1300 at about 22.1, and the third at the right end.
    const float expectedX[3] = {-60.f + 800.f / 1900 * 120, -60.f + 1300.f / 1900 * 120, 60.f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(root->findByTag(200 + i)->getPositionX(), expectedX[i], 1e-3) << i;
        EXPECT_NEAR(root->findByTag(100 + i)->getPositionX(), expectedX[i], 1e-3) << i;
    }
    // addScore moves the bar.
    layer->m_score = 0;
    // A factor of 1 adds the 950 points unchanged to the cleared score, which is half of 1900.
    layer->m_scoreFactor = 1.f;
    layer->addScore(950, {0.f, 0.f}, 0.f, 0);
    auto* bar = dynamic_cast<gb::UILoadingBar*>(layer->findWidget("ProgressBar_currentStarHp"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 50.f);
}
