// The board as the level names it: the model (board/Board) holds the cells
// and answers the queries, the board's view (BoardView) draws them; the
// level builds, snaps, locks and unlocks through these entries.
#include "profile/GameConfig.h"
#include "level/GameLayer.h"
#include "profile/LevelData.h"
#include "level/bubble.h"
#include "engine/base/Log.h"

// Passes the level's board calls to the cell model and its view, and moves bubbles between their
// owners. The board is sized here first, then initBubbleStateMap fills and draws it. A landed shot
// enters a cell through setBubbleToMap, and bubbles taken off go through deleteBubble to the
// view's dispose.
bool GameLayer::initializeBubbleMap(const gb::Rect& rect, float cellWidth) {
    const GameConfig* config = GameConfig::getInst();
    if (!config) gb::log("initializeBubbleMap: no configuration, the board has no columns");
    if (!m_levelData) gb::log("initializeBubbleMap: no level, the board has no rows");
    int rows = 0;
    // The two counts are added and then made even: 7 and 4 give 11, which becomes 12. Without a
    // level the board gets 0 rows.
    if (m_levelData) rows = m_levelData->totalLineNum + m_levelData->targetbubble;
    if (rows % 2 != 0) rows += 1;  // an even count keeps the odd rows the shifted ones
    return m_board.setSize(rect, cellWidth, config ? config->getCol() : 0, rows);
}

bool GameLayer::initBubbleStateMap(int rowsShown) {
    const std::vector<std::vector<int>> noGrid;
    const auto& grid = m_levelData ? m_levelData->targetGrids : noGrid;
    // The old bubbles are taken out and disposed of before the grid fills the cells again.
    for (auto& old : m_board.takeAllCells()) deleteBubble(asBubble(std::move(old)));
    m_boardView.drawCells(m_board.fillFromGrid(grid, rowsShown));
    return true;
}

void GameLayer::addHangingCat(bubble* b) {
    m_cats.hangCat(b->m_mapKey, b->m_position);
}

// Returns the cell's key, or -1 when there is no shot or no cell for it. On -1 the caller still
// owns the shot; otherwise ownership passes to the board.
int GameLayer::setBubbleToMap(bubble* shot) {
    if (!shot) return -1;
    const int result = m_board.snapKeyFor(*shot);
    if (result == -1) return -1;
    shot->m_staticPosition = m_board.cellHome(result);
    // Whatever the cell held before is disposed of. The lines below still use the raw pointer, so
    // they rely on the cell keeping the shot alive.
    deleteBubble(placeInCell(result, std::unique_ptr<bubble>(shot)));
    shot->m_mapKey = result;
    shot->m_phase = BubblePhase::OnBoard;
    // The body must come before the joint, which ties it to the ceiling's body.
    shot->addB2Body(false);
    shot->addB2Joint(getCeilingBody());
    return result;
}

// Hands back what the board gives up for this cell; the caller should pass it to deleteBubble.
std::unique_ptr<bubble> GameLayer::placeInCell(int key, std::unique_ptr<bubble> b) {
    return asBubble(m_board.put(key, std::move(b)));
}

// The bubble is released from its smart pointer, so the caller owns it.
bubble* GameLayer::getBubble(int code) {
    bubble* b = makeQueueBubble(code, getGunPosition()).release();
    if (code > 0) addBubbleParticle(b);
    return b;
}

void GameLayer::deleteBubble(std::unique_ptr<bubble> b) {
    BoardView::dispose(std::move(b));
}

// The flying and landed lists hold raw pointers that are owned here, so a bubble must not be in
// both or it would be deleted twice.
void GameLayer::clearMap() {
    for (auto& cell : m_board.takeAllCells()) deleteBubble(asBubble(std::move(cell)));
    for (bubble* b : m_flyingBubbles) deleteBubble(std::unique_ptr<bubble>(b));
    m_flyingBubbles.clear();
    // Shots that touched something are still owned by the layer until they land.
    for (bubble* b : m_landedBubbles) deleteBubble(std::unique_ptr<bubble>(b));
    m_landedBubbles.clear();
    m_winShow.dropBonus();
}

// ---- Queries ----

bool GameLayer::checkState(int a, int b, int filter, int key) const {
    return m_board.passes(a, b, filter, key);
}

int GameLayer::getNeighbourKey(int key, int direction) const {
    return m_board.neighbourOf(key, direction);
}

int GameLayer::getNeighbourKey(int key, int direction, int filter) const {
    return m_board.neighbourOf(key, direction, filter);
}

gb::Vec2 GameLayer::getStaticPosition(int key) const {
    return m_board.cellHome(key);
}

bool GameLayer::isShiftedRow(int row) const {
    return m_board.rowIsShifted(row);
}

int GameLayer::getBubblesNumber(int filter) const {
    return m_board.countMatching(filter);
}

int GameLayer::getRandomBubbleKey(int filter) const {
    return m_board.randomKeyMatching(filter);
}

gb::Rect GameLayer::getInnerBoardRect() const {
    return m_board.innerArea();
}

// Replaces the list's contents, while getAllBublle below appends to them.
void GameLayer::getBubbleTypeList(std::vector<int>& list, int filter, bool wholeBoard) const {
    list = m_board.codesMatching(filter, wholeBoard);
}

void GameLayer::getAllBublle(std::vector<int>& list) const {
    m_board.appendOccupiedKeys(list);
}

bool GameLayer::checkBubbleIsMapHave(int code) const {
    return m_board.holdsCode(code);
}

// ---- Locks and chains ----

void GameLayer::initChainBubbles() {
    for (int key : m_board.chainKeys()) {
        // Of the chain keys, those whose state is a lock code start a drawing.
        if (isLockCode(bubbleAt(key)->m_chainState)) initAChain(key);
    }
}

std::vector<int> GameLayer::getChainPieces(int key, int direction) const {
    return m_board.chainPiecesOf(key, direction);
}

void GameLayer::initAChain(int key) {
    m_boardView.drawLock(key);
}

void GameLayer::unLockChain(int key) {
    // The model unlocks first, and its result tells the view what to show.
    m_boardView.showUnlocked(m_board.unlockAt(key));
}
