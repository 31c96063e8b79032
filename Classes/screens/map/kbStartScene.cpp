/*
 * Builds the level map, connects its parts and forwards the public calls to them. The constructor
 * wires the parts over one MapState, and init loads the layouts before binding widgets, listening
 * for closing popups and setting up the buttons. Popups report their closing by notifications,
 * which free the map or continue with the next step. Both key handlers look at the running scene,
 * a pending switch, popups and the touch blocker before they act.
 */
#include "screens/map/kbStartScene.h"

#include "profile/GameConfig.h"
#include "profile/GlobalData.h"
#include "services/HostServices.h"
#include "screens/map/MapTouch.h"
#include "screens/popups/kbLoadingLayer.h"
#include "common/Navigator.h"
#include "common/PopupTags.h"
#include "common/RunningScene.h"
#include "common/wmGameSound.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/director/Director.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/UILayer.h"
#include "engine/ui/UILayoutReader.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/Widget.h"

kbStartScene* kbStartScene::instance = nullptr;

namespace {
// The editor's way in from the map starts at the player's own levels, past the shipped ones.
const int kFirstOwnLevel = GameConfig::kLevelCount + 1;
const int kMapGuideId = 0;
// The two markers are kept among the shown guides, so their numbers must not meet a real guide's
// id.
const int kLionUnlockMarker = 1000;
const int kCatUnlockMarker = 1001;
const char* const kMapMusic = "res/music/ogg/Frolicpuffin_Ingame3.ogg";

// The animal-unlock statistics go out once per run, when the map opens at the
// level that introduces the animal.
void sendAnimalUnlock(int openLevelNumber, ANIMAL_KINDS animal, int marker) {
    GlobalData& profile = GlobalData::getSingleton();
    // The table holds two entries per animal and the first is read: animal 1 uses entry 2. The
    // level must match exactly, so a map opened further on sends nothing.
    if (openLevelNumber != GlobalData::SuitUnlockLevel[animal * 2] || profile.isGuideShown(marker))
        return;
    GlobalData::SDKExtrasEvents(profile.getLocalString("STATISTICS_ID_UNLOCK_ANIMAL", 0).c_str(),
                                std::to_string(static_cast<int>(animal)).c_str());
    profile.setGuideShown(marker);
}
}  // namespace

kbStartScene* kbStartScene::create() {
    return gb::createAutoreleased<kbStartScene>();
}

// Members are built in the order the header declares them, and each part takes earlier ones as
// arguments. Moving a declaration there could hand over a part that is not built yet.
kbStartScene::kbStartScene()
    : m_state(*this),
      m_power(m_state),
      m_topBar(m_power),
      m_levels(m_state, m_power),
      m_unlock(m_state, m_levels) {
    // The levels are built before the unlock and cannot be given it, so they start the walk
    // through this callback.
    m_levels.startUnlockWalk = [this](int levelNumber) { m_unlock.walkArrowTo(levelNumber); };
}

bool kbStartScene::init() {
    if (!gb::Layer::init()) return false;
    auto* armatures = gb::ArmatureDataManager::getInstance();
    // Must come before the buttons are set up, because the newest one plays this animation.
    armatures->addArmatureFile("res/effect_minssion/Selected/Selected.ExportJson");
    // Animations of the level scene are not needed on the map.
    for (const char* file :
         {"lose/lose.ExportJson", "qie/qie.ExportJson", "pet_012/pet_012.ExportJson",
          "res/effect_minssion/stars/stars.ExportJson"})
        armatures->removeArmatureFile(file);
    setKeypadEnabled(true);
    GameConfig* config = GameConfig::getInst();
    // Has to be known before buttons, announcement and scrolling, which depend on it. Without a
    // config it is 0, as for a player who has won nothing.
    m_state.maxLevel = config ? config->getMaxLevel() : 0;

    loadLayouts();
    m_topBar.bindTopBarWidgets(m_mapLayout);

    instance = this;
    auto* center = gb::NotificationCenter::getInstance();
    for (const char* name :
         {"DidSuitUnlockLayerRemovedNotification", "DidShopViewRemoveNotification"})
        center->addObserver(this, name, [this](gb::Ref*) { setShowMissionCanUse(); });
    // A guide over the shop or the new-prop popup closes with the popup still
    // holding the map; that popup's own closing frees it.
    center->addObserver(this, "DidRemoveGuideLayerNotification", [this](gb::Ref*) {
        if (!runningSceneChild(kShoopLayerTag) && !runningSceneChild(kNewPropOwnedLayerTag))
            setShowMissionCanUse();
    });
    center->addObserver(this, "DidPropOwnedLayerRemovedNotification",
                        [this](gb::Ref*) { m_unlock.afterNewPropPopup(); });
    center->addObserver(this, "DidRemoveGiftGuideNotification",
                        [this](gb::Ref*) { m_power.openPowerOffer(); });

    if (m_state.scrollView) m_state.scrollView->setTouchEnabled(false);
    // Read before the button setup, which clears the flag when it starts the walk. Read afterwards
    // it would be false, and the announcement would come before the walk instead of at its end.
    const bool unlockWalks = GlobalData::isShowNextStep;
    m_levels.setUpLevelButtons();
    // The walk announces at its end; otherwise an announcement missed when the
    // map was left early comes now.
    if (!unlockWalks) m_unlock.offerNewProp(false);
    m_levels.scrollToNewestLevel();
    scheduleUpdate();
    update(0);  // the countdown is right before the first frame

    wmGameSound::getInst()->playBgSound(kMapMusic, true);
    return true;
}

kbStartScene::~kbStartScene() {
    unscheduleUpdate();
    // Scheduled callbacks and the observers below capture this layer, so both are dropped before
    // it goes.
    unscheduleAllCallbacks();
    gb::NotificationCenter::getInstance()->removeAllObservers(this);
    // A newer map may have taken the pointer already; then it must stay.
    if (instance == this) instance = nullptr;
    gb::log("kbStartScene delete!!!");
}

void kbStartScene::loadLayouts() {
    m_state.widgetGroup = gb::UILayer::create();
    addChild(m_state.widgetGroup);
    m_startLayout = gb::UILayoutReader::load("startLayer/startLayer.json");
    if (m_startLayout) {
        GameConfig* config = GameConfig::getInst();
        float designHeight = config ? config->getDefaultHeight() : 800.0f;
        // Centres the layout on the design height: 1000 units tall on a height of 800, it starts
        // at -100 and overlaps equally at both ends.
        m_startLayout->setPositionY((designHeight - m_startLayout->getSize().height) / 2);
        m_state.widgetGroup->addWidget(m_startLayout);
    }
    m_mapLayout = gb::UILayoutReader::load("MainMapLayer/MainMapLayer.ExportJson");
    if (m_mapLayout) m_state.widgetGroup->addWidget(m_mapLayout);
    // Ends up null if the layout or the widget is missing, or if the widget is of another type, so
    // users of scrollView have to check it.
    m_state.scrollView = dynamic_cast<gb::UIScrollView*>(findMapWidget(m_mapLayout, "ScrollView"));
    fitToVisibleArea();
}

void kbStartScene::fitToVisibleArea() {
    // The layouts are made for the design height. Any other screen shows as
    // much of the map as it has room for, with the top bar kept at its top.
    auto* director = gb::Director::getInstance();
    const gb::Vec2 origin = director->getVisibleOrigin();
    const gb::Size visible = director->getVisibleSize();
    for (gb::Widget* layout : {m_startLayout, m_mapLayout}) {
        if (!layout || layout->getSize().height == visible.height) continue;
        layout->setSize(gb::Size(layout->getSize().width, visible.height));
        // Replaces the centring done at loading, since the layout now fills the visible height.
        layout->setPositionY(origin.y);
    }
    gb::UIScrollView* path = m_state.scrollView;
    if (!m_mapLayout || !path) return;
    // Taken after the layout was resized and before the path is. If the layout grew from 800 to
    // 960 over a path of 800, this is 160: the path becomes 960 tall and the top bar moves up by
    // 160.
    const float extra = m_mapLayout->getSize().height - path->getSize().height;
    // The path already fills the layout, so the top bar is in place.
    if (extra == 0) return;
    path->setSize(gb::Size(path->getSize().width, visible.height));
    if (gb::Widget* topBar = findMapWidget(m_mapLayout, "Image_map_topbar"))
        topBar->setPositionY(topBar->getPositionY() + extra);
}

void kbStartScene::display() {}

void kbStartScene::onEnter() {
    gb::Layer::onEnter();
    // Time counted before the map was entered must not shorten the wait after the unlock.
    m_unlock.resetWalkClock();
    HostServices::instance().showAd();
    m_levels.scrollToNewestLevel();

    GlobalData& profile = GlobalData::getSingleton();
    GameConfig* config = GameConfig::getInst();
    Navigator* nav = Navigator::active();
    // Marked as shown only if the guide could be requested; without config or navigator it is
    // tried again at the next entry.
    if (!profile.isGuideShown(kMapGuideId) && config && nav) {
        nav->openGuide(config->getALevelTutorialData(kMapGuideId));
        profile.setGuideShown(kMapGuideId);
    }
    // maxLevel counts from 0 and the unlock table from 1, hence the added one: with 9 levels won
    // the newest is number 10.
    sendAnimalUnlock(m_state.maxLevel + 1, ANIMAL_LION, kLionUnlockMarker);
    sendAnimalUnlock(m_state.maxLevel + 1, ANIMAL_CAT, kCatUnlockMarker);
}

void kbStartScene::onExit() {
    HostServices::instance().hideAd();
    gb::Layer::onExit();
}

// True means the key was taken. Edit is taken in both phases but acts on the press alone, so its
// release does not reach another handler.
bool kbStartScene::onGameKey(gb::Key key, gb::KeyPhase phase) {
    if (key != gb::Key::Edit) return false;
    if (phase != gb::KeyPhase::Pressed) return true;
    gb::Director* director = gb::Director::getInstance();
    gb::Scene* scene = director->getRunningScene();
    // Only from the map itself, not under a popup or while it is being left.
    if (!scene || scene != getParent() || director->isSceneSwitchPending() || m_state.busy ||
        scene->getChildrenCount() > 1 || getChildByTag(kMapTouchBlockerTag))
        return true;
    Navigator* navigator = Navigator::active();
    if (navigator && navigator->openEditor) navigator->openEditor(kFirstOwnLevel);
    return true;
}

void kbStartScene::keyBackClicked() {
    gb::Director* director = gb::Director::getInstance();
    gb::Scene* scene = director->getRunningScene();
    if (!scene || scene != getParent()) return;
    // The map is being left already (a second key in the same frame, say).
    if (director->isSceneSwitchPending()) return;
    // Another popup on the scene handles the key itself.
    if (scene->getChildrenCount() > 1 || getChildByTag(kMapTouchBlockerTag)) return;
    wmGameSound::getInst()->playEffect(kMapClickSound);
    // Busy with nothing else on the scene: the key closes the power offer and frees the map, and a
    // further press is needed to leave.
    if (m_state.busy) {
        m_power.closePowerOffer();
        m_state.busy = false;
        return;
    }
    if (kbLoadingLayer* loading = kbLoadingLayer::create()) loading->start();
}

void kbStartScene::update(float) {
    m_topBar.tickPowerClock();
}

void kbStartScene::showCurrenArrow() {
    m_levels.setUpLevelButtons();
}
void kbStartScene::showUnlockedLevel(int v) {
    m_levels.showPathDotsBelow(v);
}
void kbStartScene::showCurrentLevelLoaction() {
    m_levels.scrollToNewestLevel();
}
// The 0.2 s delay is the difference from chooseMissionShow, which asks at once.
void kbStartScene::delayStarMission(int level) {
    m_levels.openLevelAfter(level, 0.2f);
}
void kbStartScene::chooseMissionShow(int level) {
    m_levels.askToOpenLevel(level);
}

void kbStartScene::refreshUI() {
    m_topBar.refreshCounts();
}

// Called when the suit unlock, the shop or a guide closes. Until busy is cleared, the map does not
// open its editor and the back key does not leave it.
void kbStartScene::setShowMissionCanUse() {
    m_state.busy = false;
    if (gb::Sprite* arrow = m_levels.mapArrow()) arrow->setVisible(true);
}

void kbStartScene::showAddPower() {
    m_power.openPowerOffer();
}
void kbStartScene::showAddPowerUI() {
    m_power.openPowerOffer();
}
void kbStartScene::removePowerLayout() {
    m_power.closePowerOffer();
}

void kbStartScene::showCurrentLevelStep(int levelNumber) {
    m_unlock.walkArrowTo(levelNumber);
}
// Uses the default argument, so the newest level opens after the popup; init passes false to avoid
// that.
void kbStartScene::loadUnlockGuide() {
    m_unlock.offerNewProp();
}
// Enters at the same point as the popup's closing notification, so it also clears busy and may
// schedule a level.
void kbStartScene::showPropGuide() {
    m_unlock.afterNewPropPopup();
}
