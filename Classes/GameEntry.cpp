/*
 * Drives start-up, pause and shutdown for the platform. Launch loads the user data, sets the frame
 * interval and search paths, registers the dump sections and then creates the controller, which
 * stays in the singleton slot until GameUnit deletes it.
 */
#include "GameEntry.h"

#include "GameConfig.h"
#include "GameMainControl.h"
#include "GlobalData.h"
#include "kbFrameDump.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"

namespace {
const char* const kSearchPaths[] = {
    "finishLayer/",     "currentMissionInfoBar/", "shangdianUi/",         "res/",
    "xinshouyindaoUi/", "xinTaoZhuangJieSuoUi/",  "xinpaopaokailaileUi/", "MainMapLayer/",
    "startLayer/",
};
}  // namespace

bool gameLaunch() {
    GlobalData::getSingleton().loadUserData();
    auto* director = gb::Director::getInstance();
    director->setAnimationInterval(1.0 / 60.0);
    auto& files = gb::FileUtils::instance();
    // Added in array order and before GameInit, so the paths are in place when the controller
    // starts.
    for (const char* path : kSearchPaths) files.addSearchPath(path);
    GlobalData::registerDumpSection();
    GameConfig::registerDumpSection();
    kbFrameDump::registerSections();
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
    auto* control = new GameMainControl();
    // Registered before init, so code that init runs can already reach the controller through
    // getInst().
    kbMainControl::setInst(control);
    control->init();
}

void GameUnit() {
    if (kbMainControl* control = kbMainControl::getInst()) delete control;
    // Clearing the slot keeps getInst() from returning the deleted controller and makes a second
    // call harmless.
    kbMainControl::setInst(nullptr);
}
