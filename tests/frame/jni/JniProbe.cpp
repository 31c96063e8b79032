// Test-only natives of the JNI test: they read the library's state and start a
// few profile changes that report to the host, through the library's own code.
#include <jni.h>

#include <string>

#include "GlobalData.h"
#include "JniHostCallBackend.h"
#include "MainThreadQueue.h"
#include "wmGameSound.h"
#include "engine/platform/HostCall.h"
#include "engine/storage/SettingsStore.h"

#define PROBE(name) JNIEXPORT JNICALL Java_com_dovrak_glimmerbounce_Glimmerbounce_##name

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

}  // extern "C"
