#include "HostEntry.h"

#include <atomic>
#include <sstream>

#include "control/GameEntry.h"
#include "control/HostCallbackHandler.h"
#include "DrawPacing.h"
#include "HostCallJournal.h"
#include "MainThreadQueue.h"
#include "engine/director/Director.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Scheduler.h"
#include "engine/entry/FixedFrame.h"
#include "engine/entry/InputEntry.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/SettingsStore.h"

namespace gbhost {

namespace {
bool g_launched = false;
DrawPacing g_pacing;
// Atomic, so one thread may request the quit while another polls for it.
std::atomic<bool> g_quit{false};
const char* const kQueueKey = "gbhost.mainThreadQueue";

// The queue is drained by the director's own scheduler, so whoever owns the frame
// loop (a phone, the desktop window, the headless runner) drains it every frame.
void scheduleQueueDrain() {
    static int target;
    auto* scheduler = gb::Director::getInstance()->getScheduler();
    if (scheduler->isScheduled(kQueueKey, &target)) return;
    scheduler->schedule(
        [](float) {
            HostCallbackHandler::runTogether([] { MainThreadQueue::instance().drain(); });
        },
        &target, 0.0f, false, kQueueKey);
}
}  // namespace

void HostEntry::setPaths(const std::string& assetRoots, const std::string& dataDirectory) {
    if (!assetRoots.empty()) {
        std::vector<std::string> roots;
        std::stringstream list(assetRoots);
        std::string root;
        // Empty parts are skipped: "a::b" gives the roots a and b. An empty list leaves the
        // current roots alone.
        while (std::getline(list, root, ':'))
            if (!root.empty()) roots.push_back(root);
        gb::FileUtils::instance().setRoots(roots);
    }
    if (!dataDirectory.empty()) gb::SettingsStore::instance().open(dataDirectory);
}

void HostEntry::surfaceCreated(int width, int height) {
    auto* director = gb::Director::getInstance();
    MainThreadQueue::instance().markMainThread();
    if (!g_launched) {
        director->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        scheduleQueueDrain();
        HostCallJournal::registerDumpSection();
        g_quit = false;
        g_pacing.restart();
        g_launched = gameLaunch();
        return;
    }
    // The drawing context was recreated and everything made in the old one is gone: the
    // renderer makes its shaders and state again, every texture makes its pixels again
    // from its source (files read again, labels drawn again) to be uploaded anew.
    gb::Renderer::frameRenderer()->contextRecreated();
    const int reloaded = gb::Texture2D::reloadAllFromSources();
    gb::log("host: drawing context recreated, %d textures made again", reloaded);
    gb::NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
}

void HostEntry::surfaceChanged(int width, int height) {
    if (width <= 0 || height <= 0) return;
    gb::Director::getInstance()->setFrameSize(static_cast<float>(width),
                                              static_cast<float>(height));
}

void HostEntry::drawFrame(int64_t monotonicNanoseconds) {
    gb::FixedFrame::catchUpDrawingOnce(g_pacing.framesAt(monotonicNanoseconds));
}

void HostEntry::touch(gb::TouchPhase phase, int id, float x, float y) {
    // The host reports frame pixels; the engine's input works in points.
    gb::InputEntry::touch(phase, id, gb::InputEntry::framePixelToPoint(gb::Vec2(x, y)));
}

void HostEntry::backKey() {
    gb::InputEntry::backKey();
}
void HostEntry::pause() {
    gameEnterBackground();
}
void HostEntry::resume() {
    g_pacing.restart();
    gameEnterForeground();
}

void HostEntry::destroyed() {
    if (!g_launched) return;
    GameUnit();
    gb::Director::getInstance()->end();
    // Cleared last, so tasks queued during the shutdown are dropped as well and cannot run in a
    // later launch.
    MainThreadQueue::instance().clear();
    g_launched = false;
}

bool HostEntry::isLaunched() {
    return g_launched;
}

void HostEntry::requestQuit() {
    g_quit = true;
    gb::log("host: quit requested");
}

bool HostEntry::quitRequested() {
    return g_quit;
}

}  // namespace gbhost
