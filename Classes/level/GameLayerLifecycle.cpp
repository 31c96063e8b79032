// The level layer's life: the art it loads, the HUD it builds, the start of a
// level, the slide-in of the HUD, ready-go, pause and resume.
#include <algorithm>
#include <cstdlib>

#include "level/BubbleSprites.h"
#include "level/NodeTags.h"
#include "profile/GameConfig.h"
#include "level/GameLayer.h"
#include "profile/PropTable.h"
#include "level/BubbleEffects.h"
#include "profile/GlobalData.h"
#include "profile/LevelData.h"
#include "level/LittleCat.h"
#include "level/LevelStage.h"
#include "profile/TutorialData.h"
#include "common/VisibleRect.h"
#include "level/bubble.h"
#include "common/kbAutoFitBgLayer.h"
#include "common/Navigator.h"
#include "common/PopupTags.h"
#include "common/RunningScene.h"
#include "common/kbUtil.h"
#include "common/wmGameSound.h"
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/audio/AudioEngine.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/director/Director.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Animation.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteBatchNode.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/Widget.h"

namespace {

// Each row is the texture, then its frame list; loadResources reads them by position as [0] and
// [1], adding the texture first.
const char* const kSheets[][2] = {
    {"currentMissionInfoBar/currentMissionInfoBar0.png",
     "currentMissionInfoBar/currentMissionInfoBar0.plist"},
    {"res/bubbles.png", "res/bubbles.plist"},
    {"res/spray.png", "res/spray.plist"},
    {"game_ui.png", "game_ui.plist"},
};

// The first twelve are unloaded again with the layer.
const char* const kArmatureFiles[] = {
    "res/effect_skill/Lightning/Lightning.ExportJson",
    "res/effect_bubble/Hit/Hit.ExportJson",
    "res/effect_bubble/In_use/In_use.ExportJson",
    "res/effect_minssion/slot/slot.ExportJson",
    "res/blue.ExportJson",
    "res/red.ExportJson",
    "res/yellow.ExportJson",
    "res/purple.ExportJson",
    "res/effect_bubble/greenball/greenball.ExportJson",
    "res/effect_bubble/redball/redball.ExportJson",
    "res/effect_bubble/yellowball/yellowball.ExportJson",
    "res/effect_minssion/go/go.ExportJson",
    "lose/lose.ExportJson",
    "qie/qie.ExportJson",
    "res/effect_minssion/stars/stars.ExportJson",
};
// Counts from the top of kArmatureFiles, so order there matters: indexes 0 to 11 are unloaded,
// while lose, qie and stars stay loaded. An entry inserted among the first twelve pushes go to
// index 12, out of reach, unless this number grows too.
constexpr int kUnloadedArmatureFiles = 12;

// Covers the four lists of kSheets and three more that loadResources does not add itself. A sheet
// added to kSheets needs its list here as well, or its frames stay in the shared cache after the
// layer is gone.
const char* const kFrameListsRemoved[] = {
    "currentMissionInfoBar/currentMissionInfoBar0.plist",
    "shengliUi/shengliUi0.plist",
    "hitDeadBubbleUI/beisiwangpaopaojizhongleUi0.plist",
    "shibaituijianUi/shibaituijianUi0.plist",
    "game_ui.plist",
    "res/bubbles.plist",
    "res/spray.plist",
};

// Read by both onEnter and onExit, so each effect preloaded is also unloaded.
const char* const kPreloadedEffects[] = {
    "res/music/ogg/Click.ogg",
    "res/music/ogg/collected.ogg",
    "res/music/ogg/Last_Pang.ogg",
    "res/music/ogg/Finish2_Echo.ogg",
    "res/music/ogg/Go2.ogg",
    "res/music/ogg/Ready2.ogg",
    "res/music/ogg/lose.ogg",
    "res/music/ogg/Penguin_Miss1.ogg",
    "res/music/ogg/Penguin_Miss3.ogg",
    "res/music/ogg/swap.ogg",
    "res/music/ogg/Shot.ogg",
    "res/music/ogg/EN09_Fever Echo.ogg",
    "res/music/waterhit.ogg",
    "res/music/stonehit.ogg",
    "res/music/ogg/Blockdown.ogg",
    "res/music/last_bouns.ogg",
    "res/music/ogg/EN03_Great Echo UP.ogg",
    "res/music/ogg/EN03_Perfect Echo UP.ogg",
    "res/music/ogg/EN03_Wonderful Echo UP.ogg",
    "res/music/ogg/EN03_Wow Echo UP.ogg",
    "res/music/ogg/PopBurst.ogg",
    "res/music/ballblast.mp3",
    "res/music/ogg/StarBombSet.ogg",
    "res/music/ogg/TwinkleBeam.ogg",
    "res/music/ogg/skill_standby.ogg",
    "res/music/ogg/skill_lion.ogg",
    "res/music/ogg/skill_kitty.ogg",
    "res/music/ogg/skill_penguin.ogg",
    "res/music/ogg/skill_fall.ogg",
};

}  // namespace

void GameLayer::loadResources() {
    auto* textures = gb::TextureCache::getInstance();
    auto* frames = gb::SpriteFrameCache::getInstance();
    for (const auto& sheet : kSheets) {
        textures->addImage(sheet[0]);
        frames->addSpriteFramesWithFile(sheet[1]);
    }
    auto* armatures = gb::ArmatureDataManager::getInstance();
    for (const char* file : kArmatureFiles) armatures->addArmatureFile(file);
    for (const char* file : {"hitDeadBubbleUI/beisiwangpaopaojizhongleUi0.png",
                             "shibaituijianUi/shibaituijianUi0.png"}) {
        retain();  // the texture may arrive after the layer is gone
        textures->addImageAsync(file, [this](gb::Texture2D*) {
            // Runs once per texture, so twice in all, and has to come before release(), which may
            // drop the last reference and destroy the layer. Each callback gives back exactly the
            // one retain made for its file.
            loadFinishLseData();
            release();
        });
    }
    armatures->removeArmatureFile("res/effect_minssion/Selected/Selected.ExportJson");
    // The callback holds a bare pointer to the layer, so releaseResources has to remove the
    // observer before the layer goes.
    gb::NotificationCenter::getInstance()->addObserver(this, "DidGuideViewLoadedNotification",
                                                       [this](gb::Ref*) { setGuideLoaded(); });
}

void GameLayer::releaseResources() {
    gb::NotificationCenter::getInstance()->removeAllObservers(this);
    auto* frames = gb::SpriteFrameCache::getInstance();
    for (const char* list : kFrameListsRemoved) frames->removeSpriteFramesFromFile(list);
    auto* armatures = gb::ArmatureDataManager::getInstance();
    for (int i = 0; i < kUnloadedArmatureFiles; ++i)
        armatures->removeArmatureFile(kArmatureFiles[i]);
    // The layer owns one reference to this animation, which buildLevelLayer took from the stage
    // decor. Clearing the pointer afterwards keeps a second call from releasing it twice.
    if (m_redExplodeAnimation) m_redExplodeAnimation->release();
    m_redExplodeAnimation = nullptr;
}

// Gives null when the layout failed to load, which lets the level run without its HUD; callers
// have to check the result or pass it to code that accepts null.
gb::Widget* GameLayer::findWidget(const char* name) const {
    return m_uiRoot ? m_uiRoot->findByName(name) : nullptr;
}

// The order matters: the layout is loaded before the first findWidget call, and the corner parts
// and the top panel are in place before readOldUIPosition records where things rest.
void GameLayer::buildLevelLayer() {
    attachCannon();
    attachGuideSteps();
    m_propKind = 0;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    m_introSpeed = 1;

    m_uiRoot = gb::UILayoutReader::load("currentMissionInfoBar/currentMissionInfoBar.ExportJson");
    // The cast is unchecked, so m_uiLayer must really be a UILayer whenever it is set.
    if (m_uiRoot && m_uiLayer) static_cast<gb::UILayer*>(m_uiLayer)->addWidget(m_uiRoot);
    m_hud.attach(this, m_uiRoot);
    m_cats.attach(this, m_uiLayer, m_uiRoot);
    if (!m_uiRoot) gb::log("GameLayer: the HUD layout is missing, the level plays without it");
    if (gb::Widget* pauseButton = findWidget("pause_button"))
        pauseButton->addTouchEventListener(
            [this](gb::Ref* sender, int event) { pause(sender, event); });
    buildPropButtons();

    buildSkillHud();

    for (const char* name : {"Image_red", "Image_yellow", "Image_blue", "Image_pruple"})
        if (gb::Widget* image = findWidget(name)) kbUtil::jellyAction(image, 0.5f, 0.9f, 0.96f);

    // The parts come back as plain pointers that later code relies on: readOldUIPosition slides
    // three of them, and startGame moves m_topLine without a null check.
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
        // Puts the panel's upper edge on the top of the visible area, given a middle anchor: with
        // the top at 800 and a height of 100, y becomes 750.
        top->setPosition(top->getPositionX(), visible.getMaxY() - top->getContentSize().height / 2);
        // Where the icon is drawn, in the HUD layer the freed cats' icons fly
        // in: layout children are placed from their parent's corner.
        gb::Widget* icon = findWidget("Image_yinjiudechongwu");
        // Taken after the panel has moved, so an icon inside the panel gives its final place and
        // not the one from the layout file.
        if (icon && icon->getParent() && m_uiLayer)
            m_cats.setIconTarget(m_uiLayer->convertToNodeSpace(
                icon->getParent()->convertToWorldSpace(icon->getPosition())));
    }

    gb::ArmatureDataManager::getInstance()->addArmatureFile("pet_012/pet_012.ExportJson");
    // Called any earlier, this would store null for the swap button, seat and moves label, and the
    // top panel's position from before its move.
    readOldUIPosition();

    const StageDecor decor = buildStageDecor(this);
    m_redExplodeAnimation = decor.bombBlast;
    m_bubbleBatch = decor.bubbleBatch;
    m_combo.attach(this, kbAutoFitBgLayer::getScreenBgSpriteN("bg_combo.jpg"));
}

void GameLayer::onEnter() {
    kbGameLayer::onEnter();
    auto* textures = gb::TextureCache::getInstance();
    textures->addImage("font_score_yellow.png");
    textures->addImage("font_score_small.png");
    auto* audio = gb::AudioEngine::getInstance();
    for (const char* file : kPreloadedEffects) audio->preloadEffect(file);
}

// Undoes onEnter in reverse, with the base class last, so the layer's own textures and sounds go
// first.
void GameLayer::onExit() {
    auto* textures = gb::TextureCache::getInstance();
    textures->removeTextureForKey("font_score_yellow.png");
    textures->removeTextureForKey("font_score_small.png");
    auto* audio = gb::AudioEngine::getInstance();
    for (const char* file : kPreloadedEffects) audio->unloadEffect(file);
    kbGameLayer::onExit();
}

// Hands the intro its moving parts and hooks, then has it remember their current positions as
// homes. It must run while the HUD is at rest, because hideUI and showUI work through the same
// m_intro.
void GameLayer::readOldUIPosition() {
    LevelIntro::Parts parts;
    gb::Node* slides[8] = {findWidget("Button_red_lantern"),
                           findWidget("Button_green_lantern"),
                           findWidget("Button_yellow_lantern"),
                           findWidget("Button_blue_lantern"),
                           findWidget("Image_youxizhongxiakuang"),
                           m_swapButton,
                           m_seat,
                           m_movesLabel};
    // Copies all eight entries, so parts.slides needs room for at least eight; entries are null
    // where a widget was not found.
    std::copy(std::begin(slides), std::end(slides), parts.slides);
    parts.topPanel = findWidget("Image_youxizhongshangkuang");
    parts.animalHome = getGunPosition() + gb::Vec2{0.f, 30.f};
    // The hooks are matched by position, not by name, so their order has to follow the fields of
    // the hooks type. The last one moves the game state on and starts the music.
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

void GameLayer::hideUI() {
    m_intro.hideHud();
}

// The animal is looked up by tag on each call because startGame loads it anew; the lookup gives
// null if there is none.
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
    // The button reports several kinds of touch event; all but this one are ignored, so a single
    // press pauses once.
    if (touchEvent != 2) return;
    Navigator* nav = Navigator::active();
    // While a guide popup is up the button does nothing, so the pause popup never opens over a
    // tutorial step.
    if (nav && runningSceneChild(kGuideLayerTag)) return;
    playGameEffect("res/music/ogg/Click.ogg");
    if (nav) nav->openPausePopup();
    m_isPaused = true;
    setTouchEnabled(false);
    // Qualified to reach the base version, since the layer's own pause takes a sender and an
    // event.
    gb::Node::pause();
    m_updateScheduled = false;
}

void GameLayer::resume() {
    m_isPaused = false;
    // The qualifier is essential: a plain resume() here would call this same method without end.
    gb::Node::resume();
    m_updateScheduled = true;
    setTouchEnabled(true);
}

// Gives each random-colour cell one of four colour orders and a random place in it, so
// neighbouring cells need not change in step. The cells' states must already be set, which is why
// startGame calls this after initBubbleStateMap.
void GameLayer::setRandomColourCycles() {
    static const int kCycles[4][4] = {{1, 2, 3, 5}, {5, 3, 2, 1}, {2, 1, 5, 3}, {3, 2, 1, 5}};
    for (const auto& cell : m_board.cells()) {
        BubbleCell* b = cell.get();
        if (b->state != BUBBLE_RANDOM_COLOUR) continue;
        // lrand48 yields 0 to 2147483647, so u runs from 0 up to but not including 1, and each
        // quarter of that range picks one cycle.
        const double u = static_cast<double>(lrand48()) / 2147483648.0;
        const int index = static_cast<int>(lrand48() % 4);
        // A u of 0.6 picks cycle 2, {2, 1, 5, 3}; with index 3 the cell starts on colour 3 and its
        // next step is left to changeRandomBubble.
        const int cycle = u <= 0.25 ? 0 : u <= 0.5 ? 1 : u <= 0.75 ? 2 : 3;
        b->m_colourCycle.assign(std::begin(kCycles[cycle]), std::end(kCycles[cycle]));
        b->m_colourIndex = index;
        b->m_currentColour = b->m_colourCycle[index];
    }
    changeRandomBubble();
}

// Resets everything a previous round on the same layer may have left, then loads the level, builds
// the board, fills the gun and ends with the HUD hidden. Later steps read what earlier ones set,
// such as m_screenHeight, m_levelData and the moves left, so reorder with care.
void GameLayer::startGame() {
    kbGameLayer::startGame();
    gb::AudioEngine::getInstance()->stopBackgroundMusic();

    m_aim.resetForLevel();
    m_windCount = 0;
    for (int tag : kPropEffectTags) removeChildByTag(tag);
    if (b2World* world = getWorld()) world->SetGravity(b2Vec2(0.f, 0.f));
    // The list holds owning raw pointers. Each is wrapped to pass ownership to deleteBubble, and
    // the list is cleared straight after so that no dangling pointer remains.
    for (bubble* b : m_flyingBubbles) deleteBubble(std::unique_ptr<bubble>(b));
    m_flyingBubbles.clear();
    clearChosenSkills();

    m_screenHeight = gb::Director::getInstance()->getVisibleSize().height;
    loadCat(getGunPosition());
    showAnimalSkillPhoto();
    if (auto* animal = dynamic_cast<gb::Armature*>(getChildByTag(kAnimalTag)))
        if (gb::Bone* bone = animal->getBone("bubble")) bone->setOpacity(255);

    GameConfig* config = GameConfig::getInst();
    // Zero-based, and 0 too when there is no config.
    m_levelIndex = config ? config->getCurrentLevel() : 0;
    static const char* const kBackgrounds[] = {"game_bg0.jpg", "game_bg1.jpg", "game_bg2.jpg"};
    // The picture changes every ten levels and repeats after thirty: index 25 gives 25 / 10 = 2,
    // game_bg2.jpg, and index 30 wraps to game_bg0.jpg.
    if (gb::Sprite* bg =
            kbAutoFitBgLayer::getScreenBgSpriteN(kBackgrounds[(m_levelIndex % 30) / 10]))
        addChild(bg, -100);
    // Tutorial records are asked for by one-based number, unlike getLevelData below: index 4 asks
    // for tutorial 5 but level data 4. Without a config an empty list is loaded in place of the
    // previous level's steps.
    m_guide.load(config ? config->getLevelTutorialData(m_levelIndex + 1)
                        : std::vector<TutorialData>{});
    m_levelData = config ? config->getLevelData(m_levelIndex, 0) : nullptr;
    if (!m_levelData) gb::log("startGame: no level %d, the board stays empty", m_levelIndex + 1);
    showThisLevelProp();
    // A missing level leaves zero moves. The count has to be set before showLastBubble reads it
    // further down.
    setMovesLeft(m_levelData ? m_levelData->targetbubble : 0);
    m_score = 0;
    m_shotsFired = 0;
    m_introSpeed = 1;
    readScoreFactor();
    m_cannon.resetForLevel();
    resetSkills();

    showLevelScores();
    showLastBubble(movesLeft());

    m_isPaused = false;
    m_isShooting = false;
    m_turnEndScheduled = false;
    m_isFinished = false;
    m_comboCount = 0;
    m_flow.beginLevel();
    // Comes after m_guide.load, so the reset applies to this level's records and not the last
    // one's.
    resetGuideSteps();
    m_removedColourCount = m_removedSpecialCount = m_removedCatCount = m_removedOtherCount = 0;
    m_bonusMarker = -1;
    resetLevelCounters();

    const float top = m_screenHeight - 75.f;
    const float radius = config ? config->getBubbleRadius() : 0.f;
    // The board's upper edge meets the top line: at a screen height of 800 the area starts at y
    // 200 and is 525 high, ending at 725, which is also 800 - 75. Change the 75 and the 275
    // together, or the two drift apart.
    initializeBubbleMap(gb::Rect{{0.f, 200.f}, {480.f, m_screenHeight - 275.f}}, 2.f * radius);
    m_topLine->setPosition(0.f, top);
    resetWord();
    clearMap();
    // The row count is read only after initializeBubbleMap has sized the board for this screen.
    m_board.setLineCount(m_board.rows());
    initBubbleStateMap(m_board.rows());

    showSavedCats();
    setRandomColourCycles();

    // The previous round's bubbles are let go before the gun is loaded again.
    m_cannon.dropBubbles();
    reloadGun();
    loadNewBubble();

    // A level may be started while the layer is still paused, so the node is resumed here before
    // updates are scheduled.
    gb::Node::resume();
    scheduleUpdate();
    m_updateScheduled = true;
    m_isPaused = false;
    setTouchEnabled(true);
    showSwapTittle();
    playCatAnim("idle");
    // Left for last so that the level opens without its HUD, which showUI later slides in to the
    // remembered homes.
    hideUI();
}
