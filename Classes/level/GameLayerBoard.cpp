#include "profile/GameConfig.h"
#include "level/GameLayer.h"
#include "profile/LevelData.h"
#include "level/LittleCat.h"
#include "level/bubble.h"
#include "level/BubbleSprites.h"
#include "engine/base/Log.h"
#include "engine/sprites/Sprite.h"

namespace {

// The n-th cat of a level hangs behind the bubbles of the rows it shares.
int catZOrder(int catCount) {
    switch (catCount / 4 - 1) {
        case 0:
            return -2;
        case 1:
            return -3;
        case 2:
            return -4;
        case 3:
            return -5;
        default:
            return -1;
    }
}

}  // namespace

BoardGeometry GameLayer::geometry() const {
    BoardGeometry g;
    g.minX = m_bubbleMapRect.getMinX();
    g.maxY = m_bubbleMapRect.getMaxY();
    g.cellWidth = m_cellWidth;
    g.rowHeight = m_rowHeight;
    g.colNum = m_colNum;
    g.rowNum = m_rowNum;
    g.lineCount = m_lineCount;
    return g;
}

bool GameLayer::initializeBubbleMap(const gb::Rect& rect, float cellWidth) {
    m_bubbleMapRect = rect;
    m_cellWidth = cellWidth;
    const GameConfig* config = GameConfig::getInst();
    if (!config) gb::log("initializeBubbleMap: no configuration, the board has no columns");
    m_colNum = config ? config->getCol() : 0;
    if (!m_levelData) gb::log("initializeBubbleMap: no level, the board has no rows");
    int rows = 0;
    if (m_levelData) rows = m_levelData->totalLineNum + m_levelData->targetbubble;
    if (rows % 2 != 0) rows += 1;  // an even count keeps the odd rows the shifted ones
    m_rowNum = rows;
    m_rowHeight = BoardGeometry::rowHeightFor(cellWidth);
    return m_colNum > 0 && m_rowNum > 0;
}

bool GameLayer::initBubbleStateMap(int rowsShown) {
    const std::vector<std::vector<int>> noGrid;
    const auto& grid = m_levelData ? m_levelData->targetGrids : noGrid;
    const int gridRows = static_cast<int>(grid.size());
    const int offset = rowsShown < gridRows ? gridRows - rowsShown : 0;
    BoardGeometry g = geometry();
    for (int key = 0; key < m_rowNum * m_colNum; ++key) {
        const int row = key / m_colNum;
        const int column = key % m_colNum;
        auto owned = std::make_unique<bubble>();
        bubble* b = owned.get();
        b->m_mapKey = key;
        b->m_phase = 3;
        int code = 0;
        if (row + offset < gridRows && column < static_cast<int>(grid[row + offset].size()))
            code = grid[row + offset][column];
        b->m_staticPosition = g.homeOf(row, column, row % 2 != 0);

        LevelCell cell = decodeLevelCode(code);
        if (code > 0) {
            b->state = cell.state;
            b->m_chainState = cell.chainState;
            b->m_reduceMovesState = cell.reduceMovesState;
            b->m_addMovesState = cell.addMovesState;
            b->m_addEnergyState = cell.addEnergyState;
            if (cell.chainState != 0) m_chainKeys.push_back(key);
            b->setFilterTypeByState();
            gb::Sprite* sprite = createBubbleSprite(cell.spriteNumber);
            sprite->setVisible(true);
            addChild(sprite, -5);
            b->addSprite(sprite);
            if (cell.overlay) {
                gb::Sprite* overlay = createFrameSprite(cell.overlay);
                overlay->setAnchorPoint(gb::Vec2{0.f, 0.f});
                sprite->addChild(overlay);
            }
            addBubbleParticle(b);
            b->m_position = b->m_staticPosition;
            b->update(0.f);
        }
        deleteBubble(placeInCell(key, std::move(owned)));
        if (cell.hasCat) addHangingCat(b);
    }
    initChainBubbles();
    return true;
}

void GameLayer::addHangingCat(bubble* b) {
    m_catCount += 1;
    auto cat = std::make_unique<LittleCat>();
    gb::Node* node = cat->initCat(CAT_HANGING, b->m_mapKey, b->m_position, b->m_mapKey + 10000);
    if (node) addChild(node, catZOrder(m_catCount));
    m_hangingCats.push_back(std::move(cat));
    b->m_hasCat = true;
}

int GameLayer::setBubbleToMap(bubble* shot) {
    if (!shot) return -1;
    float best = 1000.f;
    float ceilingLine = 660.f;
    int result = -1;
    for (const auto& [key, cell] : m_bubbleStaticMap) {
        if (cell->state != 0) continue;
        const gb::Vec2 home = cell->m_staticPosition;
        if (shot->m_hitCeiling) {
            // Keys run top to bottom, so only the highest free row qualifies.
            if (home.y < ceilingLine) continue;
            ceilingLine = home.y;
        }
        if (home.x == 480.f) continue;  // the half cell past the right edge
        const float d = home.distance(shot->m_position);
        if (d < best) {
            best = d;
            result = key;
        }
    }
    if (result == -1) return -1;
    shot->m_staticPosition = m_bubbleStaticMap[result]->m_staticPosition;
    deleteBubble(placeInCell(result, std::unique_ptr<bubble>(shot)));
    shot->m_mapKey = result;
    shot->m_phase = 3;
    shot->addB2Body(false);
    shot->addB2Joint(getCeilingBody());
    return result;
}

std::unique_ptr<bubble> GameLayer::placeInCell(int key, std::unique_ptr<bubble> b) {
    OwnedBubble& cell = m_bubbleStaticMap[key];
    std::unique_ptr<bubble> previous = cell.take();
    cell = OwnedBubble(std::move(b));
    return previous;
}

bubble* GameLayer::getBubble(int code) {
    bubble* b = makeQueueBubble(code, getGunPosition()).release();
    if (code > 0) addBubbleParticle(b);
    return b;
}

void GameLayer::deleteBubble(std::unique_ptr<bubble> b) {
    if (!b) return;
    b->removeB2Body();
    b->removeSprite();
}

void GameLayer::clearMap() {
    for (auto& entry : m_bubbleStaticMap) deleteBubble(entry.second.take());
    m_bubbleStaticMap.clear();
    for (bubble* b : m_flyingBubbles) deleteBubble(std::unique_ptr<bubble>(b));
    m_flyingBubbles.clear();
    // Shots that touched something are still owned by the layer until they land.
    for (bubble* b : m_landedBubbles) deleteBubble(std::unique_ptr<bubble>(b));
    m_landedBubbles.clear();
    for (auto& b : m_bonusBubbles) deleteBubble(std::move(b));
    m_bonusBubbles.clear();
    m_chainKeys.clear();
}
