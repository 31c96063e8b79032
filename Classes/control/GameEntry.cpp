#include "control/GameEntry.h"

#include <memory>

#include "profile/GameConfig.h"
#include "level/LevelDump.h"
#include "control/kbMainControl.h"
#include "profile/GlobalData.h"
#include "control/ScreenStateDump.h"
#include "screens/map/kbStartScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"

namespace {
const char* const kSearchPaths[] = {
    "finishLayer/",     "currentMissionInfoBar/", "shangdianUi/",         "res/",
    "xinshouyindaoUi/", "xinTaoZhuangJieSuoUi/",  "xinpaopaokailaileUi/", "MainMapLayer/",
    "startLayer/",
};

// The controller lives from GameInit() to GameUnit().
std::unique_ptr<kbMainControl>& ownedControl() {
    static std::unique_ptr<kbMainControl> control;
    return control;
}
}  // namespace

bool gameLaunch() {
    GlobalData::getSingleton().loadUserData();
    auto* director = gb::Director::getInstance();
    director->setAnimationInterval(1.0 / 60.0);
    auto& files = gb::FileUtils::instance();
    for (const char* path : kSearchPaths) files.addSearchPath(path);
    GlobalData::registerDumpSection();
    GameConfig::registerDumpSection();
    ScreenStateDump::registerSections();
    LevelDump::registerSection();
    kbStartScene::registerDumpSection();
    GameInit();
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
    ownedControl() = std::make_unique<kbMainControl>();
    kbMainControl::setInst(ownedControl().get());
    ownedControl()->init();
}

bool GameStartLevel(int number) {
    kbMainControl* control = kbMainControl::getInst();
    if (!control || !control->getConfig() || number < 1 || number > GameConfig::kLevelCount) {
        gb::log("GameStartLevel: no level %d to start", number);
        return false;
    }
    control->getConfig()->setCurrentLevel(number - 1);
    control->toGameScene();
    return true;
}

void GameUnit() {
    ownedControl().reset();
    kbMainControl::setInst(nullptr);
}
