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
#include <string>
#include <vector>

#include "BoardGeometry.h"
#include "BubbleCodes.h"
#include "OwnedBubble.h"
#include "engine/base/Types.h"
#include "kbGameLayer.h"

class BoardSearch;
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

    // ---- Matching, bursting and falling ----
    // GameLayerMatch.cpp decides what a landed shot bursts (the searches
    // themselves are BoardSearch's), GameLayerEraseLists.cpp tests and cleans
    // the lists, GameLayerElimination.cpp bursts them, GameLayerRecolour.cpp
    // turns colour changers, random-colour bubbles and the special prop's
    // targets, GameLayerFalling.cpp drops what no longer hangs, and
    // GameLayerBubbleParticles.cpp decorates the special bubbles.
    //
    // How the shot flight drives them:
    //  - A shot landed in cell `key` (the key setBubbleToMap returned):
    //    getEraseBubbles(key) clears m_eraseList and, when the shot bursts
    //    anything, fills it and returns true. m_eraseList may then hold a key
    //    more than once (a six-colour shot): collect the keys not yet in the
    //    turn's list, then clear m_eraseList.
    //  - The turn's collected keys burst, once every shot of the turn is
    //    resolved: put them in m_eraseList, zero the four removal counters and
    //    m_turnScore, then
    //        const float delay = countEraseDeley(m_eraseList);
    //        doEraseBubble(delay, needChnageColor(m_eraseList), false);
    //        getSeparateBubble(m_separateList);
    //        SeparateBubble(delay);
    //    and end the turn `delay` seconds later. The first burst waits for the
    //    longest special's animation, each next one m_eraseStagger later;
    //    doEraseBubble empties m_eraseList and holds the board still
    //    (m_waitTimer) until the last burst.
    //  - A super bubble's passes: m_eraseList holds the keys it crossed; set
    //    m_eraseStagger to 0, getSixRoundSpecialBubbleList(m_eraseList, code of
    //    the first entry, FILTER_SPECIAL_TRIGGER), removeUnlockChainKey(), then
    //    burst and drop as above with the pop-sound flag of the first batch.
    //  - At the end of every turn changeRandomBubble() steps the random-colour
    //    bubbles; after it checkBubbleIsMapHave(gun code) tells whether the gun
    //    bubble's colour is still on the board (false: it has to go).
    bool getEraseBubbles(int key);
    bool getSixRoundBubble(int key, std::vector<int>& list, int reference, int filter,
                           int direction);
    void getSixRoundBubbleList(std::vector<int>& list, int reference, int filter, int direction);
    void getSixRoundSpecialBubble(int key, std::vector<int>& list, int reference, int filter);
    void getSixRoundSpecialBubbleList(std::vector<int>& list, int reference, int filter);
    void pushSpecailList(int key, std::vector<int>& list);
    bool getBombBubbleList(int key, std::vector<int>& list, int reference, int filter);
    bool getSameRowBubble(int key, std::vector<int>& list, int spread);
    bool getSameColumnBubble(int key, std::vector<int>& list, int spread);

    float countEraseDeley(const std::vector<int>& list) const;
    void doEraseBubble(float delay, bool recolour, bool popSound);
    bool isHaveSpeicalBubbleTriger(const std::vector<int>& list) const;
    bool needChnageColor(const std::vector<int>& list) const;
    bool removeSpecialKey(std::vector<int>& list, int code) const;
    void removeUnlockChainKey(std::vector<int>& list) const;

    void getChangeColorBubble(int key, std::vector<int>& list);
    void doChangeColorBubble(int key, float delay);
    void changeRandomBubble();
    void specialChange(int kind);
    void changeSpecialBubble(int filter);
    void addBubbleParticle(bubble* b);
    static void removeParticle(gb::Node* node, int tag);

    void getSeparateBubble(std::vector<int>& list);
    void SeparateBubble(float delay);
    // Seconds between the cats of one drop of `dropped` bubbles.
    static float catReleaseStagger(int dropped);

    std::vector<int> m_separateList;
    float m_eraseStagger = 0.f;   // between the bursts of one batch
    int m_turnScore = 0;          // unmultiplied points of the turn
    bool m_superPending = false;  // a super bubble's passes burst: bursts fix the turn score
    // The board scrolls only while this is at least 0; a batch sets it to
    // minus its last burst time.
    float m_waitTimer = 0.f;
    // What the batch bursting now holds, by kind (the scoring counts them).
    int m_removedColourCount = 0;
    int m_removedSpecialCount = 0;
    int m_removedCatCount = 0;
    int m_removedOtherCount = 0;

    // Called while bursting and dropping, answered by the scoring, skill and
    // cat features.
    int getRemoveBubbleScore(int key, bool bonus);
    int getDropBubbleScore(int key, bool bonus);
    void getRemoveBubbleNum(int& colour, int& special, int& cat, int& other);
    void getSillEnergy();
    void addAnimalSkillPower(int amount);
    void removeCatByMapKey(int key, float delay);
    void playCatAnim(const std::string& movement);
    void littleCatAction(int kind);

  private:
    BoardSearch searchOver(std::vector<int>& list) const;
    // The code at a key; 0 for an empty cell or a key off the board.
    int codeAt(int key) const;
    // Puts an empty cell in place of the bubble at `key` and hands the bubble
    // out; null for a key the board does not have.
    std::unique_ptr<bubble> takeBubble(int key);
    BoardGeometry geometry() const;
    // Takes the bubble's body, spring and sprite away with it.
    void deleteBubble(std::unique_ptr<bubble> b);
    void decorateLock(bubble* lock, int direction);
    void addHangingCat(bubble* b);

    std::unique_ptr<BubbleWorld> m_physics;
    std::unique_ptr<MyContactListener> m_contactListener;
};
