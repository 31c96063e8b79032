// The configuration, tutorial and text files shipped under assets/ parse
// cleanly and hold what the game expects of them.
#include "ConfigFixture.h"

#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include "backends/sdl/SdlCodecs.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace {

// Runs the fixture against the real assets in the source tree. The settings store stays in the
// test's own temporary directory, so the shipped files are only an input.
class ShippedAssets : public ConfigFixture {
  protected:
    void SetUp() override {
        // The base has to go first, because it points the asset root at an empty temporary
        // directory. The call after it resets the roots and puts the shipped tree in place; the
        // other way round, the tests would find no files.
        ConfigFixture::SetUp();
        useAssetRoot(std::string(GB_SOURCE_DIR) + "/assets");
    }
};

// Both ends are included.
bool inRange(int code, int low, int high) {
    return code >= low && code <= high;
}

}  // namespace

TEST_F(ShippedAssets, ConfigHoldsSixtyPlayableLevels) {
    GameConfig& c = makeConfig();
    // Holds what was logged while the configuration loaded. A clean load is recognised by the
    // absence of the two texts checked next.
    auto lines = gb::LogCapture::take();
    EXPECT_FALSE(logged(lines, "config file")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(logged(lines, "config: ")) << ::testing::PrintToString(lines);
    ASSERT_FALSE(c.getRoot().isNull());
    ASSERT_GT(c.getCol(), 0);
    // Cells have to fill the board's width of 480 points exactly, as ten columns of radius 24 do.
    EXPECT_FLOAT_EQ(2.0f * c.getBubbleRadius() * c.getCol(), 480.0f);
    // Counted in the raw JSON, because GameConfig has a default record for a level the file leaves
    // out, so its own records cannot show that one is missing.
    ASSERT_EQ(c.getRoot()["level"].size(), 60u);
    for (int i = 0; i < GameConfig::kLevelCount; ++i) EXPECT_TRUE(c.isLevelPlayable(i)) << i + 1;

    std::set<int> codes;
    int previousRows = 0;
    for (int i = 0; i < 60; ++i) {
        SCOPED_TRACE(i + 1);
        const LevelData& level = *c.getLevelData(i, 0);
        EXPECT_GT(level.totalLineNum, 7);
        // Equal row counts are fine; only a drop from one level to the next fails.
        EXPECT_GE(level.totalLineNum, previousRows);  // difficulty only rises
        previousRows = level.totalLineNum;
        ASSERT_EQ(static_cast<int>(level.targetGrids.size()), level.totalLineNum);
        EXPECT_GT(level.targetbubble, 0);
        EXPECT_LT(0, level.level_star1);
        // Star thresholds must rise strictly, while the gold for them may stay equal from one star
        // to the next.
        EXPECT_LT(level.level_star1, level.level_star2);
        EXPECT_LT(level.level_star2, level.level_star3);
        EXPECT_LT(0, level.coin_star1);
        EXPECT_LE(level.coin_star1, level.coin_star2);
        EXPECT_LE(level.coin_star2, level.coin_star3);
        for (float fill : {level.bombFill, level.horzFill, level.snakeFill, level.fireFill}) {
            EXPECT_GE(fill, 0.0f);
            EXPECT_LE(fill, 1.0f);
        }
        int cats = 0;
        // One bit for each kind of hazard found in the grid: 1 for codes 61 to 67, 2 for code 20
        // and 4 for code 21. A level that mixes two kinds gets a sum such as 2 + 4 = 6, which
        // equals none of the expected values below.
        int hazard = 0;
        for (size_t r = 0; r < level.targetGrids.size(); ++r) {
            const std::vector<int>& row = level.targetGrids[r];
            ASSERT_EQ(static_cast<int>(row.size()), c.getCol());
            // The last cell of a shifted (odd) row sits on the right wall.
            if (r % 2 == 1) {
                EXPECT_EQ(row.back(), 0);
            }
            for (int code : row) {
                codes.insert(code);
                if (inRange(code, 51, 57)) ++cats;
                if (inRange(code, 61, 67)) hazard |= 1;
                if (code == 20) hazard |= 2;
                if (code == 21) hazard |= 4;
            }
        }
        EXPECT_GT(cats, 0);  // a level is won by freeing its cats
        // targetcat must agree with the number of cells from 51 to 57 in the grid, so a level
        // whose cats are edited has to keep the two in step.
        EXPECT_EQ(cats, level.targetcat);
        // The special prop defuses the level's one kind of hazard.
        int expectedHazard = level.specialType == 0 ? 0 : 1 << (level.specialType - 1);
        // Special type 3 expects 1 << 2 = 4, so code 21 and no other hazard. Type 0 expects a grid
        // with none. The comparison works both ways: a hazard without its prop fails, and so does
        // a prop without its hazard.
        EXPECT_EQ(hazard, expectedHazard);
    }

    // True when at least one code of the range is used in some level; it does not ask for each
    // colour of the range.
    auto has = [&codes](int low, int high) {
        for (int code : codes) {
            if (inRange(code, low, high)) return true;
        }
        return false;
    };
    // Each of these codes must occur somewhere in the sixty levels. 9 is left out, as the level
    // check refuses it as no bubble.
    for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 30}) {
        EXPECT_TRUE(codes.count(code)) << "bubble code " << code;
    }
    struct Range {
        const char* kind;
        int low, high;
    };
    for (Range k : {Range{"cat", 51, 57}, Range{"reduce moves", 61, 67}, Range{"add moves", 71, 77},
                    Range{"add energy", 81, 87}, Range{"chain right-left", 1111, 1117},
                    Range{"chain up-right", 1121, 1127}, Range{"chain up-left", 1131, 1137}}) {
        EXPECT_TRUE(has(k.low, k.high)) << k.kind;
    }
    for (int group = 1; group <= 9; ++group) {
        // A lock's code is 1000 + group * 10 + colour, so group 3 covers 1031 to 1037.
        EXPECT_TRUE(has(1000 + group * 10 + 1, 1000 + group * 10 + 7)) << "lock group " << group;
    }
}

TEST_F(ShippedAssets, TutorialsHoldEveryGuideTheGameLooksUp) {
    GameConfig& c = makeConfig();
    EXPECT_FALSE(logged(gb::LogCapture::take(), "XMLDocument load file error"));

    // Popups show the step's art, not its text: every art name must be a sprite
    // frame the asset tree provides.
    std::ifstream manifestFile(std::string(GB_SOURCE_DIR) + "/assets/manifest.txt");
    // Fatal, because with an unread manifest each art name below would be reported as missing.
    ASSERT_TRUE(manifestFile.good());
    std::string manifest((std::istreambuf_iterator<char>(manifestFile)),
                         std::istreambuf_iterator<char>());

    std::set<int> ids;
    for (const TutorialData& t : c.getTutorials()) {
        if (!t.useArtPrefab.empty()) {
            // The words on both sides delimit the name, so one that is only the beginning or end
            // of a longer frame name does not match.
            EXPECT_NE(manifest.find("frame " + t.useArtPrefab + " in "), std::string::npos)
                << t.useArtPrefab;
        }
        // insert() reports false in second when the ID is already there. Guides are looked up by
        // ID further down, so two with the same one would be ambiguous. The set also serves the
        // existence check below.
        EXPECT_TRUE(ids.insert(t.GuideID).second) << "GuideID " << t.GuideID << " twice";
        EXPECT_FALSE(t.isEmpty());
        // Tutorials count levels from 1 and getLevelData() from 0, hence the "- 1" wherever a
        // tutorial's Level is used as an index below.
        EXPECT_TRUE(t.Level >= 1 && t.Level <= 60) << t.GuideID;
        if (t.Type == TUTORIAL_TYPE_PICTURE || t.Type == TUTORIAL_TYPE_TITLE) {
            EXPECT_FALSE(t.useArtPrefab.empty()) << t.GuideID;
            EXPECT_FALSE(t.text.empty()) << t.GuideID;
        }
    }

    struct Expect {
        int id;
        int appear;  // −1: any
        // -1 leaves this unchecked too. A row with -1 in both places only asserts that the guide
        // exists.
        int dismiss;
    };
    for (Expect e : {Expect{8, 0, 11},   Expect{15, 6, -1},  Expect{18, 6, -1},  Expect{25, 0, 16},
                     Expect{27, 0, 14},  Expect{29, 0, 15},  Expect{65, 0, 21},  Expect{69, 0, 21},
                     Expect{73, 0, 21},  Expect{50, 1, 17},  Expect{53, -1, 19}, Expect{54, -1, 19},
                     Expect{55, -1, 19}, Expect{56, -1, 19}, Expect{51, -1, 18}, Expect{52, -1, -1},
                     Expect{74, -1, -1}, Expect{0, -1, -1},  Expect{3, 4, -1},   Expect{47, -1, -1},
                     Expect{48, -1, -1}, Expect{57, -1, -1}, Expect{58, -1, -1}, Expect{21, -1, -1},
                     Expect{32, -1, -1}, Expect{36, -1, -1}}) {
        SCOPED_TRACE(e.id);
        // Checked before the lookup, so a missing guide is reported as missing and not as a wrong
        // field.
        ASSERT_TRUE(ids.count(e.id));
        TutorialData t = c.getALevelTutorialData(e.id);
        if (e.appear >= 0) {
            EXPECT_EQ(t.tutorialAppear, e.appear);
        }
        if (e.dismiss >= 0) {
            EXPECT_EQ(t.dismissMethod, e.dismiss);
        }
    }
    // A skill-fill step is followed by one asking the player to use the skill, so
    // the skills it names fill in one go.
    for (const TutorialData& t : c.getTutorials()) {
        if (t.Type != TUTORIAL_TYPE_SKILL_FILL) continue;
        SCOPED_TRACE(t.GuideID);
        const LevelData& level = *c.getLevelData(t.Level - 1, 0);
        EXPECT_TRUE(t.fillBomb || t.fillHorz || t.fillSnake || t.fillFirework);
        // Pairs each skill the step names with the fill its level gives that skill for a shot.
        // Only the named ones must be 1.0; the others may fill more slowly.
        const std::pair<bool, float> skills[] = {{t.fillBomb, level.bombFill},
                                                 {t.fillHorz, level.horzFill},
                                                 {t.fillSnake, level.snakeFill},
                                                 {t.fillFirework, level.fireFill}};
        for (const auto& skill : skills) {
            if (skill.first) {
                EXPECT_FLOAT_EQ(skill.second, 1.0f);
            }
        }
    }

    // Forced vertical shots are arrow-only steps pointing up.
    for (int id : {53, 54, 55, 56})
        EXPECT_EQ(c.getALevelTutorialData(id).Type, TUTORIAL_TYPE_ARROW);

    // New-prop steps: the reward picture and the prop they unlock.
    struct NewProp {
        // The picture number differs for each of the seven props, while the button is 0 for all
        // but the first three.
        int id, sui, button;
    };
    for (NewProp p : {NewProp{24, 1, 1}, NewProp{26, 2, 2}, NewProp{28, 3, 3}, NewProp{40, 4, 0},
                      NewProp{64, 5, 0}, NewProp{68, 6, 0}, NewProp{72, 7, 0}}) {
        SCOPED_TRACE(p.id);
        TutorialData t = c.getALevelTutorialData(p.id);
        EXPECT_EQ(t.sui, p.sui);
        EXPECT_EQ(t.SUIButton, p.button);
        // Each prop is announced after the level before the one that first uses it,
        // which also holds the follow-up step shown when the announcement closes.
        if (p.id != 40) {
            // Looks through all the steps of the same level, since the follow-up is a guide of its
            // own. Guide 40 is exempt from this search only; its picture and button are still
            // checked above.
            std::vector<TutorialData> same = c.getLevelTutorialData(t.Level);
            EXPECT_TRUE(std::any_of(same.begin(), same.end(), [](const TutorialData& s) {
                return s.tutorialAppear == TUTORIAL_APPEAR_AFTER_NEW_PROP;
            }));
        }
    }
    // The prop steps sit on levels that offer that prop.
    struct PropLevel {
        // Ties a guide to the specialType its level must have. With the hazard check on the
        // levels, guide 69 therefore sits on a level that contains code 20.
        int id, specialType;
    };
    for (PropLevel p : {PropLevel{65, 1}, PropLevel{69, 2}, PropLevel{73, 3}}) {
        int level = c.getALevelTutorialData(p.id).Level;
        EXPECT_EQ(c.getLevelData(level - 1, 0)->specialType, p.specialType) << p.id;
    }
}

TEST_F(ShippedAssets, LocalPackHoldsEveryTextTheGameReads) {
    GlobalData& p = GlobalData::getSingleton();
    // Fatal, because with nothing loaded the lookups below would only repeat the same failure for
    // each key.
    ASSERT_GT(p.loadLocalString(), 0);
    for (const char* key :
         {"STATISTICS_ID_BUY_SUIT", "STATISTICS_ID_BUY_PROP", "STATISTICS_ID_USE_PROP",
          "STATISTICS_ID_RELIVE", "STATISTICS_ID_LEVEL_START", "STATISTICS_ID_LEVEL_SUCCESS",
          "STATISTICS_ID_UNLOCK_ANIMAL", "SDK_ID_GOLD_ITEM_1", "SDK_ID_POWER_RECOVERY"}) {
        EXPECT_FALSE(p.getLocalString(key, 0).empty()) << key;
    }
}

// The sprite-frame lists the configuration names are loaded from the generated
// asset tree at start, so bubbles find their frames.
TEST_F(ConfigFixture, ConfiguredSpriteListsArePreloaded) {
    // Unlike the other tests here, this one needs images that can be decoded, so the codecs are
    // installed before any sprite list is loaded.
    gb::sdl::installCodecs();
    useAssetRoot(GB_ASSET_DIR);
    GameConfig& c = makeConfig();
    // An empty list would make the preload do nothing, and the missing frames below would then
    // hide the real cause.
    ASSERT_FALSE(c.getPlists().empty());
    gb::SpriteFrameCache* frames = gb::SpriteFrameCache::getInstance();
    c.preLoadPlist();
    EXPECT_NE(frames->getSpriteFrameByName("bubble_1.png"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("bubble_30.png"), nullptr);
    // The cache is a singleton shared by the whole process, so it is dropped to keep these frames
    // out of later tests. The frames pointer must not be used after this.
    gb::SpriteFrameCache::destroyInstance();
}
