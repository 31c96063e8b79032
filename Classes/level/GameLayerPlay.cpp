// What the level does within a turn and a step: a shot fired, flying and
// landing, a batch of bursts and falls, the queue reloaded, the moves counted,
// the props and lanterns used, the tutorial steps and the win's show. Called
// from GameLayerFrame.cpp; calls only GameLayerParts.cpp (see GameLayerFrame.cpp).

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
#include "level/LevelResources.h"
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

constexpr float kPi = 3.14159f;

constexpr float kDropWaitExtra = 1.5f;

constexpr int kWinTutorial = 4;

constexpr int kLoseTutorial = 5;

// Takes the request by value, so the level's popup calls are added to a copy. With no active
// Navigator, or when the popup can't be added, the failure is only logged and the caller is not
// told.
void openFinishPopup(LevelEndRequest request, GameLayer* level) {
    request.level = level->popupCalls();
    Navigator* nav = Navigator::active();
    if (!nav || !nav->openLevelEnd(request))
        gb::log("finishLevel: no level-end popup could be added");
}

constexpr int kFullAnimalPower = 100;

constexpr float kGuideFillSeconds = 0.1f;

void showGuide(const TutorialData& record) {
    if (Navigator* nav = Navigator::active()) nav->openGuide(record);
}

constexpr float kPointsPerMetre = 1.f / PIXEL_METER_RADIO;

constexpr int kReleased = 2;

}  // namespace

void GameLayer::onTouchesCancelled(const std::vector<gb::Touch*>&) {
    ccTouchesCancelled();
}

void GameLayer::ccTouchesBegan(gb::Vec2 point) {
    if (m_aim.touchBegan(point, m_isPaused)) takeGun(point, false);
}

void GameLayer::ccTouchesMoved(gb::Vec2 point) {
    if (m_aim.touchMoved(point, m_isPaused)) takeGun(point, false);
}

void GameLayer::takeGun(gb::Vec2, bool) {
    setBubbleToShootPosition();
}

bool GameLayer::isBubbleInRect(gb::Vec2 p) const {
    return AimGeometry::insideInner(getInnerBoardRect(), p);
}

AimBoard GameLayer::aimBoard() const {
    return AimGeometry::snapshot(m_board, getGunPosition().y);
}

bool GameLayer::haveBubbleBetweenPoints(gb::Vec2 a, gb::Vec2 b) const {
    return AimGeometry::bubbleOnSegment(aimBoard(), a, b);
}

gb::Vec2 GameLayer::getNextPoint(gb::Vec2 p, gb::Vec2& step, bool bounce) const {
    return AimGeometry::stepFrom(getInnerBoardRect(), p, step, bounce);
}

// Asks m_aim for the line's state and acts on it. Off and Lifted end the call early; Started only
// adds the aim animation and goes on to the drawing below, so a new line is laid in the same call.
void GameLayer::drawLine(float dt) {
    const AimLine::LineFrame line = m_aim.advanceLine(
        dt, kbUtil::millisecondNow(), gameStep() == GameStep::Play && !m_flight.turnUnderway());
    if (line == AimLine::LineFrame::Off) return;
    if (line == AimLine::LineFrame::Lifted) {
        if (!isAnimalTossing()) playCatAnim(m_comboCount <= 4 ? "idle" : "high");
        return;
    }
    if (line == AimLine::LineFrame::Started) playCatAnim("aim");
    const int code = m_cannon.gunCode();
    const gb::Vec2 gun = getGunPosition();
    m_aim.layLines(aimBoard(), gun, code);
    const gb::Vec2 aim = m_aim.aimPoint();
    // Only the super bubble turns with the aim. An aim straight above the gun gives atan2 a 90
    // degree angle, and 90 - 90 leaves the sprite at 0. An aim 100 right and 100 up gives
    // atan2(100, -100), or 135 degrees, so the rotation is 45.
    if (code == BUBBLE_SUPER && m_cannon.gun()->m_sprite)
        m_cannon.gun()->m_sprite->setRotation(
            std::atan2(-(gun.y - aim.y), gun.x - aim.x) * 180.f / kPi - 90.f);
}

// Rebuilds the board from the level's target grids, or from an empty grid when there is no level
// data. The old cells are taken out and deleted before fillFromGrid makes new ones. The result is
// always true.
bool GameLayer::initBubbleStateMap(int rowsShown) {
    const std::vector<std::vector<int>> noGrid;
    const auto& grid = m_levelData ? m_levelData->targetGrids : noGrid;
    for (auto& old : m_board.takeAllCells()) deleteBubble(asBubble(std::move(old)));
    m_boardView.drawCells(m_board.fillFromGrid(grid, rowsShown));
    return true;
}

int GameLayer::setBubbleToMap(bubble* shot) {
    return m_flight.takeCell(shot, getCeilingBody());
}

bubble* GameLayer::getBubble(int code) {
    bubble* b = makeQueueBubble(code, getGunPosition()).release();
    if (code > 0) addBubbleParticle(b);
    return b;
}

void GameLayer::clearMap() {
    for (auto& cell : m_board.takeAllCells()) deleteBubble(asBubble(std::move(cell)));
    m_flight.discardAll();
    m_winShow.dropBonus();
}

void GameLayer::initChainBubbles() {
    for (int key : m_board.chainKeys()) {
        if (isLockCode(bubbleAt(key)->m_chainState)) initAChain(key);
    }
}

// The argument is unused; m_comboCount decides. A combo of 1 only plays the pop sound, 2 also
// shows the banner and adds its bonus to the score, and 4 brings the combo effect, which any lower
// count removes. The bonus is worked out from m_turnScore, so that is reset last.
void GameLayer::showCombo(int) {
    if (m_comboCount > 0) m_combo.playPopSound(m_comboCount);
    if (m_comboCount > 1) {
        const int bonus = ComboView::bonusFor(m_comboCount, m_turnScore);
        m_combo.showBanner(m_comboCount, bonus);
        m_score += bonus;
    }
    if (m_comboCount < 4)
        removeComboEffect();
    else
        addComboEffect();
    m_turnScore = 0;
}

// Handles what a batch earns while its bubbles are still on the board, before m_turn resolves it.
// Three or more keys call getSillEnergy; two or more bring the cheer and the animal power call,
// unless a special bubble is triggered. A super shot's pop depends on popSound, and the second
// branch leaves it out so that it does not sound twice.
void GameLayer::startBatch(const std::vector<int>& keys, bool popSound) {
    const size_t count = keys.size();
    if (count >= 3) getSillEnergy();
    getRemoveBubbleNum(m_removedColourCount, m_removedSpecialCount, m_removedCatCount,
                       m_removedOtherCount);
    if (m_flight.isSuperShot() && popSound) playGameEffect("res/music/ogg/PopBurst.ogg");
    if (count >= 2 && !isHaveSpeicalBubbleTriger(keys)) {
        if (!m_flight.isSuperShot()) playGameEffect("res/music/ogg/PopBurst.ogg");
        addAnimalSkillPower(0);
        playCatAnim("cheer");
        littleCatAction(1);
    }
}

// The order matters: startBatch takes its counts first, m_turn then resolves the batch, and the
// view plays the bursts from the result. Without withFalls the call ends after the bursts and
// m_separateList keeps its keys.
void GameLayer::playBatch(float delay, bool recolour, bool popSound, bool withFalls) {
    // A copy: the burst effects call back into the layer.
    const std::vector<int> keys = m_eraseList;
    startBatch(keys, popSound);
    const BatchSetting setting = batchSetting(delay, recolour);
    const TurnResult result =
        withFalls ? m_turn.resolveBatch(keys, setting) : m_turn.burstBatch(keys, setting);
    m_boardView.playBursts(result);
    endBatch(result, keys.size());
    if (!withFalls) return;
    m_separateList.clear();
    playFalls(result);
}

void GameLayer::followUpBurst(bubble& b, int kind) {
    switch (kind) {
        case FILTER_REDUCE_MOVES:
            showReduceMoves(b.m_position, 0.25f);
            break;
        case FILTER_ADD_MOVES:
            showAddMoves(b.m_position, 0.25f);
            break;
        case FILTER_ADD_ENERGY:
            addEnergy(b.m_position, 0.25f, b.state);
            break;
        case FILTER_DRAIN:
            emptyEnergy(b.m_position, 0.25f);
            break;
        case FILTER_DEATH:
            dead(b.m_position, 0.5f);
            break;
        default:
            break;
    }
}

// Drops the cells named in m_separateList. The fresh result is given the turn's score so far, so
// the drop does not start from a blank one. The list is emptied before the falls play, so its keys
// are used once.
void GameLayer::SeparateBubble(float delay) {
    const std::vector<int> keys = m_separateList;
    TurnResult result;
    result.turnScore = m_turnScore;
    m_turn.dropKeys(keys, delay, m_removedOtherCount != 0, result);
    m_separateList.clear();
    playFalls(result);
}

void GameLayer::specialChange(int kind) {
    switch (kind) {
        case 1:
            changeSpecialBubble(FILTER_REDUCE_MOVES);
            break;
        case 2:
            changeSpecialBubble(FILTER_DEATH);
            break;
        case 3:
            changeSpecialBubble(FILTER_DRAIN);
            break;
        default:
            break;
    }
}

void GameLayer::toNextGameState() {
    m_flow.advance(stepTutorials());
}

StepTutorials GameLayer::stepTutorials() const {
    StepTutorials tutorials;
    tutorials.afterReadyGo = haveThisTutorial(TUTORIAL_APPEAR_AFTER_READY_GO) != -1;
    const int i = haveThisTutorial(TUTORIAL_APPEAR_SKILL_TAP);
    if (i != -1) tutorials.skillTapGuideId = m_guide.records()[i].GuideID;
    tutorials.skillTapGuideShown = m_skillHud->meters().skillGuideShown();
    return tutorials;
}

void GameLayer::loadFinishWinData() {
    gb::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("shengliUi/shengliUi0.plist");
}

void GameLayer::loadFinishLseData() {
    // Both sheets are added once both textures are in.
    m_loseSheetsLoaded += 1;
    if (m_loseSheetsLoaded < 2) return;
    auto* frames = gb::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("hitDeadBubbleUI/beisiwangpaopaojizhongleUi0.plist");
    frames->addSpriteFramesWithFile("shibaituijianUi/shibaituijianUi0.plist");
}

void GameLayer::finalDrop() {
    m_separateList.clear();
    getAllBublle(m_separateList);
    // The wait must be worked out here, because SeparateBubble empties the list. With 40 bubbles
    // and a stagger of 0.05 it would be 40 * 0.05 + 1.5 = 3.5; with none left it is still 1.5.
    const float wait = static_cast<float>(m_separateList.size()) * m_eraseStagger + kDropWaitExtra;
    // SeparateBubble turns this count into a flag for dropKeys, so zeroing it makes the flag false
    // for the final drop.
    m_removedOtherCount = 0;
    SeparateBubble(0.f);
    playCatAnim("win");
    m_flow.finalDropStarted(wait);
}

// Ends play and opens the popup that m_flow chooses. The two continue offers, GoOn and
// DeadBubbleHit, store nothing and do not set hasResult; other views fill in the result as a win
// or a loss. The update stops in either case, and goOnPlaying starts it again.
void GameLayer::finishLevel(float) {
    removeComboEffect();
    gb::AudioEngine::getInstance()->pauseBackgroundMusic();
    m_isFinished = true;

    LevelEndRequest request;
    request.view = m_flow.openEndPopup();
    const bool won = request.view == LevelEndRequest::View::Win;
    if (request.view == LevelEndRequest::View::GoOn ||
        request.view == LevelEndRequest::View::DeadBubbleHit) {
        // A continue offer: the level may yet go on, so nothing is stored.
        playGameEffect("res/music/ogg/Penguin_Miss1.ogg");
    } else {
        if (!won) {
            playGameEffect("res/music/ogg/lose.ogg");
            runAction(gb::Sequence::create(gb::DelayTime::create(2.f), gb::CallFunc::create([] {
                                               playGameEffect("res/music/ogg/Penguin_Miss3.ogg");
                                           }),
                                           nullptr));
        }
        if (m_swapButton) m_swapButton->setEnabled(false);
        const int stars = won ? recordWin() : 0;
        request.tutorial = tutorialAt(won ? kWinTutorial : kLoseTutorial);
        request.hasResult = true;
        request.won = won;
        request.levelIndex = m_levelIndex;
        request.score = m_score;
        request.stars = stars;
        // One field with two meanings: the level index after a win, the number of cats saved after
        // a loss.
        request.extra = won ? m_levelIndex : m_cats.savedCount();
    }
    openFinishPopup(request, this);
    m_updateScheduled = false;
    unscheduleUpdate();
}

// One win can bring two calls, from leaveLevel during the show and from finishLevel. The store
// happens only while owesWin holds, and winStored is told right after it so that a later call does
// not store again. The stars are worked out and returned either way.
int GameLayer::recordWin() {
    const int stars = getFinalStar();
    if (m_flow.owesWin()) {
        if (GameConfig* config = GameConfig::getInst())
            config->storeWin(m_levelIndex, m_score, stars);
        m_flow.winStored();
    }
    return stars;
}

void GameLayer::leaveLevel() {
    // A player who leaves during the win's show keeps the win, with the
    // score it had reached.
    if (m_flow.owesWin()) recordWin();
}

// Takes back what finishLevel did once a continue offer is accepted. The cannon gets bubbles, the
// update is scheduled again and the flags are cleared; with m_isFinished still set,
// moveDownBubbleMap would return false on every call. The music resumes only if the player has not
// turned it off.
void GameLayer::goOnPlaying() {
    m_flow.offerTaken();
    playCatAnim(m_comboCount < 5 ? "idle" : "high");
    changeRandomBubble();
    reloadGun();
    loadNewBubble();
    scheduleUpdate();
    m_updateScheduled = true;
    m_isPaused = false;
    m_isFinished = false;
    setTouchEnabled(true);
    if (wmGameSound::getInst()->isBgSoundOff() == 0)
        gb::AudioEngine::getInstance()->resumeBackgroundMusic();
}

void GameLayer::attachGuideSteps() {
    GuideStepHooks hooks;
    hooks.setStep = [this](GameStep step) { setGameStep(step); };
    hooks.show = showGuide;
    hooks.wasShown = [](int id) { return GlobalData::getSingleton().isGuideShown(id); };
    hooks.markShown = [](int id) { GlobalData::getSingleton().setGuideShown(id); };
    hooks.propUnlocked = [this](int kind) { return isPropUnlocked(kind); };
    hooks.giveFreeProp = [](int kind) {
        GlobalData& profile = GlobalData::getSingleton();
        const char* prop = propInfo(kind).countKey;
        if (profile.getPropNumber(prop) <= 0) profile.addPropNumber(prop, 1);
    };
    hooks.fillSkills = [this](const TutorialData& record) { fillSkillForGuide(record); };
    hooks.penguinChosen = [] {
        return GlobalData::getSingleton().getSelectedAnimal() == ANIMAL_PENGUIN;
    };
    hooks.fillAnimalPower = [this] { addAnimalSkillPower(kFullAnimalPower); };
    m_guide.attach(std::move(hooks));
}

// Each colour flagged in the record is filled by its own fillPerBurst amount over 0.1 seconds, and
// the others are left alone. The table ties the record's flags to colours, so a new flag needs a
// row here.
void GameLayer::fillSkillForGuide(const TutorialData& record) {
    const struct {
        bool named;
        Skill_Color colour;
    } fills[] = {{record.fillBomb, SKILL_RED},
                 {record.fillHorz, SKILL_BLUE},
                 {record.fillSnake, SKILL_GREEN},
                 {record.fillFirework, SKILL_YELLOW}};
    for (const auto& f : fills)
        if (f.named)
            fillSkill(f.colour, m_skillHud->meters().fillPerBurst(f.colour), kGuideFillSeconds);
}

bool GameLayer::isPropGuideShowing(int kind) const {
    return m_propBar->rules().isGuideShowingFor(kind, hudMoment());
}

void GameLayer::updateLineGuideTouch() {
    m_propBar->refreshTouchOf(PROP_KIND_LINE, hudMoment());
}

void GameLayer::updateSuperBubbleGuideTouch() {
    m_propBar->refreshTouchOf(PROP_KIND_SUPER, hudMoment());
}

void GameLayer::updateSixBubbleGuideTouch() {
    m_propBar->refreshTouchOf(PROP_KIND_SIX, hudMoment());
}

void GameLayer::updateSpecailGuideTouch() {
    m_propBar->refreshTouchOf(PROP_KIND_SPECIAL, hudMoment());
}

void GameLayer::loadResources() {
    LevelResources::loadArt([this](const char* file) {
        retain();  // the texture may arrive after the layer is gone
        // Art of the level's end, which most of the level never shows: decoded when drawn.
        gb::TextureCache::getInstance()->addImageAsync(
            file,
            [this](gb::Texture2D*) {
                // This must come before release, which may drop the last reference and destroy the
                // layer. Each queued file has its own retain, matched by the release in its
                // callback.
                loadFinishLseData();
                release();
            },
            gb::TextureCache::Decode::WhenDrawn);
    });
    gb::NotificationCenter::getInstance()->addObserver(this, "DidGuideViewLoadedNotification",
                                                       [this](gb::Ref*) { setGuideLoaded(); });
}

void GameLayer::releaseResources() {
    gb::NotificationCenter::getInstance()->removeAllObservers(this);
    LevelResources::releaseArt();
    if (m_redExplodeAnimation) m_redExplodeAnimation->release();
    m_redExplodeAnimation = nullptr;
}

void GameLayer::onEnter() {
    kbGameLayer::onEnter();
    LevelResources::preloadSounds();
}

void GameLayer::onExit() {
    LevelResources::unloadSounds();
    kbGameLayer::onExit();
}

void GameLayer::setRandomColourCycles() {
    m_board.drawColourCycles();
    changeRandomBubble();
}

// The intro counts as in band, and a lost level is reported before anything is measured. The scan
// runs from the highest key down and stops at the first cell with a code above 0. Its height over
// the dead line becomes m_lowestBubbleY: a cell at 300 with the line at 200 would give 100. An
// empty board keeps 8000.
DeadLineState GameLayer::checkDeadLine() {
    if (gameStep() == GameStep::Intro) return DeadLineState::InBand;
    if (m_flow.isLost(!m_cats.hanging().empty())) return DeadLineState::Lost;
    m_lowestBubbleY = 8000.f;
    for (int key = m_board.heldCells() - 1; key >= 0; --key) {
        if (m_board.codeOf(key) > 0) {
            m_lowestBubbleY = m_board.cellHome(key).y - BoardScroll::kDeadLineY;
            break;
        }
    }
    return BoardScroll::standing(boardStand());
}

// Moves the board by dy points, down when dy is negative. The ceiling, the top line and both
// stored positions of each cell take the same step so that they stay in line. The ceiling body is
// placed in metres, hence the division. Bubble bodies are not moved here; those made by
// hangVisibleCells are joined to the ceiling.
void GameLayer::moveBoardBy(float dy) {
    if (b2Body* ceiling = getCeilingBody()) {
        const b2Vec2 at = ceiling->GetPosition();
        ceiling->SetTransform(b2Vec2(at.x, at.y + dy / kPointsPerMetre), ceiling->GetAngle());
    }
    if (m_topLine) m_topLine->setPositionY(m_topLine->getPositionY() + dy);
    for (const auto& cell : m_board.cells()) {
        bubble* b = asBubble(cell.get());
        b->m_staticPosition.y += dy;
        b->m_position.y += dy;
        if (b->m_sprite) b->m_sprite->setPosition(b->m_position);
    }
}

// Keeps bodies only for cells below the top of the screen, so hidden rows are not simulated. A
// bubble coming into view is put on its resting place before its body and joint are made. With a
// screen height of 960, a bubble at 959 is hung and one at 960 loses its body.
void GameLayer::hangVisibleCells() {
    for (const auto& cell : m_board.cells()) {
        bubble* b = asBubble(cell.get());
        if (b->m_staticPosition.y < m_screenHeight) {
            b->setB2BodyAwakeActive(true, true);
            if (b->state > 0 && !b->m_body) {
                b->m_position = b->m_staticPosition;
                b->addB2Body(false);
                b->addB2Joint(getCeilingBody());
            }
        } else {
            b->removeB2Body();
        }
    }
}

// Returns true once the intro's rise is over. A board that starts in view is hung at once. A
// taller one moves a little on each call until introOver accepts the rows risen, and its visible
// bubbles get their bodies only then. A finished level gives false.
bool GameLayer::moveUpBubbleMap(float dt) {
    if (m_isFinished) return false;
    const int gridRows = m_levelData ? m_levelData->totalLineNum : 0;
    if (BoardScroll::startsInView(gridRows)) {
        hangVisibleCells();
        return true;
    }
    moveBoardBy(BoardScroll::introDistance(dt, m_introSpeed));
    const b2Body* ceiling = getCeilingBody();
    // The ceiling's height counted in rows: at y 40 with rows of 80, 40 / 0.05 is 800 and 800 / 80
    // is 10 rows. Without a ceiling or a row height the result is 0, which also avoids dividing by
    // zero.
    const float risenRows = ceiling && m_board.rowHeight() > 0
                                ? ceiling->GetPosition().y / 0.05f / m_board.rowHeight()
                                : 0.f;
    if (!BoardScroll::introOver(risenRows, gridRows)) return false;
    for (const auto& cell : m_board.cells()) {
        bubble* b = asBubble(cell.get());
        if (b->state <= 0 || b->m_body || b->m_staticPosition.y >= m_screenHeight) continue;
        b->m_position = b->m_staticPosition;
        b->addB2Body(false);
        b->addB2Joint(getCeilingBody());
    }
    return true;
}

// Returns false only when the level is finished; a call that moves nothing still returns true. The
// bodies are brought up to date after a real move, since that is when rows pass the top of the
// screen.
bool GameLayer::moveDownBubbleMap(float dt, DeadLineState state) {
    if (m_isFinished) return false;
    m_waitTimer += dt;
    if (m_waitTimer < 0.f) return true;
    m_waitTimer = 0.1f;
    const float dy =
        BoardScroll::playDistance(state, dt, boardStand(), m_screenHeight, m_aim.lowestAimY(),
                                  m_flight.tripleShot() && m_flight.turnUnderway());
    if (dy == 0.f) return true;
    moveBoardBy(dy);
    hangVisibleCells();
    return true;
}

// Changes no count: it only shows what movesLeft() now returns, so the moves must be added before
// this is called.
void GameLayer::addMoves() {
    showLastBubble(movesLeft());
}

void GameLayer::reduceMoves() {
    showLastBubble(movesLeft());
}

// The left-edge anchor, placed at the window's right edge, starts the sign just outside the
// screen. It slides in by its own width, waits, slides back and removes itself, taking 0.5 + 0.8 +
// 0.5 = 1.8 seconds in all.
void GameLayer::warningLastBubble() {
    const gb::Size window = gb::Director::getInstance()->getWinSize();
    gb::Sprite* warning = createFrameSprite("only_10_bubbles.png");
    warning->setAnchorPoint(gb::Vec2{0.f, 0.5f});
    warning->setPosition(window.width, window.height * 0.5f);
    addChild(warning, 10);
    const float width = warning->getContentSize().width;
    warning->runAction(gb::Sequence::create(
        gb::MoveBy::create(0.5f, gb::Vec2{-width, 0.f}), gb::DelayTime::create(0.8f),
        gb::MoveBy::create(0.5f, gb::Vec2{width, 0.f}), gb::RemoveSelf::create(), nullptr));
}

GameLayer::~GameLayer() {
    releaseResources();
    // Bubbles leave the world before it goes.
    m_cannon.dropBubbles();
    clearMap();
    if (m_physics) m_physics->world()->SetContactListener(nullptr);
    if (s_instance == this) {
        s_instance = nullptr;
        bubble::hooks() = BubbleHooks{};
    }
}

void GameLayer::updatePropTouchable() {
    const HudMoment moment = hudMoment();
    // The animal's button follows the skills' rule in every step.
    m_skillHud->refreshAnimalTouch(moment);
    if (!isGuideStep(moment.step)) {
        m_propBar->refreshTouch(moment);
        return;
    }
    updateLineGuideTouch();
    updateSuperBubbleGuideTouch();
    updateSixBubbleGuideTouch();
    updateSpecailGuideTouch();
}

// Takes one prop from the player's stock and applies it. When addPropNumber cannot take one, the
// prop is bought: the payment raises the stock from 0 to 1, and the nested call takes it back to 0
// and applies it. A refused payment leaves the prop unused and tells the player why.
void GameLayer::useProp(int kind, int touchEvent) {
    if (touchEvent != kReleased) return;
    // Any prop tap ends the wait for a tutorial popup, as a skill tap does.
    m_guideLoaded = false;
    const PropInfo& prop = propInfo(kind);
    const int price = propPrice(kind);
    // A level without a special type sells no special prop.
    if (price <= 0) return;
    GlobalData& profile = GlobalData::getSingleton();
    if (!profile.addPropNumber(prop.countKey, -1)) {
        playGameEffect("res/music/ogg/Click.ogg");
        // Bought, the prop is used at once, as if it had been owned.
        const PayResult paid =
            profile.wallet().pay(Item::prop(kind, m_propBar->rules().specialType()),
                                 [&] { profile.addPropNumber(prop.countKey, 1); });
        if (paid)
            useProp(kind, kReleased);
        else
            Navigator::sayPurchaseRefused(paid.reason());
        return;
    }
    applyProp(kind);
}

void GameLayer::applyProp(int kind) {
    m_propBar->putToUse(kind);
    statisticsPropUse();
}

// The line prop changes the aim, and the super and six-colour props replace the bubble in the
// cannon. Any other kind is treated as the special prop, whose effect depends on the level's
// special type.
void GameLayer::takePropEffect(int kind) {
    switch (kind) {
        case PROP_KIND_LINE:
            m_aim.setBounce(true);
            break;
        case PROP_KIND_SUPER:
            setReloadBubble(BUBBLE_SUPER);
            break;
        case PROP_KIND_SIX:
            setReloadBubble(BUBBLE_SIX_COLOUR);
            break;
        default:
            specialChange(m_propBar->rules().specialType());
            break;
    }
}

void GameLayer::attachCannon() {
    m_cannon.attach(this, CannonHooks{[this] { return getRandomShootBubble(); },
                                      [this] { return getWallBody(); }});
}

// The whole board is searched only when the first list comes back empty, so draw never gets two
// filled lists.
int GameLayer::getRandomShootBubble() {
    std::vector<int> inside, wholeBoard;
    getBubbleTypeList(inside, FILTER_PLAIN_COLOUR, false);
    if (inside.empty()) getBubbleTypeList(wholeBoard, FILTER_PLAIN_COLOUR, true);
    return m_cannon.colourDraw().draw(std::move(inside), wholeBoard, m_cannon.gunCode(), lrand48);
}

void GameLayer::reloadGun() {
    if (m_cannon.reload(movesLeft(), m_levelData ? m_levelData->forcedFirstBubble : 0))
        loadShootLine();
}

// Replaces the bubble in the cannon. Code 0 means the bubble that the chosen skills combine to,
// which is how the loadChosenSkill hook uses it; other codes are loaded as given.
void GameLayer::setReloadBubble(int code) {
    if (code == 0) code = getSkillCombinationState();
    m_cannon.replaceGun(code);
    if (code > 0) addBubbleParticle(m_cannon.gun());
    loadShootLine();
}

// Outside Play, a swap is allowed only in the GuideAfterReadyGo step when haveThisTutorial finds
// 8. The aim line is reloaded and the notification posted only after swapBubbles reports success,
// while the sound and title come before it.
void GameLayer::swap(gb::Ref*) {
    const bool stepAllows =
        gameStep() == GameStep::Play ||
        (gameStep() == GameStep::GuideAfterReadyGo && haveThisTutorial(8) != -1);
    if (!stepAllows || !m_cannon.canSwapGun()) return;
    wmGameSound::getInst()->playEffect("res/music/ogg/swap.ogg");
    showSwapTittle();
    if (!m_cannon.swapBubbles()) return;
    loadShootLine();
    gb::NotificationCenter::getInstance()->postNotification("DidSwapBubbleNotification");
}

// Notes a cell the shot passed through in m_eraseList, which playBatch later bursts. A negative
// key means there is nothing to note, and the list stays as it was.
bool GameLayer::throughBubble(bubble* boardBubble, bubble* shot) {
    const int key = m_flight.crossedKey(boardBubble, shot);
    if (key < 0) return false;
    m_eraseList.push_back(key);
    return true;
}

void GameLayer::addMoveEndBubble(bubble* shot, bubble* other) {
    m_flight.stopShot(shot, other);
}

// Fires the cannon's bubble, loading one first if there is none, and returns false if that fails.
// The move is spent later, in resetShoot, so movesLeft() still counts this shot. With 2 left, the
// next bubble is loaded and 1 is shown; with 1 left, nothing is loaded and 0 is shown.
bool GameLayer::shoot() {
    if (!m_cannon.gun()) reloadGun();
    if (!m_cannon.gun()) return false;
    bubble* shot = m_cannon.releaseGun().release();  // the flight owns it from here
    const int code = shot->state;
    // getChildByTag finds one child at a time, so the loop runs until no particle with this tag is
    // left on the sprite.
    while (shot->m_sprite && shot->m_sprite->getChildByTag(kPropParticleTag))
        removeParticle(shot->m_sprite, kPropParticleTag);
    if (code == BUBBLE_SUPER) restorePropButton(PROP_KIND_SUPER);
    if (code == BUBBLE_SIX_COLOUR) restorePropButton(PROP_KIND_SIX);
    m_flight.fireTurn(shot, getGunPosition(), m_aim.shootTarget());
    const bool reloaded = movesLeft() >= 2;
    if (reloaded) reloadGun();
    m_flight.markShooting(reloaded);
    showLastBubble(movesLeft() - 1);
    clearChosenSkills();
    gb::NotificationCenter::getInstance()->postNotification("DidShootToArrowNotification");
    return true;
}

void GameLayer::shootIn(bubble* b) {
    m_flight.sendOff(b);
}

void GameLayer::resetShoot() {
    if (m_cannon.gun() && !checkBubbleIsMapHave(m_cannon.gun()->state)) {
        // Its colour left the board: it bursts in the cannon and another comes.
        m_cannon.gun()->removeB2Body();
        ShotFlight::burstWhereItIs(*m_cannon.gun());
        m_cannon.dropGun();
        reloadGun();
    }
    // Spends the move that shoot left uncounted. The warning is asked for afterwards so that it
    // goes by the new count.
    m_flow.spendMove();
    loadNewBubble();
    if (m_flow.warnsOfLastMoves()) warningLastBubble();
}

void GameLayer::shakeScene() {
    if (gb::Scene* scene = gb::Director::getInstance()->getRunningScene())
        scene->runAction(ShakeAction::create(0.2f, 3.3f, 0.1f));
}

void GameLayer::buildSkillHud() {
    SkillHudHooks hooks;
    // What redTapCallback and its three siblings do, for the lantern of `colour`.
    hooks.lanternTouched = [this](Skill_Color colour, gb::Ref*, int event) {
        tapSkill(colour, event);
    };
    hooks.animalTouched = [this](gb::Ref* sender, int event) {
        useAnimalSkillCallback(sender, event);
    };
    hooks.loadChosenSkill = [this] { setReloadBubble(0); };
    hooks.animalPowerLanded = [this] { useAnimalSkill(); };
    m_skillHud = std::make_unique<SkillHud>([this](const char* name) { return findWidget(name); },
                                            this, m_uiLayer, std::move(hooks));
    m_skillHud->buildLanterns();
}

void GameLayer::fillRedSkill(float amount, float duration) {
    fillSkill(SKILL_RED, amount, duration);
}

void GameLayer::fillBlueSkill(float amount, float duration) {
    fillSkill(SKILL_BLUE, amount, duration);
}

void GameLayer::fillGreenSkill(float amount, float duration) {
    fillSkill(SKILL_GREEN, amount, duration);
}

void GameLayer::fillYellowSkill(float amount, float duration) {
    fillSkill(SKILL_YELLOW, amount, duration);
}

// Acts on release only, and only if tapLantern accepts the tap at this moment. A refused tap
// leaves m_guideLoaded alone and posts nothing. An empty cannon is passed on as a null sprite.
void GameLayer::tapSkill(Skill_Color colour, int touchEvent) {
    if (touchEvent != kReleased) return;
    const gb::Sprite* gunSprite = m_cannon.gun() ? m_cannon.gun()->m_sprite : nullptr;
    if (!m_skillHud->tapLantern(colour, hudMoment(), gunSprite)) return;
    m_guideLoaded = false;
    useSillDone(colour);
}

void GameLayer::useSillDone(Skill_Color) {
    gb::NotificationCenter::getInstance()->postNotification("DidSkillUsedNotification");
    if (const TutorialData* record = m_skillHud->takeSkillGuide(m_guide.records(), gameStep()))
        if (Navigator* nav = Navigator::active()) nav->openGuide(*record);
}

// A 0 from landAnimalPower means no moves were won, so the count and its display are left alone.
void GameLayer::useAnimalSkill() {
    if (const int moves =
            m_skillHud->landAnimalPower(GlobalData::getSingleton().getSelectedAnimal())) {
        m_flow.gainMoves(moves);
        showLastBubble(movesLeft());
    }
}

// Has a side effect: it also lights the stars, and those come from getFinalStar, not from the
// score passed in, which sets only the bar. Without level data the three-star score passed on is
// 0.
int GameLayer::getCurrenStarPercentage(int score) {
    m_hud.lightStars(getFinalStar());
    return StarRating::barPercent(score, m_levelData ? m_levelData->level_star3 : 0);
}

void GameLayer::refreshStarBar() {
    if (m_hud.hasStarBar()) m_hud.showBarPercent(getCurrenStarPercentage(m_score));
}
