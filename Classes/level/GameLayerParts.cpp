// The level's entries that hand a call straight to one of its collaborators
// (the board, the aim, the cannon, the HUDs, the cats, the flow...) or answer a
// query from their state. They call no other member of the level, so the
// level's other two files can call them (see GameLayerFrame.cpp).

#include "common/Navigator.h"
#include "common/PopupTags.h"
#include "common/RunningScene.h"
#include "common/ShakeAction.h"
#include "common/VisibleRect.h"
#include "common/kbAutoFitBgLayer.h"
#include "common/kbUtil.h"
#include "common/wmGameSound.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteBatchNode.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/Widget.h"
#include "level/BubbleEffects.h"
#include "level/BubbleSprites.h"
#include "level/BubbleWorld.h"
#include "level/GameLayer.h"
#include "level/LevelStage.h"
#include "level/LittleCat.h"
#include "level/MyContactListener.h"
#include "level/NodeTags.h"
#include "level/PropBar.h"
#include "level/SkillHud.h"
#include "level/SpecialDecorations.h"
#include "level/StarRating.h"
#include "level/bubble.h"
#include "profile/GameConfig.h"
#include "profile/GlobalData.h"
#include "profile/LevelData.h"
#include "profile/PriceTable.h"
#include "profile/PropTable.h"
#include "profile/TutorialData.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The guide shown once, the first time a combo runs past 8.
constexpr int kLongComboGuide = 74;

// Handed to the combo as a callback by addComboEffect. The profile's flag is tested first, so
// later calls return before a guide is opened.
void showLongComboGuideOnce() {
    GlobalData& profile = GlobalData::getSingleton();
    if (profile.isGuideShown(kLongComboGuide)) return;
    Navigator* nav = Navigator::active();
    GameConfig* config = GameConfig::getInst();
    if (nav && config) nav->openGuide(config->getALevelTutorialData(kLongComboGuide));
    profile.setGuideShown(kLongComboGuide);
}

// Moves an add-moves or a reduce-moves bubble changes.
constexpr int kMovesABubbleChanges = 2;

// The number pops up where the bubble burst and flies to the moves label
// beside the swap button; `arrived` runs when it gets there.
void flyMovesNumber(GameLayer* layer, const char* frame, gb::Vec2 from, float delay,
                    void (GameLayer::*arrived)()) {
    // The target is read once, when the number is created, so it doesn't follow a button that
    // moves later. Without a swap button the number flies to (0, 20).
    const gb::Vec2 to = (layer->m_swapButton ? layer->m_swapButton->getPosition() : gb::Vec2{}) +
                        gb::Vec2{0.f, 20.f};
    gb::Sprite* number = createFrameSprite(frame);
    number->setPosition(from);
    // Hidden until the delay has run out; the Show step in the sequence below reveals it.
    number->setVisible(false);
    layer->addChild(number, 10);
    // After the delay the steps take 0.2 + 0.2 + 0.3 + 0.5 + 0.3 + 0.2 = 1.7 s, so a delay of 0.5
    // s calls `arrived` at about 2.2 s. The callback stands before RemoveSelf, so it runs while
    // the number is still in the layer.
    number->runAction(gb::Sequence::create(
        gb::DelayTime::create(delay), gb::Show::create(), gb::ScaleTo::create(0.2f, 1.3f),
        gb::ScaleTo::create(0.2f, 1.f), gb::DelayTime::create(0.3f),
        gb::EaseIn::create(gb::MoveTo::create(0.5f, to), 1.8f), gb::DelayTime::create(0.3f),
        gb::ScaleTo::create(0.2f, 0.1f),
        gb::CallFunc::create([layer, arrived] { (layer->*arrived)(); }), gb::RemoveSelf::create(),
        nullptr));
}

// The touch event value that useAnimalSkillCallback acts on; it ignores the others.
constexpr int kReleased = 2;

}  // namespace

void GameLayer::ccTouchesCancelled() {
    m_aim.touchCancelled();
}

// The edges count as inside. With no configuration the width falls back to 480, so x = 480 passes
// and x = 481 doesn't.
bool GameLayer::isBubbleInScreen(gb::Vec2 p) const {
    const GameConfig* config = GameConfig::getInst();
    const float width = config ? config->getDefaultWidth() : 480.f;
    return p.x >= 0.f && p.x <= width && p.y >= 0.f && p.y <= m_screenHeight;
}

float GameLayer::getPointLineDistance(gb::Vec2 a, gb::Vec2 b, gb::Vec2 p) {
    return AimGeometry::segmentDistance(a, b, p);
}

gb::Vec2 GameLayer::sideDirection(gb::Vec2 aim, float radians) const {
    return m_aim.sideAim(aim, radians, getGunPosition());
}

void GameLayer::hideLine() {
    m_aim.hideDots();
}

// The dots are made for the code now in the gun, so they need rebuilding when the gun's bubble
// changes. They go into the bubble batch if there is one, otherwise straight into the layer.
void GameLayer::loadShootLine() {
    const int code = m_cannon.gunCode();
    gb::Node* parent = m_bubbleBatch ? static_cast<gb::Node*>(m_bubbleBatch) : this;
    m_aim.rebuildDots(parent, code);
}

void GameLayer::loadCat(gb::Vec2 gun) {
    m_animal.loadNextToCannon(gun);
}

void GameLayer::playCatAnim(const std::string& movement) {
    m_animal.playMovement(movement);
}

// Missing configuration or level data is logged, not fatal: setSize is still called, with 0
// columns or 0 rows, and its result is returned.
bool GameLayer::initializeBubbleMap(const gb::Rect& rect, float cellWidth) {
    const GameConfig* config = GameConfig::getInst();
    if (!config) gb::log("initializeBubbleMap: no configuration, the board has no columns");
    if (!m_levelData) gb::log("initializeBubbleMap: no level, the board has no rows");
    int rows = 0;
    // A level of 11 lines and a targetbubble of 2 gives 13 rows, which the next step rounds up to
    // 14.
    if (m_levelData) rows = m_levelData->totalLineNum + m_levelData->targetbubble;
    if (rows % 2 != 0) rows += 1;  // an even count keeps the odd rows the shifted ones
    return m_board.setSize(rect, cellWidth, config ? config->getCol() : 0, rows);
}

// The cat is filed under the bubble's map key, the same kind of key removeCatByMapKey later uses
// to free it.
void GameLayer::addHangingCat(bubble* b) {
    m_cats.hangCat(b->m_mapKey, b->m_position);
}

// Takes ownership: the caller's pointer is empty after the move, so the bubble must not be used
// through an old raw pointer.
void GameLayer::deleteBubble(std::unique_ptr<bubble> b) {
    BoardView::dispose(std::move(b));
}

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

// Replaces whatever the list held, unlike getAllBublle, which passes the caller's list on without
// clearing it.
void GameLayer::getBubbleTypeList(std::vector<int>& list, int filter, bool wholeBoard) const {
    list = m_board.codesMatching(filter, wholeBoard);
}

void GameLayer::getAllBublle(std::vector<int>& list) const {
    m_board.appendOccupiedKeys(list);
}

bool GameLayer::checkBubbleIsMapHave(int code) const {
    return m_board.holdsCode(code);
}

std::vector<int> GameLayer::getChainPieces(int key, int direction) const {
    return m_board.chainPiecesOf(key, direction);
}

void GameLayer::initAChain(int key) {
    m_boardView.drawLock(key);
}

// The board is unlocked first, and the view draws from what that call returns, so state and
// picture agree.
void GameLayer::unLockChain(int key) {
    m_boardView.showUnlocked(m_board.unlockAt(key));
}

void GameLayer::removeCatByMapKey(int key, float delay) {
    m_cats.freeCatsAt(key, delay);
}

void GameLayer::showSavedCats() {
    m_cats.showCount();
}

// The frame time is unused. The flag turns true from a combo of 5: at 4 it is false, at 5 true.
void GameLayer::updateSaveCats(float) {
    m_cats.cheer(m_comboCount >= 5);
}

// Only kind 1 has an effect; other kinds are ignored.
void GameLayer::littleCatAction(int kind) {
    if (kind == 1) m_cats.flyAll();
}

void GameLayer::playComboSound() {
    m_combo.playPraise();
}

// The guide is passed as a function, not opened here, so the combo code decides when to call it.
void GameLayer::addComboEffect() {
    m_combo.addEffects(m_comboCount, showLongComboGuideOnce);
}

void GameLayer::removeComboEffect() {
    m_combo.removeEffects();
}

// A search is made for this one call over the caller's list, so keys already in the list are there
// for the search to see.
bool GameLayer::getSixRoundBubble(int key, std::vector<int>& list, int reference, int filter,
                                  int direction) {
    return m_board.searchOver(list).spread(key, reference, filter, direction);
}

void GameLayer::getSixRoundBubbleList(std::vector<int>& list, int reference, int filter,
                                      int direction) {
    m_board.searchOver(list).flood(reference, filter, direction);
}

// The unnamed third parameter, a reference in the other searches, is ignored: only the key and the
// filter steer this one.
void GameLayer::getSixRoundSpecialBubble(int key, std::vector<int>& list, int, int filter) {
    m_board.searchOver(list).setOffSpecialsFrom(key, filter);
}

void GameLayer::getSixRoundSpecialBubbleList(std::vector<int>& list, int, int filter) {
    m_board.searchOver(list).setOffSpecials(filter);
}

void GameLayer::pushSpecailList(int key, std::vector<int>& list) {
    m_board.searchOver(list).addSpecialArea(key);
}

// The last two parameters are ignored; the area depends on the key and the board alone.
bool GameLayer::getBombBubbleList(int key, std::vector<int>& list, int, int) {
    return m_board.searchOver(list).addBombArea(key);
}

bool GameLayer::getSameRowBubble(int key, std::vector<int>& list, int) {
    return m_board.searchOver(list).addRow(key);
}

bool GameLayer::getSameColumnBubble(int key, std::vector<int>& list, int) {
    return m_board.searchOver(list).addColumn(key);
}

// Hands the shared m_eraseList to the rules; the scoring, energy and falling steps read that list
// afterwards. The stagger changes only when something bursts, and batchSetting copies it, so this
// call has to come first.
bool GameLayer::getEraseBubbles(int key) {
    const bool bursts = m_rules.findBursts(key, m_eraseList);
    if (bursts) m_eraseStagger = TurnRules::kBurstStagger;
    return bursts;
}

float GameLayer::countEraseDeley(const std::vector<int>& list) const {
    return m_rules.burstLead(list);
}

bool GameLayer::isHaveSpeicalBubbleTriger(const std::vector<int>& list) const {
    return m_rules.holdsTriggeringSpecial(list);
}

bool GameLayer::needChnageColor(const std::vector<int>& list) const {
    return m_rules.recoloursChangers(list);
}

bool GameLayer::removeSpecialKey(std::vector<int>& list, int code) const {
    return m_rules.dropCode(list, code);
}

void GameLayer::removeUnlockChainKey(std::vector<int>& list) const {
    m_rules.dropLinkedPieces(list);
}

// Gathers the turn's state for one batch of bursts. The same delay serves as the lead and as the
// fall delay, and any non-zero m_removedOtherCount turns the bonus on. The running score goes in
// here and comes back through endBatch or playFalls, so skipping that step would lose the batch's
// points.
BatchSetting GameLayer::batchSetting(float delay, bool recolour) const {
    BatchSetting setting;
    setting.lead = delay;
    setting.stagger = m_eraseStagger;
    setting.recolour = recolour;
    setting.superPass = m_flight.superPassPending();
    setting.bonus = m_removedOtherCount != 0;
    setting.turnScore = m_turnScore;
    setting.fallDelay = delay;
    return setting;
}

// The hold is stored as a negative timer that counts up to zero, and the longer hold wins. With
// the timer at -0.6, a batch ending at 0.5 s changes nothing, while one ending at 0.8 s sets it to
// -0.8.
void GameLayer::endBatch(const TurnResult& result, size_t count) {
    m_turnScore = result.turnScore;
    // The board holds still until the last burst.
    if (result.burstsEnd > -m_waitTimer) m_waitTimer = -result.burstsEnd;
    // The single-ball sound is kept for a batch of exactly one bubble that no super shot burst.
    if (count == 1 && !m_flight.isSuperShot()) playGameEffect("res/music/ballblast.mp3");
    // getSeparateBubble, getSillEnergy and getRemoveBubbleNum read this list, so they must be
    // called before the batch ends or they work on an empty one.
    m_eraseList.clear();
}

// The score is stored before the view plays the falls, so the next batchSetting starts from the
// new total.
void GameLayer::playFalls(const TurnResult& result) {
    m_turnScore = result.turnScore;
    m_boardView.playFalls(result);
}

// The falling bubbles are worked out from m_eraseList, so that list must still hold this turn's
// bursts.
void GameLayer::getSeparateBubble(std::vector<int>& list) {
    m_rules.findFalling(m_eraseList, list);
}

// Appends to the list without clearing it, so keys gathered earlier stay and a repeated call can
// add duplicates.
void GameLayer::getChangeColorBubble(int key, std::vector<int>& list) {
    for (int changer : m_rules.changersBeside(key)) list.push_back(changer);
}

// The turn changes the colours at once and returns what changed; only the display waits for the
// delay. Code that reads the board in between already sees the new colours.
void GameLayer::doChangeColorBubble(int key, float delay) {
    m_boardView.showRecolourings(m_turn.recolourBeside(key), delay);
}

void GameLayer::changeRandomBubble() {
    m_boardView.showShownColours(m_turn.stepRandomColours());
}

// As with the recolourings, the turn changes the board first and the view is then given the result
// to draw.
void GameLayer::changeSpecialBubble(int filter) {
    m_boardView.showBlanked(m_turn.blankSpecialsOfKind(filter));
}

void GameLayer::addBubbleParticle(bubble* b) {
    decorateSpecialBubble(b);
}

void GameLayer::removeParticle(gb::Node* node, int tag) {
    if (node) node->removeChildByTag(tag, true);
}

const TutorialData* GameLayer::tutorialAt(int appear) const {
    return m_guide.firstAt(appear);
}

// Position and time are unused. What counts is whether cats still hang, the same fact
// checkDeadLine passes to isLost.
void GameLayer::dead(gb::Vec2, float) {
    m_flow.deathBubbleBurst(!m_cats.hanging().empty());
}

void GameLayer::showRainbow2() {
    m_winShow.sweepRainbow();
}

int GameLayer::propOfGuideStep(int guideId) {
    return LevelGuideSteps::propOfStep(guideId);
}

int GameLayer::haveThisTutorial(int id) const {
    return m_guide.indexOf(id);
}

int GameLayer::haveThisTutorial(TutorialAppear appear) const {
    return m_guide.indexOf(appear);
}

void GameLayer::resetGuideSteps() {
    m_guide.resetForLevel();
}

void GameLayer::guideAfterReadyGo() {
    m_guide.afterReadyGo();
}

void GameLayer::guideAfterFirstShoot() {
    m_guide.afterFirstShot(gameStep());
}

// True only while a forced-shot guide step is showing and the aim, taken from the gun's position,
// is off the vertical. Without a Navigator no shot is held.
bool GameLayer::isForcedShotHeld() const {
    Navigator* nav = Navigator::active();
    if (!nav || !LevelGuideSteps::isForcedShotStep(nav->shownGuideId())) return false;
    return LevelGuideSteps::isAimOffVertical(getGunPosition(), m_aim.aimPoint());
}

// Returns null before the UI root exists, so callers have to check the result.
gb::Widget* GameLayer::findWidget(const char* name) const {
    return m_uiRoot ? m_uiRoot->findByName(name) : nullptr;
}

void GameLayer::hideUI() {
    m_intro.hideHud();
}

// The animal is looked up by tag at each call, so it must already be a child of the layer to be
// found.
void GameLayer::showUI(float t) {
    m_intro.slideHudIn(this, getChildByTag(kAnimalTag), t);
}

void GameLayer::showBubble() {
    m_cannon.setBubblesVisible(true);
}

float GameLayer::playReady() {
    return m_intro.playReady(this);
}

void GameLayer::playGo() {
    m_intro.playGo(this);
}

void GameLayer::playReadyGo() {
    m_intro.playReadyGo(this);
}

void GameLayer::playBgMusic() {
    wmGameSound::getInst()->playBgSound("res/music/ogg/Frolicpuffin_Ingame1.ogg", true);
}

void GameLayer::pause(gb::Ref*, int touchEvent) {
    // Only touch event 2 pauses; the button's other events must not, or one press would run this
    // several times.
    if (touchEvent != 2) return;
    Navigator* nav = Navigator::active();
    // An open guide layer blocks the pause before the sound plays or any state changes.
    if (nav && runningSceneChild(kGuideLayerTag)) return;
    playGameEffect("res/music/ogg/Click.ogg");
    if (nav) nav->openPausePopup();
    m_isPaused = true;
    setTouchEnabled(false);
    // The base class has to be named: this class's pause takes two parameters and hides the one
    // without any.
    gb::Node::pause();
    m_updateScheduled = false;
}

// Undoes what pause did: flag, node, update and touches.
void GameLayer::resume() {
    m_isPaused = false;
    // Without the base class's name this would call itself without end.
    gb::Node::resume();
    m_updateScheduled = true;
    setTouchEnabled(true);
}

// The lowest bubble's height is the one last measured by checkDeadLine, so the result is only as
// fresh as that call. The radius is half a cell: 20 for a width of 40. topLineY is filled only
// when hasTopLine is true.
BoardStand GameLayer::boardStand() const {
    BoardStand stand;
    stand.lowestAboveLine = m_lowestBubbleY;
    stand.radius = m_board.cellWidth() / 2;
    stand.hasTopLine = m_topLine != nullptr;
    if (m_topLine) stand.topLineY = m_topLine->getPositionY();
    stand.boardTop = m_board.area().getMaxY();
    return stand;
}

// Does nothing until the label exists, so it can be called before the HUD is built.
void GameLayer::showLastBubble(int moves) {
    if (m_movesLabel) m_movesLabel->setString(std::to_string(moves));
}

// addMoves reads the moves left when the number lands, not now, so shots fired during the flight
// are already counted in what the label shows.
void GameLayer::showAddMoves(gb::Vec2 position, float delay) {
    // The moves count at once; the label follows when the number arrives.
    m_flow.gainMoves(kMovesABubbleChanges);
    flyMovesNumber(this, "add_moves_number.png", position, delay, &GameLayer::addMoves);
}

// Mirrors showAddMoves: the moves are taken off at once, and reduceMoves refreshes the label when
// the number lands.
void GameLayer::showReduceMoves(gb::Vec2 position, float delay) {
    m_flow.loseMoves(kMovesABubbleChanges);
    flyMovesNumber(this, "reduce_moves_number.png", position, delay, &GameLayer::reduceMoves);
}

// Starts null, so getInstance returns null until an instance has been stored here.
GameLayer* GameLayer::s_instance = nullptr;

GameLayer* GameLayer::create() {
    return gb::createAutoreleased<GameLayer>();
}

GameLayer* GameLayer::getInstance() {
    return s_instance;
}

void GameLayer::resetWord() {
    if (m_physics) m_physics->resetEdges(m_screenHeight);
}

// The world steps first, so each shot in flight is checked at its new position; the sound plays
// for each shot that the check reports as turned.
void GameLayer::stepWorld() {
    if (!m_physics) return;
    m_physics->step();
    for (bubble* shot : m_flight.inFlight())
        if (m_physics->turnAboveWallTops(shot->m_body)) playGameEffect("res/music/last_bouns.ogg");
}

b2World* GameLayer::getWorld() const {
    return m_physics ? m_physics->world() : nullptr;
}

// Null without physics, as with the world, wall and fixture getters beside it; moveBoardBy tests
// for this before moving the ceiling.
b2Body* GameLayer::getCeilingBody() const {
    return m_physics ? m_physics->ceilingBody() : nullptr;
}

b2Body* GameLayer::getWallBody() const {
    return m_physics ? m_physics->wallBody() : nullptr;
}

b2Fixture* GameLayer::getCeilingFixture() const {
    return m_physics ? m_physics->ceilingFixture() : nullptr;
}

// m_propBar is used unchecked here and in the other prop calls, so it must be created before any
// of them runs.
gb::Widget* GameLayer::propButton(int kind) const {
    return m_propBar->buttonOf(kind);
}

bool GameLayer::isPropUnlocked(int kind) const {
    return m_propBar->rules().isUnlocked(kind);
}

bool GameLayer::isPropOffered(int kind) const {
    return m_propBar->rules().isOffered(kind);
}

int GameLayer::propPrice(int kind) const {
    return m_propBar->rules().priceOf(kind);
}

const PropBar& GameLayer::propBar() const {
    return *m_propBar;
}

// Without level data the bar starts with special type 0.
void GameLayer::showThisLevelProp() {
    m_propBar->startLevel(m_levelData ? m_levelData->specialType : 0);
}

// Called every frame by update, so a changed count shows without anyone having to announce it.
void GameLayer::updatePropNumber() {
    m_propBar->refreshCounts();
}

void GameLayer::popTools() {
    m_propBar->wobbleIcons(gameStep());
}

void GameLayer::restorePropButton(int kind) {
    m_propBar->releaseButton(kind);
}

void GameLayer::statisticsPropUse() {
    // Kept in a local so that the pointer from c_str() stays valid through the call below.
    const std::string id = GlobalData::getSingleton().getLocalString("STATISTICS_ID_USE_PROP", 0);
    // The level index counts from zero and the event from one: index 0 is reported as "1".
    GlobalData::SDKExtrasEvents(id.c_str(), std::to_string(m_levelIndex + 1).c_str());
}

// The caller owns the new bubble.
std::unique_ptr<bubble> GameLayer::makeQueueBubble(int code, gb::Vec2 spot) {
    return m_cannon.makeBubble(code, spot);
}

// The cannon is told how many moves remain and which second bubble the level forces; without level
// data that code is 0.
void GameLayer::loadNewBubble() {
    m_cannon.loadNext(movesLeft(), m_levelData ? m_levelData->forcedSecondBubble : 0);
}

// Removes the swap hint, whatever the name suggests.
void GameLayer::showSwapTittle() {
    m_cannon.removeSwapHint();
}

void GameLayer::updateReloadBubble(float dt) {
    m_cannon.updateBubbles(dt);
}

void GameLayer::setBubbleToShootPosition() {
    m_cannon.gunToHome();
}

int GameLayer::getRemoveBubbleScore(int key, bool bonus) {
    return m_rules.burstPoints(key, bonus);
}

int GameLayer::getDropBubbleScore(int key, bool bonus) {
    return m_rules.fallPoints(key, bonus);
}

// The arguments go in as well as out: their values seed the counts before the batch is counted, so
// callers must initialise them.
void GameLayer::getRemoveBubbleNum(int& colour, int& special, int& cat, int& other) {
    BatchCounts counts{colour, special, cat, other};
    m_rules.countBatch(m_eraseList, counts);
    colour = counts.colour;
    special = counts.special;
    cat = counts.cat;
    other = counts.other;
}

void GameLayer::resetLevelCounters() {
    // batchSetting passes this score into each batch, so a leftover value would carry into the new
    // level's first turn.
    m_turnScore = 0;
    m_combo.resetForLevel();
    m_cats.startLevel();
}

// scoredPoints multiplies by this stored factor, so it has to be read before points are scored; a
// later change in the profile has no effect until the next call.
void GameLayer::readScoreFactor() {
    m_scoreFactor = GlobalData::getSingleton().getsuitScoreAdd();
}

int GameLayer::scoredPoints(int points) const {
    // Single precision and truncated: 10 at 1.15 is 11, not 12.
    const float scaled = static_cast<float>(points) * m_scoreFactor;
    return static_cast<int>(scaled);
}

// A snapshot of the step, gun and guide taken at the call; it doesn't follow later changes, so ask
// for a new one each time.
HudMoment GameLayer::hudMoment() const {
    HudMoment moment;
    moment.step = gameStep();
    moment.guideLoaded = m_guideLoaded;
    moment.hasGun = m_cannon.gun() != nullptr;
    moment.gunCode = m_cannon.gunCode();
    moment.guideProp = m_guide.propOfShownStep();
    return moment;
}

// Like the other skill calls, this needs m_skillHud to exist already; the pointer isn't checked.
const SkillHud& GameLayer::skillHud() const {
    return *m_skillHud;
}

void GameLayer::resetSkills() {
    m_skillHud->startLevel(m_levelData, GlobalData::getSingleton().getSelectedAnimal());
    // Clears the flag that setGuideLoaded raises, so hudMoment reports no loaded guide at the
    // start of a level.
    m_guideLoaded = false;
}

void GameLayer::showAnimalSkillPhoto() {
    m_skillHud->showAnimalPhoto(GlobalData::getSingleton().getSelectedAnimal());
}

bool GameLayer::isSkillShown(Skill_Color colour) const {
    return m_skillHud->isLanternShown(colour);
}

void GameLayer::fillSkill(Skill_Color colour, float amount, float duration) {
    m_skillHud->fillLantern(colour, amount, duration);
}

// Needs m_eraseList still filled and its bubbles still on the board, since state and colour are
// read from the cells. Keys whose cell is gone are skipped, and the rest are credited in one
// batch.
void GameLayer::getSillEnergy() {
    std::vector<BurstBubble> batch;
    for (int key : m_eraseList) {
        const BubbleCell* b = m_board.cell(key);
        if (!b) continue;
        batch.push_back({b->state, b->m_currentColour});
    }
    m_skillHud->creditBatch(batch);
}

void GameLayer::addEnergy(gb::Vec2, float, int colour) {
    m_skillHud->fillFromEnergyBubble(colour);
}

void GameLayer::emptyEnergy(gb::Vec2, float) {
    m_skillHud->drainLanterns();
}

// The bars move by their own progress actions; nothing is left for the frame.
void GameLayer::updateEnergyBar(float) {}

void GameLayer::updateSkillButtonLight() {
    m_skillHud->refreshLights();
}

// Gives the first chosen skill, or 0 when none is chosen. The check must stay, because front() on
// an empty vector is undefined.
int GameLayer::getSkillCombinationState() {
    const std::vector<int>& chosen = m_skillHud->meters().chosen();
    if (chosen.empty()) {
        gb::log("skillBubbleList size == 0!!!");
        return 0;
    }
    return chosen.front();
}

void GameLayer::clearChosenSkills() {
    m_skillHud->forgetChosen();
}

void GameLayer::setGuideLoaded() {
    m_guideLoaded = true;
}

void GameLayer::addAnimalSkillPower(int amount) {
    m_skillHud->addAnimalPower(amount, GlobalData::getSingleton().getSelectedAnimal());
}

// The selected animal is read from the profile at every call, so the glow follows the current
// choice with nothing cached here.
void GameLayer::showAnimalFillParticle(float dt) {
    m_skillHud->refreshAnimalGlow(dt, GlobalData::getSingleton().getSelectedAnimal());
}

// Acts on the release alone, so one tap uses the power once and not also on the press.
void GameLayer::useAnimalSkillCallback(gb::Ref*, int touchEvent) {
    if (touchEvent != kReleased) return;
    m_skillHud->useAnimalPower(GlobalData::getSingleton().getSelectedAnimal(), m_swapButton);
}

// Without level data there are no thresholds to compare with, and the result is 0 stars.
int GameLayer::getFinalStar() const {
    if (!m_levelData) return 0;
    const LevelData& level = *m_levelData;
    return StarRating::starsFor(m_score, level.level_star1, level.level_star2, level.level_star3);
}

void GameLayer::setStarPosition() {
    // Markers are placed only when the third threshold is above zero; otherwise they stay as they
    // are.
    if (!m_levelData || m_levelData->level_star3 <= 0) return;
    m_hud.placeStarMarkers(m_levelData->level_star1, m_levelData->level_star2,
                           m_levelData->level_star3);
}

// Reads the gold from the profile each time; update calls it every frame, so spending or earning
// shows by the next one.
void GameLayer::showGoldNum() {
    m_hud.showGold(GlobalData::getSingleton().getGlod());
}
