/*
 * Pauses the level's music while the popup is up and routes its buttons to one of three ways out.
 * Resume goes through the back-key path, which ends in onClosedByBack telling the level to carry
 * on. Restart and menu take the popup down at once, let the level run its beforeLeaving hook and
 * then have the navigator open the map. The level is reached through callbacks that may be empty,
 * so each is tested before it is called.
 */
#include "screens/popups/kbPauseLayer.h"

#include "profile/GameConfig.h"
#include "common/Navigator.h"
#include "profile/GameConfig.h"
#include "common/kbUtil.h"
#include "common/wmGameSound.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Widget.h"

namespace {
const char* const kOpenSound = "res/music/ogg/egs_extra_moves.ogg";
const char* const kStartSound = "res/music/ogg/Start.ogg";

// Touch listeners get every phase of a touch; acting on the end alone makes one tap count once.
bool released(int event) {
    return event == static_cast<int>(gb::TouchEventType::Ended);
}
}  // namespace

kbPauseLayer* kbPauseLayer::create() {
    return gb::createAutoreleased<kbPauseLayer>();
}

bool kbPauseLayer::init() {
    if (!SoundSwitchPopup::init()) return false;
    if (initLayout("zantingUi/zantingUi.ExportJson", "Button_music", "Button_sound")) {
        kbUtil::jellyXAction(hookButton("Button_resume", &kbPauseLayer::resumeCallback), 0.6f,
                             1.06f);
        hookButton("Button_restar", &kbPauseLayer::restartCallback);
        hookButton("Button_exit", &kbPauseLayer::menuCallback);
    }
    return true;
}

kbPauseLayer::~kbPauseLayer() {
    gb::log("kbPauseLayer delete!!");
}

void kbPauseLayer::display() {
    gb::AudioEngine::getInstance()->pauseBackgroundMusic();
    wmGameSound::getInst()->playEffect(kOpenSound);
    SoundSwitchPopup::display();
}

void kbPauseLayer::playRemoveAnim() {
    // A second call during closing must not start the music or the animation again.
    if (m_closing) return;
    // The store, not the switch: music switched off while paused stays off.
    if (gb::SettingsStore::instance().getInt("bgSound", 0) == 0)
        gb::AudioEngine::getInstance()->resumeBackgroundMusic();
    SoundSwitchPopup::playRemoveAnim();
}

// Runs for back and resume only; restart and menu leave the level instead of resuming it.
void kbPauseLayer::onClosedByBack() {
    Navigator* nav = Navigator::active();
    LevelCalls level = nav ? nav->runningLevelCalls() : LevelCalls();
    if (level.resumeAfterPause) level.resumeAfterPause();
}

void kbPauseLayer::resumeCallback(gb::Ref*, int event) {
    if (released(event)) keyBackClicked();
}

void kbPauseLayer::restartCallback(gb::Ref*, int event) {
    if (!released(event)) return;
    wmGameSound::getInst()->playEffect(kStartSound);
    if (isAnimating() || m_closing) return;
    playRemoveAnim();
    Navigator* nav = Navigator::active();
    // Removal may destroy this popup, so the navigator is fetched beforehand and only locals are
    // used from here on.
    removeNow();
    if (!nav) return;
    if (LevelCalls level = nav->runningLevelCalls(); level.beforeLeaving) level.beforeLeaving();
    GameConfig* config = nav->currentConfig();
    // Without a config the map opens at level 0.
    const int level = config ? config->getCurrentLevel() : 0;
    nav->openMapAtLevel(level);
}

void kbPauseLayer::menuCallback(gb::Ref*, int event) {
    if (!released(event)) return;
    wmGameSound::getInst()->playEffect(kClickSound);
    Navigator* nav = Navigator::active();
    removeNow();
    if (!nav) return;
    if (LevelCalls level = nav->runningLevelCalls(); level.beforeLeaving) level.beforeLeaving();
    nav->openMap();
}
