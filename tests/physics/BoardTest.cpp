#include <algorithm>

#include "BoardFixture.h"
#include "level/LittleCat.h"
#include "engine/animation/ArmatureDataManager.h"

TEST_F(BoardTest, RowCountIsEvenAndHomesFollowTheShift) {
    build({{1}}, 4);  // 1 + 4 rows round up to 6
    EXPECT_EQ(layer->board().rows(), 6);
    EXPECT_EQ(layer->boardBubbles().size(), 6u * kColumns);
    EXPECT_FLOAT_EQ(layer->board().rowHeight(), static_cast<float>(40.0 * 0.8660253948528064));
    EXPECT_FLOAT_EQ(cell(key(0, 0))->m_staticPosition.x, 20.f);
    EXPECT_FLOAT_EQ(cell(key(0, 0))->m_staticPosition.y, 705.f);
    EXPECT_FLOAT_EQ(cell(key(1, 0))->m_staticPosition.x, 40.f);
    EXPECT_FLOAT_EQ(cell(key(1, 11))->m_staticPosition.x, 480.f);
    EXPECT_FLOAT_EQ(cell(key(2, 3))->m_staticPosition.y, 705.f - 2 * layer->board().rowHeight());
    EXPECT_EQ(layer->getStaticPosition(key(1, 5)), cell(key(1, 5))->m_staticPosition);
}

// What the codes decode to is the model's (tests/board); the level hangs the
// cats and draws every cell a code gave, a lock of colour 0 included.
TEST_F(BoardTest, LevelCodesBecomeBubbles) {
    build({{55, 1105, 30, 63, 72, 0, -3, 1074, 1020}}, 4);
    EXPECT_EQ(layer->cats().catCount(), 1);
    ASSERT_EQ(layer->cats().hanging().size(), 1u);
    EXPECT_EQ(layer->cats().hanging()[0]->m_key, 0);
    for (auto [k, b] : layer->boardBubbles()) {
        const bool coded = k <= 8 && k != 5 && k != 6;
        EXPECT_EQ(b->m_sprite != nullptr, coded) << k;
        if (!coded) {
            EXPECT_EQ(b->m_body, nullptr) << k;
        }
    }
    // The piece's sprite shows its colour, the random-colour bubble its overlay.
    EXPECT_EQ(cell(2)->m_sprite->getChildrenCount(), 1u);
}

TEST_F(BoardTest, CatsHangAtTheirDepth) {
    // 24 cats on the top two rows; the n-th cat's depth depends on n.
    std::vector<std::vector<int>> grid(2, std::vector<int>(kColumns, 51));
    const char* const catFile = "pet_012/pet_012.ExportJson";
    gb::FileUtils::instance().addRoot(GB_ASSET_DIR);
    ASSERT_TRUE(gb::ArmatureDataManager::getInstance()->addArmatureFile(catFile));
    build(grid, 4);
    gb::ArmatureDataManager::getInstance()->removeArmatureFile(catFile);
    ASSERT_EQ(layer->cats().catCount(), 24);
    auto zOf = [&](int n) {  // n counts from 1
        gb::Node* node = layer->getChildByTag(layer->cats().hanging()[n - 1]->m_key + 10000);
        return node ? node->getLocalZOrder() : 999;
    };
    struct Case {
        int from, to, z;
    } cases[] = {{1, 3, -1}, {4, 7, -2}, {8, 11, -3}, {12, 15, -4}, {16, 19, -5}, {20, 24, -1}};
    for (const Case& c : cases) {
        for (int n = c.from; n <= c.to; ++n) EXPECT_EQ(zOf(n), c.z) << "cat " << n;
    }
}

TEST_F(BoardTest, BoardSpritesShowTheFramesOfTheirCodes) {
    addFrames({"bubble_5.png", "bubble_30.png", "random_bubble.png"});
    build({{55, 1105, 30, 4}}, 4);
    EXPECT_TRUE(shows(cell(0)->m_sprite, "bubble_5.png"));  // the cat's bubble
    EXPECT_TRUE(shows(cell(1)->m_sprite, "bubble_5.png"));  // chain piece drawn as colour 5
    EXPECT_TRUE(shows(cell(2)->m_sprite, "bubble_30.png"));
    ASSERT_EQ(cell(2)->m_sprite->getChildrenCount(), 1u);
    auto* overlay = dynamic_cast<gb::Sprite*>(cell(2)->m_sprite->getChildren().at(0));
    EXPECT_TRUE(shows(overlay, "random_bubble.png"));
    EXPECT_EQ(overlay->getAnchorPoint(), (gb::Vec2{0.f, 0.f}));
    // No frame loaded for colour 4: the bubble still gets its (empty) sprite.
    ASSERT_NE(cell(3)->m_sprite, nullptr);
    EXPECT_TRUE(cell(3)->m_sprite->isEmpty());
    EXPECT_EQ(cell(3)->m_sprite->getParent(), layer);
    EXPECT_EQ(cell(3)->m_sprite->getLocalZOrder(), -5);
    EXPECT_EQ(cell(3)->m_sprite->getPosition(), cell(3)->m_staticPosition);
}

TEST_F(BoardTest, ColumnsAndBubbleSizeComeFromTheConfiguration) {
    build({{1}}, 4);
    bubble* b = cell(0);
    b->m_position = b->m_staticPosition;
    b->addB2Body(false);
    EXPECT_FLOAT_EQ(b->m_body->GetFixtureList()->GetShape()->m_radius, 20.f * 0.05f);
    b->m_phase = BubblePhase::Flying;  // a shot flies 3 points smaller
    b->addB2Body(false);
    EXPECT_FLOAT_EQ(b->m_body->GetFixtureList()->GetShape()->m_radius, 17.f * 0.05f);
    b->removeB2Body();

    config.reset();
    EXPECT_FALSE(layer->initializeBubbleMap(gb::Rect{{0.f, 200.f}, {480.f, 525.f}}, 40.f));
    EXPECT_EQ(layer->board().columns(), 0);
    b->addB2Body(false);
    EXPECT_EQ(b->m_body, nullptr);
}

TEST_F(BoardTest, ALockWithoutPiecesStillShowsItsArms) {
    addFrames({"lock0.png", "lock1.png", "lock1_0.png"});
    // A right-and-left lock: a piece of another line on its right, a colour on
    // its left, so neither arm has a piece to link.
    build({{4, 1075, 1123}}, 4);
    bubble* lock = cell(1);
    EXPECT_TRUE(layer->getChainPieces(1, DIRECTION_RIGHT).empty());
    EXPECT_TRUE(layer->getChainPieces(1, DIRECTION_LEFT).empty());
    ASSERT_NE(lock->m_sprite, nullptr);
    EXPECT_EQ(lock->m_sprite->getLocalZOrder(), -3);
    std::vector<float> armRotations;
    int heads = 0;
    for (gb::Node* child : lock->m_sprite->getChildren()) {
        auto* sprite = dynamic_cast<gb::Sprite*>(child);
        if (shows(sprite, "lock0.png")) {
            ++heads;
            EXPECT_EQ(child->getLocalZOrder(), 10);
        } else if (shows(sprite, "lock1.png")) {
            armRotations.push_back(child->getRotation());
            ASSERT_EQ(child->getChildrenCount(), 1u);
            EXPECT_TRUE(
                shows(dynamic_cast<gb::Sprite*>(child->getChildren().at(0)), "lock1_0.png"));
        }
    }
    EXPECT_EQ(heads, 1);
    // Order counts here: the right arm, unrotated, comes before the left arm, which is the same
    // picture turned by 180 degrees.
    EXPECT_EQ(armRotations, (std::vector<float>{0.f, 180.f}));
    EXPECT_EQ(cell(2)->m_sprite->getChildrenCount(), 0u);  // no link on the stray piece
}
