#pragma once
// The level layer. Its members are spread over several source files by
// concern: GameLayerPhysics.cpp (world, walls, stepping), GameLayerBoard.cpp
// (building the board, snapping), GameLayerBoardQueries.cpp (queries and
// neighbours), GameLayerChains.cpp (locks and chain pieces), GameLayerShot.cpp
// (what a contact does to a shot), GameLayerPending.cpp (hooks whose real
// behaviour lives with the features that own them).
#include <box2d/box2d.h>

#include <list>
#include <map>
#include <memory>
#include <vector>

#include "BoardGeometry.h"
#include "BubbleCodes.h"
#include "OwnedBubble.h"
#include "engine/base/Types.h"
#include "kbGameLayer.h"

class bubble;
class BubbleWorld;
class LittleCat;
class MyContactListener;
struct LevelData;

class GameLayer : public kbGameLayer {
  public:
    static GameLayer* create();
    static GameLayer* getInstance();
    GameLayer();
    ~GameLayer() override;
    bool init() override;

    // ---- Physics world and contacts ----
    void resetWord();
    void stepWorld();
    b2World* getWorld() const;
    b2Body* getCeilingBody() const;
    b2Body* getWallBody() const;
    b2Fixture* getCeilingFixture() const;
    float m_screenHeight = 800.f;

    // ---- Board model ----
    bool initializeBubbleMap(const gb::Rect& rect, float cellWidth);
    bool initBubbleStateMap(int rowsShown);
    void initChainBubbles();
    void initAChain(int key);
    // Takes the shot over when it returns a key; with -1 the caller keeps it.
    int setBubbleToMap(bubble* shot);
    // Puts `b` into the cell and hands back the bubble that was there, for the
    // caller to dispose of (or to let its sprite finish an animation first).
    std::unique_ptr<bubble> placeInCell(int key, std::unique_ptr<bubble> b);
    // A new bubble for the caller to own (it goes into a shot list).
    bubble* getBubble(int code);
    void clearMap();

    bool checkState(int a, int b, int filter, int key) const;
    int getNeighbourKey(int key, int direction) const;
    // The neighbour as a query with `filter` sees it: a lock hides its
    // neighbours from every filter but FILTER_ANY and FILTER_CHAIN.
    int getNeighbourKey(int key, int direction, int filter) const;
    // Read from the cells, which carry their homes as the board moves;
    // (0, 0) and false for a cell or row the board does not have.
    gb::Vec2 getStaticPosition(int key) const;
    bool isShiftedRow(int row) const;
    int getBubblesNumber(int filter) const;
    int getRandomBubbleKey(int filter) const;
    void getBubbleTypeList(std::vector<int>& list, int filter, bool wholeBoard) const;
    void getAllBublle(std::vector<int>& list) const;
    bool checkBubbleIsMapHave(int code) const;
    gb::Rect getInnerBoardRect() const;
    gb::Vec2 getGunPosition() const { return gb::Vec2{240.f, 105.f}; }

    // The level being played (the configuration's shared record, not owned);
    // the board is built from it.
    LevelData* m_levelData = nullptr;

    std::map<int, OwnedBubble> m_bubbleStaticMap;
    gb::Rect m_bubbleMapRect;
    float m_cellWidth = 0.f;
    float m_rowHeight = 0.f;
    int m_colNum = 0;
    int m_rowNum = 0;
    int m_lineCount = 0;
    std::vector<int> m_chainKeys;

    // ---- Locks and chains ----
    // The chain pieces of the lock at `key` along one direction of its group.
    std::vector<int> getChainPieces(int key, int direction) const;
    void unLockChain(int key);

    // ---- Little cats hanging on the board ----
    std::vector<std::unique_ptr<LittleCat>> m_hangingCats;
    int m_catCount = 0;

    // ---- Shots in flight ----
    bool throughBubble(bubble* boardBubble, bubble* shot);
    void addMoveEndBubble(bubble* shot, bubble* other);
    // The layer owns the shots in both lists; a shot moves from one to the
    // other inside a contact, and into a cell when it lands (clearMap() drops
    // whatever is still listed).
    std::list<bubble*> m_flyingBubbles;
    std::list<bubble*> m_landedBubbles;
    std::vector<int> m_eraseList;
    bool m_isShooting = false;
    bool m_superShot = false;
    int m_windCount = 0;
    int m_bonusMarker = -1;

    // ---- Hooks answered by the skills, scoring and level-end features ----
    void showReduceMoves(gb::Vec2 position, float delay);
    void showAddMoves(gb::Vec2 position, float delay);
    void addEnergy(gb::Vec2 position, float delay, int colour);
    void emptyEnergy(gb::Vec2 position, float delay);
    void dead(gb::Vec2 position, float delay);
    void addScore(int score, gb::Vec2 position, float delay, int kind);
    void addBubbleParticle(bubble* b);

  private:
    BoardGeometry geometry() const;
    // Takes the bubble's body, spring and sprite away with it.
    void deleteBubble(std::unique_ptr<bubble> b);
    void decorateLock(bubble* lock, int direction);
    void addHangingCat(bubble* b);

    std::unique_ptr<BubbleWorld> m_physics;
    std::unique_ptr<MyContactListener> m_contactListener;
};
