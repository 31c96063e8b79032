#pragma once
// The level layer. Its members are spread over several source files by
// concern: GameLayerPhysics.cpp (world, walls, stepping), GameLayerBoard.cpp
// (the board model's entries: building, snapping, queries, locks),
// GameLayerElimination.cpp (matching, bursting, falling), GameLayerShot.cpp
// (firing, flight, landing and the end of a turn), GameLayerScore.cpp,
// GameLayerCombo.cpp and GameLayerStars.cpp (points, combos, the star bar),
// GameLayerCats.cpp (the little cats), GameLayerLifecycle.cpp
// (construction, HUD, starting a level, pause), GameLayerLoop.cpp (the frame,
// scrolling), GameLayerFlow.cpp (the game steps and the level end, decided by
// LevelFlow and shown by WinShow), GameLayerAim.cpp (touches and the aim line),
// GameLayerQueue.cpp (the cannon and the next bubble), GameLayerMoves.cpp (the
// moves), GameLayerPropButtons.cpp
// and GameLayerProps.cpp (the four props, kept by PropBar), GameLayerSkills.cpp
// (the lanterns and the animal bar, kept by SkillHud), GameLayerAnimal.cpp (the
// animal, an AnimalView). The aim, the cannon's queue, the score HUD, the
// combo view, the cats and the tutorial steps are parts of their own
// (AimLine, CannonQueue, ScoreHud, ComboView, CatsView, LevelGuideSteps) that
// never call the layer; LevelDump reads it for the headless dump.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/TurnResolver.h"
#include "board/TurnRules.h"
#include "board/BubbleCodes.h"
#include "board/SkillTable.h"
#include "profile/TutorialData.h"
#include "engine/base/Types.h"
#include "level/AimLine.h"
#include "level/KeyAim.h"
#include "level/CannonQueue.h"
#include "level/AnimalView.h"
#include "level/HudMoment.h"
#include "level/LevelGuideSteps.h"
#include "level/CatsView.h"
#include "level/ComboView.h"
#include "level/ScoreHud.h"
#include "level/BoardScroll.h"
#include "level/LevelFlow.h"
#include "level/ShotFlight.h"
#include "level/WinShow.h"
#include "level/LevelIntro.h"
#include "level/BoardBubbles.h"
#include "level/BoardView.h"
#include "level/bubble.h"
#include "level/kbGameLayer.h"

namespace gb {
class Animation;
class Armature;
class ProgressTimer;
class Label;
class LabelBMFont;
class MenuItemSprite;
class Sprite;
class SpriteBatchNode;
class Touch;
class Widget;
}  // namespace gb

class BubbleWorld;
class LittleCat;
class MyContactListener;
class PropBar;
class SkillHud;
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

    // ---- The board (board/Board holds the cells; the level draws them) ----
    bool initializeBubbleMap(const gb::Rect& rect, float cellWidth);
    bool initBubbleStateMap(int rowsShown);
    void initChainBubbles();
    void initAChain(int key);
    // Takes the shot over when it returns a key; with -1 the caller keeps it.
    int setBubbleToMap(bubble* shot);
    // The board model, and its cells as the level's bubbles (null for a key
    // the board does not hold).
    Board& board() { return m_board; }
    const Board& board() const { return m_board; }
    bubble* bubbleAt(int key) const { return asBubble(m_board.cell(key)); }
    BoardBubbles boardBubbles() const { return BoardBubbles(m_board.cells()); }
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
    gb::Vec2 getGunPosition() const { return CannonQueue::kGunSpot; }

    // The level being played (the configuration's shared record, not owned);
    // the board is built from it.
    LevelData* m_levelData = nullptr;

    // ---- Locks and chains ----
    // The chain pieces of the lock at `key` along one direction of its group.
    std::vector<int> getChainPieces(int key, int direction) const;
    void unLockChain(int key);

    // ---- Shots in flight ----
    bool throughBubble(bubble* boardBubble, bubble* shot);
    void addMoveEndBubble(bubble* shot, bubble* other);
    // The shots of the turn from the cannon until they land or leave.
    ShotFlight m_flight;
    std::vector<int> m_eraseList;
    int m_bonusMarker = -1;

    // ---- Lifecycle, HUD and the frame ----
    void onEnter() override;
    void onExit() override;
    void startGame() override;
    void update(float dt) override;
    void resume() override;
    void pause(gb::Ref* sender, int touchEvent) override;
    using kbGameLayer::pause;
    void readOldUIPosition();
    void hideUI();
    void showUI(float t);
    void showBubble();
    float playReady();
    void playGo();
    void playReadyGo();
    void playBgMusic();
    void toNextGameState();
    DeadLineState checkDeadLine();
    bool moveUpBubbleMap(float dt);
    bool moveDownBubbleMap(float dt, DeadLineState state);
    // Moves the ceiling body, the top line and every cell's home and drawn
    // position by dy points.
    void moveBoardBy(float dy);
    void updateAllBubble(float dt);
    // The game step (LevelFlow owns it); every change is logged by the next
    // frame.
    GameStep gameStep() const { return m_flow.currentStep(); }
    void setGameStep(GameStep step) { m_flow.enterStep(step); }
    FinishKind finishKind() const { return m_flow.finishKind(); }
    // The moves left (LevelFlow counts them).
    int movesLeft() const { return m_flow.movesLeft(); }
    void setMovesLeft(int moves) { m_flow.setMovesLeft(moves); }
    void setRandomColourCycles();

    int m_lastLoggedStep = -1;
    int m_levelIndex = 0;
    DeadLineState m_deadLineState = DeadLineState::InBand;
    float m_lowestBubbleY = 8000.f;
    int m_introSpeed = 1;
    gb::Sprite* m_topLine = nullptr;
    // The HUD's slide-in and ready-go (readOldUIPosition, hideUI, showUI, playReadyGo).
    LevelIntro m_intro;
    bool m_updateScheduled = false;
    gb::Widget* m_uiRoot = nullptr;
    gb::Node* m_gunPoint = nullptr;
    gb::Node* m_nextPoint = nullptr;
    gb::MenuItemSprite* m_swapButton = nullptr;
    gb::Node* m_seat = nullptr;
    gb::LabelBMFont* m_movesLabel = nullptr;
    gb::SpriteBatchNode* m_bubbleBatch = nullptr;
    gb::Animation* m_redExplodeAnimation = nullptr;  // retained
    gb::Widget* findWidget(const char* name) const;

    // ---- Aiming (the state and the dots are the AimLine's) ----
    void onTouchesBegan(const std::vector<gb::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<gb::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<gb::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<gb::Touch*>& touches) override;
    void ccTouchesBegan(gb::Vec2 point);
    void ccTouchesMoved(gb::Vec2 point);
    void ccTouchesEnded(gb::Vec2 point);
    void ccTouchesCancelled();
    // Keys and a gamepad: the turn keys aim, fire releases as a finger does, the
    // others press the HUD's buttons. Paused or finished, the keys go to the popup.
    bool onGameKey(gb::Key key, gb::KeyPhase phase) override;
    // Each frame: a held turn key turns the aim; the keys' aim point reaches the touch
    // handlers as a finger's would.
    void updateKeyAim();
    void fireByKey();
    bool tapHudByKey(gb::Key key);
    const KeyAim& keyAim() const { return m_keyAim; }
    void takeGun(gb::Vec2 point, bool ended);
    void adjustGunEnd();
    bool isBubbleInRect(gb::Vec2 point) const;
    bool isBubbleInScreen(gb::Vec2 point) const;
    gb::Vec2 getNextPoint(gb::Vec2 point, gb::Vec2& step, bool bounce) const;
    bool haveBubbleBetweenPoints(gb::Vec2 a, gb::Vec2 b) const;
    static float getPointLineDistance(gb::Vec2 a, gb::Vec2 b, gb::Vec2 p);
    void drawLine(float dt);
    void loadShootLine();
    void hideLine();
    // The side directions of a whirlwind shot: the aim vector turned by
    // `radians` and kept above the lowest aim line, unit length.
    gb::Vec2 sideDirection(gb::Vec2 aim, float radians) const;
    static constexpr float kSideTurnRadians = AimGeometry::kSideTurnRadians;
    // What the aim line runs into this frame.
    AimBoard aimBoard() const;
    AimLine& aimLine() { return m_aim; }
    const AimLine& aimLine() const { return m_aim; }

    // ---- The cannon and its queue (the bubbles are the CannonQueue's) ----
    int getRandomShootBubble();
    void reloadGun();
    void loadNewBubble();
    void setReloadBubble(int code);
    void swap(gb::Ref* sender);
    void showSwapTittle();
    void updateReloadBubble(float dt);
    void setBubbleToShootPosition();
    gb::Vec2 getNextBubblePosition() const { return CannonQueue::kNextSpot; }
    std::unique_ptr<bubble> makeQueueBubble(int code, gb::Vec2 spot);
    const CannonQueue& cannon() const { return m_cannon; }
    const ShotFlight& shotFlight() const { return m_flight; }
    // Tests stage shots through it.
    ShotFlight& shotFlight() { return m_flight; }

    // ---- Firing and the end of a turn ----
    bool shoot();
    void shootIn(bubble* b);
    void updateBubble(float dt);
    void endShoot();
    void resetShoot();

    // ---- Scoring, combos and stars ----
    // GameLayerScore.cpp adds the points the board's rules give and has the
    // ScoreHud float them, GameLayerCombo.cpp adds the bonus of turns in a row
    // and has the ComboView show it, GameLayerStars.cpp turns the score into
    // stars (StarRating) for the HUD's star bar and shows the gold.
    void showCombo(int unused);
    void addComboEffect();
    void removeComboEffect();
    void playComboSound();
    void setStarPosition();
    int getCurrenStarPercentage(int score);
    int getFinalStar() const;
    void showGoldNum();
    // The star bar follows the score (and lights the stars earned) when the
    // HUD has one.
    void refreshStarBar();
    const ComboView& comboView() const { return m_combo; }
    // The points `points` are worth with the worn suit, as the score counts them.
    int scoredPoints(int points) const;
    void addScore(int score, gb::Vec2 position, float delay, int kind);
    int m_score = 0;
    float m_scoreFactor = 1.f;
    int m_comboCount = 0;

    // ---- Little cats (the CatsView keeps and shows them) ----
    void updateSaveCats(float dt);
    const CatsView& cats() const { return m_cats; }

    // ---- Tutorial steps (the records and rules are the LevelGuideSteps') ----
    // Index in the level's records of the first with that id, or -1.
    int haveThisTutorial(int id) const;
    // Index of the first record shown at that point, or -1.
    int haveThisTutorial(TutorialAppear appear) const;
    void guideAfterReadyGo();
    void guideAfterFirstShoot();
    void fillSkillForGuide(const TutorialData& record);
    void resetGuideSteps();
    // A forced vertical shot is asked for and the aim is more than 3 degrees off.
    bool isForcedShotHeld() const;
    static constexpr int kNotAPropStep = LevelGuideSteps::kNotAPropStep;
    // The prop (a PropKind) a prop step hands out; kNotAPropStep for other steps.
    static int propOfGuideStep(int guideId);
    // A prop step handing out this prop shows, its popup has opened and the
    // prop is unlocked.
    bool isPropGuideShowing(int kind) const;
    LevelGuideSteps& guideSteps() { return m_guide; }
    const LevelGuideSteps& guideSteps() const { return m_guide; }

    // ---- Moves ----
    // GameLayerMoves.cpp: the moves label and the bubbles that change it.
    void showLastBubble(int moves);
    void addMoves();
    void reduceMoves();
    void showAddMoves(gb::Vec2 position, float delay);
    void showReduceMoves(gb::Vec2 position, float delay);
    void warningLastBubble();

    // ---- The level end (GameLayerFlow.cpp) ----
    // Each frame's end check, the win's banner, final drop and bonus, the
    // level-end popup and its continue offers. LevelFlow decides each.
    void checkLevelEnd(float dt);
    void dead(gb::Vec2 position, float delay);
    // In play with no cat left and no shot under way: the banner; once the
    // banner is over: the final drop.
    void advanceWinOnceCatsFreed();
    void finalDrop();
    void showRainbow();
    void showRainbow2();
    bool updateEraseLastBubble(float dt);
    void eraseLastBubble();
    void finishLevel(float dt);
    // Stores a decided win once (the record, its stars, the next level); the
    // win's stars.
    int recordWin();
    // The player leaves the level by the pause popup.
    void leaveLevel() override;
    void closeGoOn() override;
    void hitDead() override;
    void revive() override;
    void addedBubbleGoOn() override;
    int levelIndex() const override { return m_levelIndex; }
    void loadFinishWinData();
    void loadFinishLseData();

    // The banner, the rainbow and the bonus bubbles of the win.
    const WinShow& winShow() const { return m_winShow; }
    int m_loseSheetsLoaded = 0;

    // ---- Matching, bursting and falling ----
    // The rules are the board model's: board/TurnRules decides what a landed
    // shot bursts, what falls and what each bubble is worth, board/TurnResolver
    // bursts a batch and drops what no longer hangs, and BoardView plays what
    // they decided. The members below (GameLayerElimination.cpp) are the
    // level's entries into them, with the sounds, credits and the hold on the
    // board the level adds; GameLayerBubbleParticles.cpp decorates the
    // special bubbles.
    //
    // The shot flight (ShotFlight) hands a landed shot's key to the
    // turn (TurnResolver::collectLanding), and at the end of the turn, or
    // after each pass of a super bubble, burstAndDrop() has the turn resolve
    // the batch and plays what it decided.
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
    // The batch in m_eraseList bursts, then what no longer hangs falls, both
    // starting `delay` from now.
    void burstAndDrop(float delay, bool recolour, bool popSound);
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

    std::vector<int> m_separateList;
    float m_eraseStagger = 0.f;  // between the bursts of one batch
    int m_turnScore = 0;         // unmultiplied points of the turn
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
    void updateLittleCats(float dt);

    // ---- The player's animal (AnimalView) ----
    void loadCat(gb::Vec2 gunPoint);
    bool isAnimalTossing() const { return m_animal.isTossing(); }

    // ---- Hooks answered by the HUD and the scoring ----
    void readScoreFactor();
    void showLevelScores();
    void resetLevelCounters();
    void showSavedCats();

    // ---- Props: the aim line, the super bubble, the six-colour bubble and the special ----
    // PropBar keeps the buttons (PropRules their rules); GameLayerPropButtons.cpp
    // hands it the level, GameLayerProps.cpp buys and uses the props (kinds as
    // in PropTable.h).
    void buildPropButtons();
    void showThisLevelProp();
    void updatePropNumber();
    void updatePropTouchable();
    void popTools();
    bool isPropOffered(int kind) const;
    bool isPropUnlocked(int kind) const;
    int propPrice(int kind) const;
    gb::Widget* propButton(int kind) const;
    const PropBar& propBar() const;
    void useLineCallback(gb::Ref* sender, int touchEvent);
    void useSuperBubbleCallback(gb::Ref* sender, int touchEvent);
    void useSixColorCallback(gb::Ref* sender, int touchEvent);
    void useSpecialCallback(gb::Ref* sender, int touchEvent);
    void statisticsPropUse();
    // A tap on a prop button: buys the prop when none is owned, then uses it.
    void useProp(int kind, int touchEvent);
    void applyProp(int kind);
    // The super or six-colour bubble has been fired: its button is free again.
    void restorePropButton(int kind);
    // The tutorials' rules for the prop buttons while a tutorial step runs.
    void updateLineGuideTouch();
    void updateSuperBubbleGuideTouch();
    void updateSixBubbleGuideTouch();
    void updateSpecailGuideTouch();

    // ---- Animal skills: the four lanterns and the animal's power (SkillHud) ----
    void buildSkillHud();
    const SkillHud& skillHud() const;
    void resetSkills();
    void showAnimalSkillPhoto();
    // A tutorial popup has finished opening; a skill or prop tap clears it.
    void setGuideLoaded();
    bool isGuideLoaded() const { return m_guideLoaded; }
    void fillRedSkill(float amount, float duration);
    void fillBlueSkill(float amount, float duration);
    void fillGreenSkill(float amount, float duration);
    void fillYellowSkill(float amount, float duration);
    void fillSkill(Skill_Color colour, float amount, float duration);
    bool isSkillShown(Skill_Color colour) const;

    void redTapCallback(gb::Ref* sender, int touchEvent);
    void blueTapCallback(gb::Ref* sender, int touchEvent);
    void greenTapCallback(gb::Ref* sender, int touchEvent);
    void yellowTapCallback(gb::Ref* sender, int touchEvent);
    void tapSkill(Skill_Color colour, int touchEvent);
    void useSillDone(Skill_Color colour);

    // The skill chosen for the coming shot; the shot clears it.
    int getSkillCombinationState();
    void clearChosenSkills();
    // The add-energy and drain bubbles' effects.
    void addEnergy(gb::Vec2 position, float delay, int colour);
    void emptyEnergy(gb::Vec2 position, float delay);
    // The frame's part: the bars move by themselves, the lights and the
    // animal bar's glow follow the values.
    void updateEnergyBar(float dt);
    void updateSkillButtonLight();
    void showAnimalFillParticle(float dt);

    void useAnimalSkillCallback(gb::Ref* sender, int touchEvent);
    void useAnimalSkill();

  private:
    // The level of the running scene (getInstance), set while one exists.
    static GameLayer* s_instance;
    // What the HUD's rules see of the level now.
    HudMoment hudMoment() const;
    // The code at a key; 0 for an empty cell or a key off the board.
    int codeAt(int key) const { return m_board.codeOf(key); }
    void loadResources();
    void releaseResources();
    void buildLevelLayer();
    void hangVisibleCells();
    // Where the board stands for the scrolling.
    BoardStand boardStand() const;
    // The level's first tutorial record for that appearance point, or null.
    const TutorialData* tutorialAt(int appear) const;
    // Marks the level as ending and shows the end's popup after its delay.
    void scheduleFinish(const LevelEnd& end);
    StepTutorials stepTutorials() const;
    // Back to play after a continue offer was taken.
    void goOnPlaying();
    void shakeScene();
    // The level's forced code the first time, a drawn colour after that.
    int forcedOrRandom(bool& forcedUsed, int forcedCode);
    // Gives the queue the layer, the board's colours and the wall body.
    void attachCannon();
    // Fills the tutorial steps' hooks with the level, the profile and the popup.
    void attachGuideSteps();
    // Takes the bubble's body, spring and sprite away with it.
    void deleteBubble(std::unique_ptr<bubble> b);
    void addHangingCat(bubble* b);

    // Fills the hooks the bubbles' animations and the contacts call.
    void hookUpBubbles();
    void hookUpContacts();
    void hookUpFlight();
    void hookUpBoardView();

    // What a burst sets off by the bubble's kind (its moves, energy or
    // death); called as its burst starts.
    void followUpBurst(bubble& b, int kind);
    // Playing what the turn's rules decided: the sounds and credits a batch
    // starts with, its bursts, what it leaves for the frame, its falls.
    BatchSetting batchSetting(float delay, bool recolour) const;
    void playBatch(float delay, bool recolour, bool popSound, bool withFalls);
    void startBatch(const std::vector<int>& keys, bool popSound);
    void endBatch(const TurnResult& result, size_t count);
    void playFalls(const TurnResult& result);

    Board m_board;
    TurnRules m_rules{m_board};
    TurnResolver m_turn{m_board};
    BoardView m_boardView{m_board, this};
    // What a used prop changes in the level itself.
    void takePropEffect(int kind);

    bool m_guideLoaded = false;
    std::unique_ptr<SkillHud> m_skillHud;
    std::unique_ptr<PropBar> m_propBar;
    AnimalView m_animal{this, [this] { return m_comboCount >= 5; }};
    LevelFlow m_flow;
    WinShow m_winShow{this, [this](int points, gb::Vec2 at) { addScore(points, at, 0.f, 1); }};
    std::unique_ptr<BubbleWorld> m_physics;
    std::unique_ptr<MyContactListener> m_contactListener;
    AimLine m_aim;
    KeyAim m_keyAim;
    CannonQueue m_cannon;
    LevelGuideSteps m_guide;
    ScoreHud m_hud;
    ComboView m_combo;
    CatsView m_cats;
};
