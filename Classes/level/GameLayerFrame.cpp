// The level layer: its construction and its wiring to the physics world and the
// board's view, the start of a level, the frame, the touches and the course of
// its end. Member definitions of GameLayer live in three files whose calls run
// one way: this file calls GameLayerPlay.cpp and GameLayerParts.cpp, and
// GameLayerPlay.cpp calls only GameLayerParts.cpp, whose members hand their
// work to the level's collaborators and call no other member of the level.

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
#include "engine/ui/KeyTap.h"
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

// The first touch of an event in layer points. The aim works with a whole y,
// as the game has always read its touches.
gb::Vec2 layerPoint(const GameLayer* layer, const std::vector<gb::Touch*>& touches) {
    // front() needs at least one touch, so callers test for an empty list first. Further fingers
    // are ignored.
    gb::Vec2 p = layer->convertToNodeSpace(touches.front()->getLocation());
    // trunc cuts towards zero and fabs folds what is below the layer upwards: 312.7 becomes 312
    // and -3.6 becomes 3.
    p.y = std::fabs(std::trunc(p.y));
    return p;
}

constexpr float kBannerDelay = 1.f;

constexpr float kBonusGravity = -20.f;

constexpr float kMaxFrameSeconds = 0.1f;

constexpr float kIconPopInterval = 1.6f;

}  // namespace

void GameLayer::onTouchesMoved(const std::vector<gb::Touch*>& touches) {
    if (!touches.empty()) ccTouchesMoved(layerPoint(this, touches));
}

void GameLayer::onTouchesEnded(const std::vector<gb::Touch*>& touches) {
    if (!touches.empty()) ccTouchesEnded(layerPoint(this, touches));
}

void GameLayer::onTouchesBegan(const std::vector<gb::Touch*>& touches) {
    // A finger takes the aim back from the keys.
    m_keyAim.letGo();
    if (!touches.empty()) ccTouchesBegan(layerPoint(this, touches));
}

// True means the level took the key. The order decides what a key does: a paused or finished level
// refuses presses first, then come aiming, firing and the keys without a meaning here, and what
// remains goes to tapHudByKey.
bool GameLayer::onGameKey(gb::Key key, gb::KeyPhase phase) {
    if (phase == gb::KeyPhase::Released) {
        // Heard even while paused, so that a key let go under a popup is not held after.
        m_keyAim.release(key);
        return false;
    }
    if (m_isPaused || m_isFinished) return false;
    if (!m_keyAim.active() && (key == gb::Key::Left || key == gb::Key::Right ||
                               key == gb::Key::FineLeft || key == gb::Key::FineRight))
        m_keyAim.takeOver(m_aim.aimPoint(), getGunPosition());
    // Asked before Up and Fire are tested, so a key that the aim takes does not fire as well.
    if (m_keyAim.press(key)) return true;
    if (key == gb::Key::Up || key == gb::Key::Fire) {
        fireByKey();
        return true;
    }
    // The level has no buttons to choose: Enter and the focus keys mean nothing here
    // (they choose on the popups once the level pauses or ends).
    if (key == gb::Key::Confirm || key == gb::Key::FocusUp || key == gb::Key::FocusDown)
        return true;
    return tapHudByKey(key);
}

// Lets the keys act as a finger held on the screen. The aim is advanced in each frame that gets
// past the first test; if no touch is down one is begun, otherwise the touch moves only when the
// aim has turned.
void GameLayer::updateKeyAim() {
    if (!m_keyAim.active() || m_isPaused) return;
    const bool turned = m_keyAim.advance();
    const gb::Vec2 point = m_keyAim.aimPoint(getGunPosition());
    if (!m_aim.isTouching())
        ccTouchesBegan(point);
    else if (turned)
        ccTouchesMoved(point);
}

void GameLayer::fireByKey() {
    // Firing without having aimed by key takes over the present aim point, so the shot goes where
    // the aim already points.
    if (!m_keyAim.active()) m_keyAim.takeOver(m_aim.aimPoint(), getGunPosition());
    const gb::Vec2 point = m_keyAim.aimPoint(getGunPosition());
    // As a finger: down where the aim points (if it is not down already), then lifted.
    if (!m_aim.isTouching()) ccTouchesBegan(point);
    // Going through the touch path puts a key's shot under the same tests as a finger's: the
    // pause, a turn still underway and the time of the shot.
    ccTouchesEnded(point);
}

// Presses the button that belongs to a key. False means the key has no button in this table; a key
// that has one counts as taken even if the widget was not found.
bool GameLayer::tapHudByKey(gb::Key key) {
    gb::Node* button = nullptr;
    switch (key) {
        case gb::Key::Swap:
            button = m_swapButton;
            break;
        case gb::Key::Pause:
            button = findWidget("pause_button");
            break;
        case gb::Key::AnimalPower:
            button = findWidget("Button_animal_skill");
            break;
        case gb::Key::Lantern1:
        case gb::Key::Lantern2:
        case gb::Key::Lantern3:
        case gb::Key::Lantern4: {
            // Numbered as the player sees them, left to right.
            std::vector<gb::Node*> lanterns;
            for (const char* name : {"Button_red_lantern", "Button_green_lantern",
                                     "Button_yellow_lantern", "Button_blue_lantern"})
                if (gb::Node* lantern = findWidget(name)) lanterns.push_back(lantern);
            // World positions make the lanterns comparable whatever their parents are, and the
            // stable sort keeps the listed order for two with the same x.
            std::stable_sort(lanterns.begin(), lanterns.end(), [](gb::Node* a, gb::Node* b) {
                return a->convertToWorldSpace(gb::Vec2()).x < b->convertToWorldSpace(gb::Vec2()).x;
            });
            // Relies on Lantern1 to Lantern4 following one another in gb::Key: Lantern3 gives
            // index 2. With just two lanterns found, index 2 is out of range and no button is
            // chosen.
            const size_t index = static_cast<size_t>(key) - static_cast<size_t>(gb::Key::Lantern1);
            if (index < lanterns.size()) button = lanterns[index];
            break;
        }
        default:
            return false;
    }
    gb::tapByKey(button);
    return true;
}

void GameLayer::ccTouchesEnded(gb::Vec2 point) {
    // Lifting a finger during the intro raises its speed from 1 to 5, even if the aim then refuses
    // the touch.
    if (gameStep() == GameStep::Intro) m_introSpeed = 5;
    if (!m_aim.touchEnded(point, m_isPaused || m_flight.turnUnderway())) return;
    takeGun(point, true);
    // takeGun has already run by now, so a refused time holds back the shot but not the turn of
    // the gun.
    if (!m_aim.acceptShotAt(kbUtil::millisecondNow())) return;
    adjustGunEnd();
}

void GameLayer::adjustGunEnd() {
    // Done before the tests below, so the line goes away even when no shot follows.
    hideLine();
    if (m_isFinished || gameStep() != GameStep::Play) return;
    if (isForcedShotHeld()) return;
    playCatAnim("toss");
    shoot();
}

void GameLayer::updateLittleCats(float dt) {
    // The callback tells the cats where a bubble is. A cell that does not exist, or whose state is
    // 0 or less, gives false and leaves the position as it was.
    m_cats.followBubbles(dt, [this](int key, gb::Vec2& at) {
        const BubbleCell* cell = m_board.cell(key);
        if (!cell || cell->state <= 0) return false;
        at = cell->m_position;
        return true;
    });
    advanceWinOnceCatsFreed();
    // From the final drop on, the freed cats celebrate the win.
    if (gameStep() == GameStep::DropWait || gameStep() == GameStep::Bonus) m_cats.celebrate();
    updateSaveCats(dt);
}

// Bursts the keys and works out no falls; burstAndDrop is the way to do both in one batch.
void GameLayer::doEraseBubble(float delay, bool recolour, bool popSound) {
    playBatch(delay, recolour, popSound, false);
}

void GameLayer::burstAndDrop(float delay, bool recolour, bool popSound) {
    playBatch(delay, recolour, popSound, true);
}

void GameLayer::checkLevelEnd(float dt) {
    EndCheck check;
    check.boardEmpty = getBubblesNumber(FILTER_ANY) < 1;
    // The win's bonus plays while the board is empty.
    check.bonusOver = check.boardEmpty && updateEraseLastBubble(dt);
    // This state was read at the start of update, before the board moved, so a line crossed in
    // this frame counts in the next one.
    check.lost = m_deadLineState == DeadLineState::Lost;
    check.finishing = m_isFinished;
    const LevelEnd end = m_flow.checkEnd(check);
    if (!end.decided()) return;
    if (end.animalLoses) playCatAnim("lose");
    scheduleFinish(end);
    if (end.kind != FinishKind::Won) return;
    retain();  // the texture may arrive after the layer is gone
    gb::TextureCache::getInstance()->addImageAsync("shengliUi/shengliUi0.png",
                                                   [this](gb::Texture2D*) {
                                                       loadFinishWinData();
                                                       release();
                                                   });
}

void GameLayer::scheduleFinish(const LevelEnd& end) {
    m_isFinished = true;
    scheduleOnce([this](float dt) { finishLevel(dt); }, end.delay, "finishLevel");
    setTouchEnabled(false);
}

void GameLayer::advanceWinOnceCatsFreed() {
    // Runs each frame and remembers nothing itself, so it relies on the flow to give a cue once: a
    // repeated FinalDrop would start the drop again.
    switch (m_flow.catsChecked(!m_cats.hanging().empty(), m_flight.turnUnderway())) {
        case WinCue::Banner:
            scheduleOnce([this](float) { showRainbow(); }, kBannerDelay, "showRainbow");
            break;
        case WinCue::FinalDrop:
            finalDrop();
            break;
        case WinCue::None:
            break;
    }
}

void GameLayer::showRainbow() {
    gb::AudioEngine::getInstance()->stopBackgroundMusic();
    // The step change is handed over as a callback, so the flow moves on when the show calls it
    // and not in this frame.
    m_winShow.showFinishBanner([this] { toNextGameState(); });
}

bool GameLayer::updateEraseLastBubble(float dt) {
    if (gameStep() == GameStep::DropWait) {
        // Takes the frame's dt, so this method must run no more than once a frame or the wait
        // would shrink too fast.
        if (!m_flow.dropWaitOver(dt)) return false;
        eraseLastBubble();
        m_flow.bonusStarted();
        m_winShow.launchBonus();
        showRainbow2();
        m_bonusMarker = 0;
        return false;
    }
    if (gameStep() != GameStep::Bonus) return false;
    return m_winShow.updateBonus(dt);
}

void GameLayer::eraseLastBubble() {
    if (b2World* world = getWorld()) world->SetGravity(b2Vec2(0.f, kBonusGravity));
    // The bubble in the cannon is the first move left; without it there is no bonus.
    if (!m_cannon.gun()) return;
    m_winShow.addBonusShot(m_cannon.releaseGun());
    if (m_cannon.next()) {
        m_cannon.next()->setBubbleToStaticPosition();
        m_cannon.next()->update(0.f);
        m_winShow.addBonusShot(m_cannon.releaseNext());
    }
    m_winShow.addBonusForMoves(movesLeft());
}

void GameLayer::addedBubbleGoOn() {
    setMovesLeft(LevelFlow::kContinueMoves);
    showLastBubble(LevelFlow::kContinueMoves);
    goOnPlaying();
}

void GameLayer::revive() {
    goOnPlaying();
}

void GameLayer::closeGoOn() {
    const LevelEnd end = m_flow.offerDeclined();
    playCatAnim("lose");
    scheduleFinish(end);
}

void GameLayer::hitDead() {
    closeGoOn();
}

void GameLayer::buildLevelLayer() {
    attachCannon();
    attachGuideSteps();
    setTouchEnabled(true);
    setKeypadEnabled(true);
    m_introSpeed = 1;

    m_uiRoot = gb::UILayoutReader::load("currentMissionInfoBar/currentMissionInfoBar.ExportJson");
    if (m_uiRoot && m_uiLayer) static_cast<gb::UILayer*>(m_uiLayer)->addWidget(m_uiRoot);
    m_hud.attach(this, m_uiRoot);
    m_cats.attach(this, m_uiLayer, m_uiRoot);
    // The widget lookups in this method test for null, so a level without its layout loses those
    // parts but is still built.
    if (!m_uiRoot) gb::log("GameLayer: the HUD layout is missing, the level plays without it");
    if (gb::Widget* pauseButton = findWidget("pause_button"))
        pauseButton->addTouchEventListener(
            [this](gb::Ref* sender, int event) { pause(sender, event); });
    buildPropButtons();

    buildSkillHud();

    // Names are looked up exactly as spelled here, and one that is not in the layout is skipped
    // without a message.
    for (const char* name : {"Image_red", "Image_yellow", "Image_blue", "Image_pruple"})
        if (gb::Widget* image = findWidget(name)) kbUtil::jellyAction(image, 0.5f, 0.9f, 0.96f);

    const CannonCorner corner = buildCannonCorner(this, getGunPosition(), getNextBubblePosition(),
                                                  [this](gb::Ref* sender) { swap(sender); });
    m_topLine = corner.topLine;
    m_gunPoint = corner.gunPoint;
    m_nextPoint = corner.nextPoint;
    m_swapButton = corner.swapButton;
    m_seat = corner.seat;
    m_movesLabel = corner.movesLabel;

    const gb::Rect visible = VisibleRect::getVisibleRect();
    if (gb::Widget* top = findWidget("Image_youxizhongshangkuang")) {
        // Lowers the panel by half its height from the top edge: with a top at 800 and a height of
        // 100, y becomes 750, which puts a panel anchored at its centre flush with the edge.
        top->setPosition(top->getPositionX(), visible.getMaxY() - top->getContentSize().height / 2);
        // Where the icon is drawn, in the HUD layer the freed cats' icons fly
        // in: layout children are placed from their parent's corner.
        gb::Widget* icon = findWidget("Image_yinjiudechongwu");
        if (icon && icon->getParent() && m_uiLayer)
            m_cats.setIconTarget(m_uiLayer->convertToNodeSpace(
                icon->getParent()->convertToWorldSpace(icon->getPosition())));
    }

    gb::ArmatureDataManager::getInstance()->addArmatureFile("pet_012/pet_012.ExportJson");
    // Has to follow the cannon corner and the placing of the top panel, because it records those
    // nodes as they now stand.
    readOldUIPosition();

    const StageDecor decor = buildStageDecor(this);
    m_redExplodeAnimation = decor.bombBlast;
    m_bubbleBatch = decor.bubbleBatch;
    m_combo.attach(this, kbAutoFitBgLayer::getScreenBgSpriteN("bg_combo.jpg"));
}

void GameLayer::readOldUIPosition() {
    LevelIntro::Parts parts;
    // Widgets that are not found leave a null in their slot. The copy below moves all eight
    // entries, so parts.slides needs room for eight.
    gb::Node* slides[8] = {findWidget("Button_red_lantern"),
                           findWidget("Button_green_lantern"),
                           findWidget("Button_yellow_lantern"),
                           findWidget("Button_blue_lantern"),
                           findWidget("Image_youxizhongxiakuang"),
                           m_swapButton,
                           m_seat,
                           m_movesLabel};
    std::copy(std::begin(slides), std::end(slides), parts.slides);
    parts.topPanel = findWidget("Image_youxizhongshangkuang");
    parts.animalHome = getGunPosition() + gb::Vec2{0.f, 30.f};
    // The hooks are matched by position, so a change of order here would connect the wrong ones
    // wherever their types agree. The last one moves the flow on and starts the music.
    m_intro.setHooks({
        [this] { showBubble(); },
        [this](bool visible) { m_cannon.setBubblesVisible(visible); },
        [this](int kind) { return findWidget(propInfo(kind).icon); },
        [this](int kind) { return isPropOffered(kind); },
        [this] { playCatAnim("idle"); },
        [this] {
            toNextGameState();
            playBgMusic();
        },
    });
    m_intro.rememberHomes(parts);
}

// Puts the layer back to the start of a level. The level's data is read before the moves, the
// scores and the board that depend on it, the board is laid out before the cannon is loaded, and
// the frame is scheduled near the end, when there is something to update.
void GameLayer::startGame() {
    kbGameLayer::startGame();
    gb::AudioEngine::getInstance()->stopBackgroundMusic();

    m_aim.resetForLevel();
    for (int tag : kPropEffectTags) removeChildByTag(tag);
    if (b2World* world = getWorld()) world->SetGravity(b2Vec2(0.f, 0.f));
    m_flight.clearForLevel();
    clearChosenSkills();

    m_screenHeight = gb::Director::getInstance()->getVisibleSize().height;
    loadCat(getGunPosition());
    showAnimalSkillPhoto();
    if (auto* animal = dynamic_cast<gb::Armature*>(getChildByTag(kAnimalTag)))
        if (gb::Bone* bone = animal->getBone("bubble")) bone->setOpacity(255);

    GameConfig* config = GameConfig::getInst();
    m_levelIndex = config ? config->getCurrentLevel() : 0;
    // The background changes every 10 levels and repeats after 30: index 7 gives picture 0, index
    // 25 gives picture 2, and index 42 gives 42 % 30 = 12 and so picture 1.
    static const char* const kBackgrounds[] = {"game_bg0.jpg", "game_bg1.jpg", "game_bg2.jpg"};
    if (gb::Sprite* bg =
            kbAutoFitBgLayer::getScreenBgSpriteN(kBackgrounds[(m_levelIndex % 30) / 10]))
        addChild(bg, -100);
    // m_levelIndex counts from zero, while the tutorials and the log line below use numbers that
    // start at 1.
    m_guide.load(config ? config->getLevelTutorialData(m_levelIndex + 1)
                        : std::vector<TutorialData>{});
    m_levelData = config ? config->getLevelData(m_levelIndex, 0) : nullptr;
    if (!m_levelData) gb::log("startGame: no level %d, the board stays empty", m_levelIndex + 1);
    showThisLevelProp();
    // Without level data the level still starts, with no moves.
    setMovesLeft(m_levelData ? m_levelData->targetbubble : 0);
    m_score = 0;
    m_introSpeed = 1;
    readScoreFactor();
    m_cannon.resetForLevel();
    resetSkills();

    showLevelScores();
    showLastBubble(movesLeft());

    m_isPaused = false;
    m_flight.closeTurn();
    m_isFinished = false;
    m_comboCount = 0;
    m_flow.beginLevel();
    resetGuideSteps();
    m_removedColourCount = m_removedSpecialCount = m_removedCatCount = m_removedOtherCount = 0;
    // A negative marker makes the boardIsQuiet hook answer false until the win's bonus sets it to
    // 0.
    m_bonusMarker = -1;
    resetLevelCounters();

    // The line lies on the board's upper edge: at a height of 800 it is at 725, and the area below
    // starts at 200 and is 525 high, which also ends at 725. Change the 75, the 200 and the 275
    // together.
    const float top = m_screenHeight - 75.f;
    const float radius = config ? config->getBubbleRadius() : 0.f;
    initializeBubbleMap(gb::Rect{{0.f, 200.f}, {480.f, m_screenHeight - 275.f}}, 2.f * radius);
    m_topLine->setPosition(0.f, top);
    resetWord();
    clearMap();
    // rows() is read after the map has been laid out, as the count belongs to the new layout.
    m_board.setLineCount(m_board.rows());
    initBubbleStateMap(m_board.rows());

    showSavedCats();
    setRandomColourCycles();

    // Bubbles left from earlier play go before the gun and the next place are filled.
    m_cannon.dropBubbles();
    reloadGun();
    loadNewBubble();

    // The qualified call runs the base class's version, even if the layer has a resume of its own.
    gb::Node::resume();
    scheduleUpdate();
    m_updateScheduled = true;
    m_isPaused = false;
    setTouchEnabled(true);
    showSwapTittle();
    playCatAnim("idle");
    // The interface stays hidden until update sees the intro's scroll end and calls showUI.
    hideUI();
}

void GameLayer::update(float dt) {
    // Logs a step only when it differs from the last one logged, so the log does not fill up frame
    // by frame.
    if (toInt(gameStep()) != m_lastLoggedStep) {
        m_lastLoggedStep = toInt(gameStep());
        gb::log("m_gameStep = %d", m_lastLoggedStep);
    }
    // A stall is cut to a tenth of a second: a dt of 0.5 becomes 0.1, so nothing below jumps by
    // half a second at once.
    dt = std::min(dt, kMaxFrameSeconds);
    // Read once, before anything moves; moveDownBubbleMap and checkLevelEnd both work from this
    // one answer.
    m_deadLineState = checkDeadLine();
    if (gameStep() == GameStep::Intro) {
        if (moveUpBubbleMap(dt)) {
            // The flow is told at once, because a step still at Intro would bring the next frame
            // back into this branch.
            m_flow.introScrolled();
            playReadyGo();
            showUI(0.5f);
        }
    } else {
        if (gameStep() == GameStep::GuideAfterReadyGo) guideAfterReadyGo();
        moveDownBubbleMap(dt, m_deadLineState);
    }
    stepWorld();
    updateKeyAim();
    drawLine(dt);
    updateReloadBubble(dt);
    updateAllBubble(dt);
    updateBubble(dt);
    updateEnergyBar(dt);
    updateLittleCats(dt);
    showGoldNum();
    checkLevelEnd(dt);
    updatePropNumber();
    updatePropTouchable();
    updateSkillButtonLight();
    showAnimalFillParticle(dt);
}

void GameLayer::updateAllBubble(float dt) {
    for (bubble* b : m_flight.inFlight()) b->update(dt);
    // Shots in flight are kept apart from the board's cells and had their update above. asBubble
    // counts on the cells being bubbles, which the cell maker set in the constructor provides for
    // the empty ones.
    for (const auto& cell : m_board.cells()) asBubble(cell.get())->update(dt);
}

GameLayer::GameLayer() {
    // The board's own empty cells are bubbles too, so the level can draw them.
    m_board.setCellMaker([] { return std::make_unique<bubble>(); });
    hookUpBoardView();
    loadResources();
}

bool GameLayer::init() {
    // A second world would orphan every body and spring of the first.
    if (m_physics) {
        gb::log("GameLayer::init: already initialised");
        return true;
    }
    if (!kbGameLayer::init()) return false;
    m_physics = std::make_unique<BubbleWorld>();
    m_contactListener = std::make_unique<MyContactListener>();
    hookUpContacts();
    hookUpFlight();
    // Box2D keeps the plain pointer and does not own the listener, so m_contactListener must live
    // as long as the world may report contacts.
    m_physics->world()->SetContactListener(m_contactListener.get());
    buildLevelLayer();
    s_instance = this;
    hookUpBubbles();
    return true;
}

void GameLayer::hookUpContacts() {
    MyContactListener::Hooks hooks;
    hooks.isShooting = [this] { return m_flight.turnUnderway(); };
    hooks.shotTouched = [this](bubble* boardBubble, bubble* shot) {
        // The crossing is handled before the same contact is recorded as the end of the shot's
        // way.
        throughBubble(boardBubble, shot);
        addMoveEndBubble(shot, boardBubble);
    };
    // There is no board bubble at the ceiling, so the shot stands in for both arguments.
    hooks.shotHitCeiling = [this](bubble* shot) { addMoveEndBubble(shot, shot); };
    hooks.ceilingFixture = [this] { return getCeilingFixture(); };
    hooks.wallBody = [this] { return getWallBody(); };
    hooks.floorFixture = [this] { return m_physics ? m_physics->floorFixture() : nullptr; };
    m_contactListener->init(std::move(hooks));
}

void GameLayer::hookUpFlight() {
    ShotFlightHooks hooks;
    hooks.withinScreen = [this](gb::Vec2 at) { return isBubbleInScreen(at); };
    hooks.holdingBody = [this] { return getCeilingBody(); };
    hooks.landedAt = [this](bubble* shot, int key, std::vector<int>& turnKeys) {
        // What a pass-through shot crossed on its way counts no more.
        m_eraseList.clear();
        // Only a landing that collects something resets the stagger, which a super pass may have
        // left at 0.
        if (m_turn.collectLanding(key, turnKeys)) {
            m_eraseStagger = TurnRules::kBurstStagger;
            // Shots with a filter other than plain colour matching also shake the scene.
            if (shot->m_filterType != FILTER_SAME_COLOUR) shakeScene();
        }
    };
    hooks.comboGrows = [this] {
        // The count has to grow first, since showCombo takes the bonus, the banner and the sound
        // from it.
        m_comboCount += 1;
        showCombo(0);
    };
    hooks.sideShot = [this](gb::Vec2 aim, float radians) {
        // The extra shot is a whirlwind bubble whose direction is derived from the aim and the
        // given angle; the flight receives it as the return value.
        bubble* side = getBubble(BUBBLE_WHIRLWIND);
        side->m_direction = sideDirection(aim, radians);
        return side;
    };
    m_flight.connectHooks(&m_board, std::move(hooks));
}

void GameLayer::hookUpBoardView() {
    BoardView::Hooks hooks;
    hooks.catFreed = [this](int key, float delay) { removeCatByMapKey(key, delay); };
    hooks.pointsShown = [this](int points, gb::Vec2 at, float delay) {
        addScore(points, at, delay, 0);
    };
    hooks.catHangsOn = [this](bubble* b) { addHangingCat(b); };
    hooks.specialDrawn = [this](bubble* b) { addBubbleParticle(b); };
    m_boardView.setHooks(std::move(hooks));
}

void GameLayer::hookUpBubbles() {
    // These hooks belong to the class and not to one bubble, so bubbles call the layer that filled
    // them last. The lambdas hold this layer's plain pointer.
    BubbleHooks& hooks = bubble::hooks();
    hooks.burstStarted = [this](bubble& b, int kind) { followUpBurst(b, kind); };
    hooks.whirlwindBursts = [this] { return m_flight.firstWhirlwind(); };
    // Points from a fall appear without delay in style 1, while those from bursts come through the
    // board view's hook in style 0 with a delay.
    hooks.fallLanded = [this](int points, gb::Vec2 at) { addScore(points, at, 0.f, 1); };
    hooks.boardIsQuiet = [this] { return m_bonusMarker >= 0; };
    hooks.rowHeight = [this] { return m_board.rowHeight(); };
    hooks.bombBlast = [this] { return m_redExplodeAnimation; };
}

void GameLayer::buildPropButtons() {
    PropBarHooks hooks;
    // What useLineCallback and its three siblings do, for the button of `kind`.
    hooks.buttonTouched = [this](int kind, gb::Ref*, int event) { useProp(kind, event); };
    hooks.takeEffect = [this](int kind) { takePropEffect(kind); };
    hooks.gunSprite = [this]() -> gb::Sprite* {
        return m_cannon.gun() ? m_cannon.gun()->m_sprite : nullptr;
    };
    m_propBar = std::make_unique<PropBar>([this](const char* name) { return findWidget(name); },
                                          std::move(hooks));
    // Three kinds get a price here; PROP_KIND_SPECIAL is left out.
    for (int kind : {PROP_KIND_LINE, PROP_KIND_SUPER, PROP_KIND_SIX})
        m_propBar->showPrice(kind, PriceTable::propGold(kind, 0));
    schedule([this](float) { popTools(); }, kIconPopInterval, "popTools");
    m_propBar->buildButtons();
}

// The sender is ignored, as the kind is fixed by which callback the button uses. The three below
// work the same way.
void GameLayer::useLineCallback(gb::Ref*, int touchEvent) {
    useProp(PROP_KIND_LINE, touchEvent);
}

void GameLayer::useSuperBubbleCallback(gb::Ref*, int touchEvent) {
    useProp(PROP_KIND_SUPER, touchEvent);
}

void GameLayer::useSixColorCallback(gb::Ref*, int touchEvent) {
    useProp(PROP_KIND_SIX, touchEvent);
}

void GameLayer::useSpecialCallback(gb::Ref*, int touchEvent) {
    useProp(PROP_KIND_SPECIAL, touchEvent);
}

void GameLayer::addScore(int points, gb::Vec2 position, float delay, int style) {
    // The scaled points are both shown and added, so the floating number equals what the score
    // gains. The star bar is refreshed after the score has changed.
    const int added = scoredPoints(points);
    m_hud.floatPoints(added, position, delay, style, m_board.cellWidth());
    m_score += added;
    refreshStarBar();
}

void GameLayer::updateBubble(float) {
    // A super bubble bursts what it passes as it goes.
    if (m_flight.isSuperShot() && !m_eraseList.empty()) {
        m_flight.markSuperPass();
        // With no stagger the bubbles passed over burst together. The next landing that collects
        // keys sets the usual pause again.
        m_eraseStagger = 0.f;
        m_turn.prepareSuperPass(m_eraseList);
        // Measured on the list after prepareSuperPass has worked on it, and before the burst
        // empties it.
        const float delay = countEraseDeley(m_eraseList);
        m_removedColourCount = m_removedSpecialCount = m_removedCatCount = 0;
        m_removedOtherCount = 1;
        m_turnScore = 0;
        burstAndDrop(delay, false, m_flight.takeSuperPop());
    }
    // When every shot is resolved the turn's keys burst together.
    if (!m_flight.resolveFrame(m_eraseList)) return;
    const size_t n = m_eraseList.size();
    float delay = 0.f;
    // Runs for a turn without bursts too, where n is 0, so a miss also passes through nextCombo
    // and then showCombo.
    m_comboCount = ShotFlight::nextCombo(m_comboCount, n, m_flight.comboKept());
    if (n > 0) {
        delay = countEraseDeley(m_eraseList);
        // startBatch passes these four counts on, so what an earlier batch left in them must be
        // gone.
        m_removedColourCount = m_removedSpecialCount = m_removedCatCount = m_removedOtherCount = 0;
        m_turnScore = 0;
        burstAndDrop(delay, needChnageColor(m_eraseList), false);
    }
    // Comes after the burst because the combo bonus is worked out from m_turnScore, which the
    // burst has just filled; showCombo then sets that score back to 0.
    showCombo(0);
    // The turn closes after the lead of the bursts, or after a delay of 0 when nothing burst.
    runAction(gb::Sequence::create(gb::DelayTime::create(delay),
                                   gb::CallFunc::create([this] { endShoot(); }), nullptr));
}

void GameLayer::endShoot() {
    m_flight.closeTurn();
    // A gun that was already reloaded when the shot left must not be loaded a second time.
    if (!m_flight.reloadedOnShoot()) reloadGun();
    // Random colours step on once for each turn that ends, whether or not it burst anything.
    changeRandomBubble();
    resetShoot();
    guideAfterFirstShoot();
}

// As with the props, the callback fixes the colour and the sender is ignored; tapSkill receives
// the touch event and decides what it means.
void GameLayer::redTapCallback(gb::Ref*, int touchEvent) {
    tapSkill(SKILL_RED, touchEvent);
}

void GameLayer::blueTapCallback(gb::Ref*, int touchEvent) {
    tapSkill(SKILL_BLUE, touchEvent);
}

void GameLayer::greenTapCallback(gb::Ref*, int touchEvent) {
    tapSkill(SKILL_GREEN, touchEvent);
}

void GameLayer::yellowTapCallback(gb::Ref*, int touchEvent) {
    tapSkill(SKILL_YELLOW, touchEvent);
}

void GameLayer::showLevelScores() {
    // Stars are hidden and their marks placed before the bar is refreshed. startGame sets the
    // score to 0 and reads the score factor before it calls this.
    m_hud.hideStars();
    setStarPosition();
    refreshStarBar();
    showGoldNum();
}
