/*
 * Runs the application's screens: init() creates the configuration and the fitting, and the scene
 * methods replace the running scene with a newly built one. Screens ask for this through the
 * Navigator, whose callbacks capture this controller. Popups are looked up on the running scene by
 * tag, not kept as pointers. m_gameLayer and m_gameScene point to objects the scene graph owns, so
 * both are cleared before a level or editor scene is built. The editor session outlives its scene,
 * which lets a trial return to it.
 */
#include "control/kbMainControl.h"

#include <cstdlib>

#include "common/PopupTags.h"
#include "common/RunningScene.h"
#include "common/wmAutoFitControl.h"
#include "editing/EditorOpening.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/TransitionFade.h"
#include "engine/render/TextureCache.h"
#include "engine/platform/StartSeed.h"
#include "engine/scene/Scene.h"
#include "guide/GuideLayer.h"
#include "level/GameLayer.h"
#include "profile/GameConfig.h"
#include "profile/Wallet.h"
#include "screens/editor/EditorLayer.h"
#include "screens/finish/GameFinishLayer.h"
#include "screens/map/kbStartScene.h"
#include "screens/popups/NewPropOwnedLayer.h"
#include "screens/popups/PayNotice.h"
#include "screens/popups/SettingLayer.h"
#include "screens/popups/kbLoadingLayer.h"
#include "screens/popups/kbPauseLayer.h"
#include "screens/shop/ShoopLayer.h"

namespace {
// Not an owner: GameInit() and GameUnit() manage the controller's life.
kbMainControl* g_instance = nullptr;
}  // namespace

kbMainControl* kbMainControl::getInst() {
    return g_instance;
}
// The singleton, the receiver of host callbacks and the active navigator change together, so they
// refer to the same controller; null detaches all three.
void kbMainControl::setInst(kbMainControl* control) {
    g_instance = control;
    kbGameJaveCallbackInterface::setReceiver(control);
    Navigator::setActive(control ? &control->m_navigator : nullptr);
}

kbMainControl::kbMainControl() {
    fillNavigator();
}

kbMainControl::~kbMainControl() {
    // Only the current controller detaches itself. Destroying one that has been replaced leaves
    // its successor registered.
    if (g_instance == this) setInst(nullptr);
    m_gameScene = nullptr;
}

void kbMainControl::fillNavigator() {
    // The callbacks read the members when called, not now, so the navigator can be filled in the
    // constructor, before the configuration and the fitting exist. They hold this controller's
    // address and must not be used after it is gone.
    Navigator& n = m_navigator;
    n.currentConfig = [this] { return m_config.get(); };
    n.screenFit = [this] { return m_autoFit.get(); };
    // Without a level the caller gets a default LevelCalls, not a null pointer.
    n.runningLevelCalls = [this] { return m_gameLayer ? m_gameLayer->popupCalls() : LevelCalls(); };
    n.openMap = [this] {
        // Leaving a trial leads back to the editor, so the map opens only when leaveTrial() did
        // nothing.
        if (!leaveTrial()) toStartScene();
    };
    n.openMapAtLevel = [this](int level) {
        // After a trial the requested level is ignored. Otherwise toStartScene() builds the new
        // map before it returns, and the map is then asked to start the level.
        if (leaveTrial()) return;
        toStartScene();
        if (kbStartScene::instance) kbStartScene::instance->delayStarMission(level);
    };
    n.openLevel = [this] { toGameScene(); };
    n.buildMapScene = [this] { return createStartScene(); };
    n.openEditor = [this](int number) { toEditorScene(number); };
    n.editorSession = [this] { return m_editor.get(); };
    n.openGuide = [this](const TutorialData& data) { addGuideLayer(data); };
    n.shownGuideId = [this] { return getGuidingId(); };
    n.openShop = [this](ShopViewType view, int a, int b) { addShoopLayer(view, a, b); };
    n.openSettings = [this] { addSettingLayer(); };
    n.openNewPropPopup = [this](const TutorialData& data) { addNewPropOwnedLayer(data); };
    n.openPausePopup = [this] { addPauseLayer(); };
    n.closePause = [this] { removePauseLayer(); };
    n.closeLevelEnd = [this] { removeFinishLayer(); };
    n.openLevelEnd = [this](const LevelEndRequest& request) { return showLevelEnd(request); };
    n.forgetNeighbours = [this] { clearAroundPlayers(); };
    n.tellPayRefusal = [](PayRefusal why) { PayNotice::show(why); };
    // A guide closing while the level plays leaves the step alone.
    n.levelMovesOnAfterGuide = [] {
        GameLayer* level = GameLayer::getInstance();
        return level && level->gameStep() != GameStep::Play;
    };
    n.moveLevelPastGuide = [] {
        if (GameLayer* level = GameLayer::getInstance()) level->toNextGameState();
    };
}

void kbMainControl::init() {
    // Seeded before the configuration and the screens are created, so that what they draw from
    // this generator repeats for the same seed.
    srand48(gb::StartSeed::value());
    m_config = createConfig();
    // Needs the configuration for the design size, and must come before a scene is built, since
    // the builders take the layer's offset from the fitting.
    fitScreen();
    if (m_config) m_config->preLoadPlist();
    kbLoadingLayer* loading = kbLoadingLayer::create();
    // The map opens directly when the loading layer cannot be created or does not start. If it
    // does start, init() returns without opening the map.
    if (!loading || !loading->start()) start();
}

void kbMainControl::fitScreen() {
    m_autoFit = std::make_unique<wmAutoFitControl>();
    if (m_config)
        m_autoFit->setMode(1, gb::Size(m_config->getDefaultWidth(), m_config->getDefaultHeight()));
    else
        m_autoFit->setMode(1);
}

void kbMainControl::start() {
    gb::Director::getInstance()->runWithScene(createStartScene());
}

void kbMainControl::toStartScene() {
    gb::Director::getInstance()->replaceScene(createStartScene());
}

bool kbMainControl::toGameScene() {
    // Levels are counted from 0 here and logged from 1. Without a configuration the level is -1,
    // which the log shows as level 0.
    const int level = m_config ? m_config->getCurrentLevel() : -1;
    if (!m_config || !m_config->isLevelPlayable(level)) {
        gb::log("toGameScene: level %d cannot be played", level + 1);
        return false;
    }
    // The argument is evaluated first, so the new level is built and started while the director
    // still has the old scene as the running one.
    gb::Director::getInstance()->replaceScene(createGameScene());
    return true;
}

void kbMainControl::toEditorScene(int number) {
    // Ends the trial before the session is chosen, so a new session is opened with a configuration
    // that is no longer in a trial.
    if (m_config) m_config->endTrial();
    // Returning to the same number keeps the session and its edits: from a trial of level 5, level
    // 5 reuses it, while level 6 replaces it.
    if (!m_editor || m_editor->number() != number)
        m_editor = openEditorSession(number, m_config.get());
    gb::Director::getInstance()->replaceScene(createEditorScene());
}

void kbMainControl::toEditorTrial() {
    if (!m_editor || !m_config) return;
    // The trial must begin before toGameScene(), which asks the configuration whether the current
    // level can be played.
    m_config->startTrial(m_editor->level());
    toGameScene();
}

// True means the editor has already been opened, so the caller must not open another scene. The
// session's own number is passed on, which keeps that session.
bool kbMainControl::leaveTrial() {
    if (!m_config || !m_config->inTrial() || !m_editor) return false;
    toEditorScene(m_editor->number());
    return true;
}

gb::Scene* kbMainControl::createEditorScene() {
    // The level's scene is about to be replaced. With the layer pointer null, the navigator hands
    // out empty level calls instead of reaching into the old level.
    m_gameScene = nullptr;
    m_gameLayer = nullptr;
    gb::Scene* scene = gb::Scene::create();
    EditorLayer::Hooks hooks;
    // The hooks capture this controller, so it must outlive the editor layer that holds them.
    hooks.testPlay = [this] { toEditorTrial(); };
    hooks.openLevel = [this](int number) { toEditorScene(number); };
    hooks.leave = [this] {
        // Drops the controller's share of the session, so the next visit to the editor opens a new
        // one, even for the same level.
        m_editor.reset();
        toStartScene();
    };
    // If the layer cannot be created, the scene is returned empty.
    if (EditorLayer* layer = EditorLayer::create(m_editor, hooks))
        scene->addChild(layer, 0, kEditorLayerTag);
    return scene;
}

std::unique_ptr<GameConfig> kbMainControl::createConfig() {
    auto config = std::make_unique<GameConfig>();
    config->init();
    return config;
}

// Screens are built with their art decoded when first drawn: the map is built while the title
// shows, and either screen holds art that shows only now and then (the shop's, a burst's).
gb::Scene* kbMainControl::createStartScene() {
    // Must be a named local: it works for its lifetime, so it has to last until the layer is
    // built. An unnamed temporary would end on this line.
    gb::TextureCache::DeferredDecodes whenDrawn;
    gb::Scene* scene = gb::Scene::create();
    kbStartScene* layer = createStartLayer();
    layer->display();
    scene->addChild(layer, kStartLayerZ, kStartLayerTag);
    if (m_autoFit) layer->setPosition(m_autoFit->getScreenCenterOffset());
    return scene;
}

gb::Scene* kbMainControl::createGameScene() {
    gb::TextureCache::DeferredDecodes whenDrawn;
    m_gameScene = nullptr;
    m_gameLayer = nullptr;
    gb::Scene* scene = gb::Scene::create();
    m_gameScene = scene;
    kbGameLayer* layer = createGameLayer();
    // Set before init() so that code called during init(), display() or startGame() can find the
    // layer through the controller. It is cleared again below if init() fails.
    m_gameLayer = layer;
    if (layer && layer->init()) {
        if (m_autoFit) layer->setPosition(m_autoFit->getScreenCenterOffset());
        scene->addChild(layer);
        layer->display();
        layer->startGame();
    } else {
        gb::log("createGameScene: the level layer did not initialise");
        m_gameLayer = nullptr;
    }
    // The caller runs the transition, while m_gameScene keeps pointing to the level's scene inside
    // it.
    return gb::TransitionFade::create(0.5f, scene);
}

kbGameLayer* kbMainControl::createGameLayer() {
    // Not GameLayer::create(): the scene builder runs init() itself.
    auto* layer = new GameLayer();
    // Autoreleased, so adding it to the scene is what keeps it alive. If init() fails it is not
    // added, and the pool frees it.
    layer->autorelease();
    return layer;
}

kbStartScene* kbMainControl::createStartLayer() {
    return kbStartScene::create();
}
kbPauseLayer* kbMainControl::createPauseLayer() {
    return kbPauseLayer::create();
}
GameFinishLayer* kbMainControl::createFinishLayer() {
    return GameFinishLayer::create();
}
ShoopLayer* kbMainControl::createShoopLayer() {
    return ShoopLayer::create();
}
GuideLayer* kbMainControl::createGuideLayer() {
    return GuideLayer::create();
}
NewPropOwnedLayer* kbMainControl::createNewPropOwnedLayer() {
    return NewPropOwnedLayer::create();
}
SettingLayer* kbMainControl::createSettingLayer() {
    return SettingLayer::create();
}

// Accepts a null popup, so callers can pass on a create() result unchecked. The tag given here is
// the one later lookups use.
bool kbMainControl::addToRunningScene(gb::Node* popup, int z, int tag) const {
    gb::Scene* scene = gb::Director::getInstance()->getRunningScene();
    if (!scene || !popup) {
        gb::log("kbMainControl: no running scene for popup %d", tag);
        return false;
    }
    scene->addChild(popup, z, tag);
    return true;
}

kbPauseLayer* kbMainControl::addPauseLayer() {
    // A pause popup already on the scene is returned as it is, so repeated requests do not stack.
    // The cast gives null both for no child and for a child of another type.
    if (auto* shown = dynamic_cast<kbPauseLayer*>(runningSceneChild(kPauseLayerTag))) return shown;
    kbPauseLayer* layer = createPauseLayer();
    // The popup is displayed only once it is on a scene; without one the caller gets null.
    if (!addToRunningScene(layer, kPopupZ, kPauseLayerTag)) return nullptr;
    layer->display();
    return layer;
}

void kbMainControl::removePauseLayer() {
    // Does nothing when no pause popup is up; otherwise the popup runs its own closing animation.
    if (auto* layer = dynamic_cast<kbPauseLayer*>(runningSceneChild(kPauseLayerTag)))
        layer->playRemoveAnim();
}

GameFinishLayer* kbMainControl::addFinishLayer() {
    GameFinishLayer* layer = createFinishLayer();
    if (!addToRunningScene(layer, kPopupZ, kFinishLayerTag)) return nullptr;
    layer->display();
    return layer;
}

void kbMainControl::removeFinishLayer() {
    gb::log("removeFinishLayer ");
    if (auto* layer = dynamic_cast<GameFinishLayer*>(runningSceneChild(kFinishLayerTag))) {
        gb::log("removeFinishLayer playRemoveAnim");
        layer->playRemoveAnim();
    }
}

bool kbMainControl::showLevelEnd(const LevelEndRequest& request) {
    GameFinishLayer* popup = addFinishLayer();
    if (!popup) return false;
    // The popup gets the level's calls first, then its view. The tutorial and the result are
    // optional and are applied after the view has been loaded.
    popup->setLevelCalls(request.level);
    switch (request.view) {
        case LevelEndRequest::View::GoOn:
            popup->loadGoOnView();
            break;
        case LevelEndRequest::View::DeadBubbleHit:
            popup->loadDeadBubbleHittedView();
            break;
        case LevelEndRequest::View::Win:
            popup->loadWinView();
            break;
        case LevelEndRequest::View::Lose:
            popup->loadLoseView();
            break;
    }
    if (request.tutorial) popup->setTutorial(*request.tutorial);
    if (request.hasResult)
        popup->setData(request.won, request.levelIndex, request.score, request.stars,
                       request.extra);
    return true;
}

GuideLayer* kbMainControl::addGuideLayer(TutorialData data) {
    // Empty data asks for no guide, so no layer is created and the caller gets null.
    if (data.isEmpty()) return nullptr;
    GuideLayer* layer = createGuideLayer();
    if (!addToRunningScene(layer, kGuideLayerZ, kGuideLayerTag)) return nullptr;
    layer->display(data);
    return layer;
}

GuideLayer* kbMainControl::getGuideLayer() const {
    return dynamic_cast<GuideLayer*>(runningSceneChild(kGuideLayerTag));
}

int kbMainControl::getGuidingId() const {
    GuideLayer* guide = getGuideLayer();
    // 0 stands for no guide on the running scene.
    return guide ? guide->getData().GuideID : 0;
}

ShoopLayer* kbMainControl::addShoopLayer(ShopViewType view, int a, int b) {
    if (ShoopLayer* shop = getShoopLayer()) {
        // An open shop only switches to the requested view; a and b are used just when a new one
        // is displayed.
        shop->showShop(view);
        return shop;
    }
    ShoopLayer* shop = createShoopLayer();
    if (!addToRunningScene(shop, kPopupZ, kShoopLayerTag)) return nullptr;
    shop->display(view, a, b);
    return shop;
}

ShoopLayer* kbMainControl::getShoopLayer() const {
    return dynamic_cast<ShoopLayer*>(runningSceneChild(kShoopLayerTag));
}

SettingLayer* kbMainControl::addSettingLayer() {
    // Settings already shown are returned unchanged instead of being added twice.
    if (auto* shown = dynamic_cast<SettingLayer*>(runningSceneChild(kSettingLayerTag)))
        return shown;
    SettingLayer* layer = createSettingLayer();
    if (!addToRunningScene(layer, kPopupZ, kSettingLayerTag)) return nullptr;
    layer->display();
    return layer;
}

NewPropOwnedLayer* kbMainControl::addNewPropOwnedLayer(TutorialData data) {
    // As with guides, empty data adds nothing and returns null.
    if (data.isEmpty()) return nullptr;
    NewPropOwnedLayer* layer = createNewPropOwnedLayer();
    if (!addToRunningScene(layer, kPopupZ, kNewPropOwnedLayerTag)) return nullptr;
    layer->display(data);
    return layer;
}

bool kbMainControl::isShowingOtherView() const {
    return runningSceneShowsOtherView();
}

bool kbMainControl::isShowingView(int tag) const {
    return runningSceneChild(tag) != nullptr;
}

int kbMainControl::onJavaCall(int kind, int value, int extra) {
    // Kind 0 carries the sign state in value; other kinds are ignored. The configuration keeps the
    // state, and a level-end popup that is already open is told directly.
    if (kind != 0) return 0;
    if (m_config) m_config->setSignState(value);
    if (auto* finish = dynamic_cast<GameFinishLayer*>(runningSceneChild(kFinishLayerTag)))
        finish->setSign(value);
    // The level map designates no sign-state widget, so it stays as it is.
    return 0;
}

int kbMainControl::onJavaCallLeaderBoard(const char* name, const char* picture, const char* score,
                                         const char* extra, int isMe) {
    // The host sends a page of neighbours; more than a page, or texts longer than
    // any name or address, come from a broken host and would only eat memory.
    if (m_aroundPlayers.size() >= kMaxAroundPlayers) {
        // Only the first dropped neighbour is logged: the 101st writes the line, and the 102nd
        // just raises the count.
        if (m_droppedNeighbours++ == 0)
            gb::log("leaderboard: more than %zu neighbours; the rest are dropped",
                    kMaxAroundPlayers);
        return 0;
    }
    // Copies the host's text, whose pointer need not outlive the call. Null becomes an empty
    // string, and 600 bytes are cut to 512.
    auto text = [](const char* given) {
        std::string kept = given ? given : "";
        if (kept.size() > kMaxLeaderBoardText) kept.resize(kMaxLeaderBoardText);
        return kept;
    };
    auto player = std::make_unique<ldPlayer>();
    player->name = text(name);
    player->picture = text(picture);
    player->score = text(score);
    player->extra = text(extra);
    player->isMe = isMe;
    gb::log("name = %s", player->name.c_str());
    m_aroundPlayers.push_back(std::move(player));
    return 0;
}

void kbMainControl::clearAroundPlayers() {
    m_aroundPlayers.clear();
    // Reset with the list, so an overflow in the next page is logged again.
    m_droppedNeighbours = 0;
}
