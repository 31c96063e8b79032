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
#include <vector>

#include "BoardGeometry.h"
#include "BubbleCodes.h"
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
    int setBubbleToMap(bubble* shot);
    bubble* getBubble(int code);
    void clearMap();

    bool checkState(int a, int b, int filter, int key) const;
    int getNeighbourKey(int key, int direction) const;
    // The neighbour as a query with `filter` sees it: a lock hides its
    // neighbours from every filter but FILTER_ANY and FILTER_CHAIN.
    int getNeighbourKey(int key, int direction, int filter) const;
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

    std::map<int, bubble*> m_bubbleStaticMap;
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
    std::vector<LittleCat*> m_hangingCats;
    int m_catCount = 0;

    // ---- Shots in flight ----
    bool throughBubble(bubble* boardBubble, bubble* shot);
    void addMoveEndBubble(bubble* shot, bubble* other);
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
    void deleteBubble(bubble* b);
    void decorateLock(bubble* lock, int direction);
    void addHangingCat(bubble* b);

    BubbleWorld* m_physics = nullptr;
    MyContactListener* m_contactListener = nullptr;
};
