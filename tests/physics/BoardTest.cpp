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

TEST_F(BoardTest, NeighboursInShiftedAndUnshiftedRowsAndAtTheEdges) {
    build({{}}, 4);
    struct Case {
        int row, column, direction, expected;  // expected -1: off the board
    } cases[] = {
        // Unshifted row 2: diagonals lean left.
        {2, 5, DIRECTION_LEFT, key(2, 4)},
        {2, 5, DIRECTION_RIGHT, key(2, 6)},
        {2, 5, DIRECTION_UP_LEFT, key(1, 4)},
        {2, 5, DIRECTION_UP_RIGHT, key(1, 5)},
        {2, 5, DIRECTION_DOWN_LEFT, key(3, 4)},
        {2, 5, DIRECTION_DOWN_RIGHT, key(3, 5)},
        // Shifted row 1: diagonals lean right.
        {1, 5, DIRECTION_UP_LEFT, key(0, 5)},
        {1, 5, DIRECTION_UP_RIGHT, key(0, 6)},
        {1, 5, DIRECTION_DOWN_LEFT, key(2, 5)},
        {1, 5, DIRECTION_DOWN_RIGHT, key(2, 6)},
        // Edges.
        {0, 0, DIRECTION_LEFT, -1},
        {0, 0, DIRECTION_UP_RIGHT, -1},
        {0, 0, DIRECTION_DOWN_LEFT, -1},
        {0, 0, DIRECTION_DOWN_RIGHT, key(1, 0)},
        {1, 11, DIRECTION_RIGHT, -1},
        {1, 11, DIRECTION_UP_RIGHT, -1},
        {1, 11, DIRECTION_DOWN_RIGHT, -1},
        {1, 11, DIRECTION_DOWN_LEFT, key(2, 11)},
        {5, 3, DIRECTION_DOWN_LEFT, -1},
        {5, 3, DIRECTION_UP_RIGHT, key(4, 4)},
        {2, 0, DIRECTION_UP_LEFT, -1},
        {2, 0, DIRECTION_ALL, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layer->getNeighbourKey(key(c.row, c.column), c.direction), c.expected)
            << "row " << c.row << " column " << c.column << " direction " << c.direction;
    }
}

TEST_F(BoardTest, ALockHidesItsNeighboursFromMatchingQueries) {
    build({{1015, 5}}, 4);
    const int lock = key(0, 0);
    EXPECT_EQ(layer->getNeighbourKey(lock, DIRECTION_RIGHT, FILTER_SAME_COLOUR), -1);
    EXPECT_EQ(layer->getNeighbourKey(lock, DIRECTION_RIGHT, FILTER_ANY), key(0, 1));
    EXPECT_EQ(layer->getNeighbourKey(lock, DIRECTION_RIGHT, FILTER_CHAIN), key(0, 1));
    EXPECT_EQ(layer->getNeighbourKey(key(0, 1), DIRECTION_LEFT, FILTER_SAME_COLOUR), lock);
}

TEST_F(BoardTest, LevelCodesBecomeBubbles) {
    build({{55, 1105, 30, 63, 72, 0, -3, 1074}}, 4);
    EXPECT_EQ(cell(0)->state, 5);
    EXPECT_TRUE(cell(0)->m_hasCat);
    EXPECT_EQ(layer->cats().catCount(), 1);
    ASSERT_EQ(layer->cats().hanging().size(), 1u);
    EXPECT_EQ(layer->cats().hanging()[0]->m_key, 0);

    EXPECT_EQ(cell(1)->state, 1105);
    EXPECT_EQ(cell(1)->m_chainState, 1105);
    EXPECT_EQ(cell(1)->m_filterType, FILTER_SAME_COLOUR);
    EXPECT_EQ(cell(2)->m_filterType, FILTER_RANDOM_COLOUR);
    EXPECT_EQ(cell(3)->state, 3);
    EXPECT_EQ(cell(3)->m_filterType, FILTER_REDUCE_MOVES);
    EXPECT_EQ(cell(4)->m_filterType, FILTER_ADD_MOVES);
    EXPECT_EQ(cell(5)->state, 0);
    EXPECT_EQ(cell(6)->state, 0);
    EXPECT_EQ(cell(7)->state, 4);
    EXPECT_EQ(cell(7)->m_filterType, FILTER_CHAIN);
    // Both chain codes are remembered, the piece included; only locks link.
    EXPECT_EQ(layer->board().chainKeys(), (std::vector<int>{1, 7}));
    for (auto [k, b] : layer->boardBubbles()) {
        EXPECT_EQ(b->m_mapKey, k);
        EXPECT_EQ(b->m_phase, 3);
        if (b->state == 0) {
            EXPECT_EQ(b->m_sprite, nullptr);
            EXPECT_EQ(b->m_body, nullptr);
        }
    }
}

TEST_F(BoardTest, ShownRowsAreTheLastRowsOfTheGrid) {
    level.totalLineNum = 3;
    level.targetbubble = 3;
    level.targetGrids = {{1}, {2}, {3}};
    for (auto& row : level.targetGrids) row.resize(kColumns, 0);
    layer->m_levelData = &level;
    ASSERT_TRUE(layer->initializeBubbleMap(gb::Rect{{0.f, 200.f}, {480.f, 525.f}}, 40.f));
    layer->board().setLineCount(layer->board().rows());
    layer->initBubbleStateMap(2);
    EXPECT_EQ(cell(key(0, 0))->state, 2);
    EXPECT_EQ(cell(key(1, 0))->state, 3);
    EXPECT_EQ(cell(key(2, 0))->state, 0);
}

TEST_F(BoardTest, ChainPiecesFollowTheirLockLine) {
    struct Case {
        std::vector<std::vector<int>> grid;
        int lockKey, direction;
        std::vector<int> expected;
    } cases[] = {
        // Right arm through two pieces of the left-right line.
        {{{1015, 1112, 1113, 4}}, 0, DIRECTION_RIGHT, {1, 2}},
        // A piece of another line next to the lock: no pieces.
        {{{1015, 1123, 4}}, 0, DIRECTION_RIGHT, {}},
        // A line-0 piece never links.
        {{{1015, 1105}}, 0, DIRECTION_RIGHT, {}},
        // Up-right from row 1 column 0 (shifted row) reaches row 0 column 1.
        {{{0, 1121}, {1032}}, key(1, 0), DIRECTION_UP_RIGHT, {key(0, 1)}},
        // Left and right from the middle.
        {{{1111, 1072, 1114}}, 1, DIRECTION_LEFT, {0}},
    };
    for (auto& c : cases) {
        build(c.grid, 4);
        EXPECT_EQ(layer->getChainPieces(c.lockKey, c.direction), c.expected)
            << "lock " << c.lockKey << " direction " << c.direction;
    }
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
    b->m_phase = 2;  // a shot flies 3 points smaller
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
    EXPECT_EQ(armRotations, (std::vector<float>{0.f, 180.f}));
    EXPECT_EQ(cell(2)->m_sprite->getChildrenCount(), 0u);  // no link on the stray piece
}

TEST_F(BoardTest, ARandomColourCellMatchesTheColourItShowsNow) {
    build({{30}}, 4);
    cell(0)->m_colourCycle = {1, 2, 3, 5};
    cell(0)->m_colourIndex = 1;
    cell(0)->m_currentColour = 2;
    EXPECT_TRUE(layer->checkState(30, 2, FILTER_SAME_COLOUR, 0));
    EXPECT_FALSE(layer->checkState(30, 3, FILTER_SAME_COLOUR, 0));
    cell(0)->changeRandomColor();
    EXPECT_TRUE(layer->checkState(30, 3, FILTER_SAME_COLOUR, 0));
    cell(0)->m_colourIndex = 3;
    cell(0)->changeRandomColor();
    EXPECT_EQ(cell(0)->m_currentColour, 1);
}
