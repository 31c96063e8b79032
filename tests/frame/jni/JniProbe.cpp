// Test-only natives of the JNI test: they read the library's state and start a
// few profile changes that report to the host, through the library's own code.
#include <jni.h>

#include <cstdio>
#include <string>

#include "profile/GlobalData.h"
#include "JniHostCallBackend.h"
#include "MainThreadQueue.h"
#include "common/wmGameSound.h"
#include "engine/entry/InputEntry.h"
#include "engine/platform/HostCall.h"
#include "engine/storage/SettingsStore.h"

#define PROBE(name) JNIEXPORT JNICALL Java_com_dovrak_glimmerbounce_Glimmerbounce_##name

namespace {

// What reached the game's input entry, as "down 5 240,500 up 5 240,500 back".
struct HeardInput : gb::InputListener {
    std::string heard;
    void add(const std::string& what) { heard += (heard.empty() ? "" : " ") + what; }
    void onTouch(gb::TouchPhase phase, int id, const gb::Vec2& point) override {
        char text[64];
        std::snprintf(text, sizeof text, "%s %d %g,%g", gb::InputEntry::touchPhaseName(phase), id,
                      point.x, point.y);
        add(text);
    }
    void onKey(gb::Key, gb::KeyPhase) override { add("back"); }
};
HeardInput g_heard;

}  // namespace

extern "C" {

jint PROBE(probeSetting)(JNIEnv* env, jclass, jstring key) {
    return gb::SettingsStore::instance().getInt(gbhost::toUtf8(env, key), -1);
}

jlong PROBE(probeTasksRun)(JNIEnv*, jclass) {
    return static_cast<jlong>(gbhost::MainThreadQueue::instance().tasksRun());
}

jlong PROBE(probeTasksRunOffMainThread)(JNIEnv*, jclass) {
    return static_cast<jlong>(gbhost::MainThreadQueue::instance().tasksRunOffMainThread());
}

jint PROBE(probeGold)(JNIEnv*, jclass) {
    return GlobalData::getSingleton().getGlod();
}
jint PROBE(probeCarrier)(JNIEnv*, jclass) {
    return GlobalData::getCarrier();
}
jboolean PROBE(probePageAdLoaded)(JNIEnv*, jclass) {
    return GlobalData::isPageAdLoaded;
}
jint PROBE(probeMusicOff)(JNIEnv*, jclass) {
    return wmGameSound::getInst()->isBgSoundOff();
}
jint PROBE(probeEffectsOff)(JNIEnv*, jclass) {
    return wmGameSound::getInst()->isEffectSoundOff();
}

// A suit bought: the profile stores it and reports the purchase.
void PROBE(probeBuySuit)(JNIEnv*, jclass, jint animal, jint suit) {
    GlobalData::setAnimalOwn(ANIMAL_KINDS(animal), true, SUIT_KINDS(suit));
}

void PROBE(probeStatistics)(JNIEnv* env, jclass, jstring key, jstring value) {
    std::string id = GlobalData::getSingleton().getLocalString(gbhost::toUtf8(env, key).c_str(), 0);
    GlobalData::SDKExtrasEvents(id.c_str(), gbhost::toUtf8(env, value).c_str());
}

// A static method the activity lacks: the call is skipped, and whether it went
// through is returned.
jboolean PROBE(probeCallMissing)(JNIEnv*, jclass) {
    return gb::HostCall::callStaticVoid("com/dovrak/glimmerbounce/Glimmerbounce", "NoSuchMethod",
                                        "()V", {});
}

void PROBE(probeListenInput)(JNIEnv*, jclass) {
    gb::InputEntry::addListener(&g_heard);
}

jstring PROBE(probeInputHeard)(JNIEnv* env, jclass) {
    gb::InputEntry::removeListener(&g_heard);
    return env->NewStringUTF(g_heard.heard.c_str());
}

}  // extern "C"
