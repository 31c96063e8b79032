/*
 * Connects the platform's launch, background, foreground and shutdown calls to the controller and
 * the director. gameLaunch() loads the profile, registers search paths and dump sections, then
 * calls GameInit(), which builds the focus ring and the controller; GameUnit() destroys both. The
 * entry points for a level or the editor go through the controller's singleton pointer, so they
 * refuse until GameInit() has set it.
 */
#include "control/GameEntry.h"

#include <memory>

#include "profile/GameConfig.h"
#include "level/LevelDump.h"
#include "control/kbMainControl.h"
#include "profile/GlobalData.h"
#include "control/ScreenStateDump.h"
#include "screens/editor/EditorDump.h"
#include "screens/map/kbStartScene.h"
#include "screens/popups/PayNotice.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FocusRing.h"
#include "engine/storage/SettingsStore.h"

namespace {
const char* const kSearchPaths[] = {
    "finishLayer/",     "currentMissionInfoBar/", "shangdianUi/",         "res/",
    "xinshouyindaoUi/", "xinTaoZhuangJieSuoUi/",  "xinpaopaokailaileUi/", "MainMapLayer/",
    "startLayer/",
};

const char* const kSaveWatchKey = "game.saveWatch";
constexpr float kCannotSaveSeconds = 3.0f;

// The store says once when it cannot save (busy for seconds, a full disk, a
// read-only folder); the player hears it over whatever screen is running.
void watchSaving() {
    // Only the address matters: with the key it identifies the timer, so a second call finds it
    // scheduled and returns.
    static int target;
    auto* scheduler = gb::Director::getInstance()->getScheduler();
    if (scheduler->isScheduled(kSaveWatchKey, &target)) return;
    scheduler->schedule(
        [](float) {
            // The scene is checked before the trouble is taken. The store reports it once, so
            // taking it with no scene to show it on would lose the notice.
            if (!gb::Director::getInstance()->getRunningScene()) return;
            if (!gb::SettingsStore::instance().takeSaveTrouble()) return;
            gb::log("told the player: %s", kCannotSaveWords);
            PayNotice::showWords(kCannotSaveWords, kCannotSaveSeconds);
        },
        &target, 0.0f, false, kSaveWatchKey);
}

// The controller lives from GameInit() to GameUnit().
std::unique_ptr<kbMainControl>& ownedControl() {
    static std::unique_ptr<kbMainControl> control;
    return control;
}
// Keys and gamepads choose the screens' buttons while the game runs.
std::unique_ptr<gb::FocusRing>& ownedFocusRing() {
    static std::unique_ptr<gb::FocusRing> ring;
    return ring;
}
}  // namespace

bool gameLaunch() {
    GlobalData::getSingleton().loadUserData();
    auto* director = gb::Director::getInstance();
    director->setAnimationInterval(1.0 / 60.0);
    auto& files = gb::FileUtils::instance();
    // The paths must be in place before GameInit(), which preloads the plists and may build the
    // map scene.
    for (const char* path : kSearchPaths) files.addSearchPath(path);
    GlobalData::registerDumpSection();
    GameConfig::registerDumpSection();
    ScreenStateDump::registerSections();
    LevelDump::registerSection();
    kbStartScene::registerDumpSection();
    EditorDump::registerSection();
    GameInit();
    watchSaving();
    return true;
}

void gameEnterBackground() {
    gb::Director::getInstance()->pause();
    gb::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void gameEnterForeground() {
    gb::Director::getInstance()->resume();
    gb::AudioEngine::getInstance()->resumeBackgroundMusic();
}

void GameInit() {
    // The ring asks for the running scene through a callback instead of holding a pointer, so a
    // scene change needs no call to it.
    ownedFocusRing() = std::make_unique<gb::FocusRing>(
        []() -> gb::Node* { return gb::Director::getInstance()->getRunningScene(); });
    ownedFocusRing()->install();
    ownedControl() = std::make_unique<kbMainControl>();
    // Published before init(), because init() can build the map at once and screens reach the
    // controller through the navigator set here.
    kbMainControl::setInst(ownedControl().get());
    ownedControl()->init();
}

bool GameStartLevel(int number) {
    kbMainControl* control = kbMainControl::getInst();
    if (!control || !control->getConfig() || number < 1 || number > GameConfig::kLevelCount) {
        gb::log("GameStartLevel: no level %d to start", number);
        return false;
    }
    // The configuration counts levels from 0, so level 1 is stored as 0. The index must be set
    // first, as toGameScene() reads it back.
    control->getConfig()->setCurrentLevel(number - 1);
    return control->toGameScene();
}

bool GameOpenEditor(int number) {
    kbMainControl* control = kbMainControl::getInst();
    // The bound is the editor's own, not kLevelCount, so the player's levels past the shipped ones
    // can be opened.
    if (!control || number < 1 || number > kMostEditedLevel) {
        gb::log("GameOpenEditor: no level %d to edit", number);
        return false;
    }
    control->toEditorScene(number);
    return true;
}

void GameUnit() {
    ownedFocusRing().reset();
    ownedControl().reset();
    // The destructor already clears the singleton when it was the current one; repeating it here
    // is harmless and lets GameUnit() run without a controller.
    kbMainControl::setInst(nullptr);
}
