// Native methods of the activity class com.dovrak.glimmerbounce.Glimmerbounce.
// The callbacks may run on any Java thread: each copies its arguments and hands
// the work to the main thread through the main-thread queue.
#include <jni.h>

#include <memory>
#include <string>

#include "HostCallbackHandler.h"
#include "HostEntry.h"
#include "JniHostCallBackend.h"
#include "MainThreadQueue.h"
#include "engine/platform/HostCall.h"

using gbhost::MainThreadQueue;
using gbhost::toUtf8;

#define GB_JNI(name) JNIEXPORT JNICALL Java_com_dovrak_glimmerbounce_Glimmerbounce_##name

namespace {

// The activity's codes for a touch's phase, as its nativeTouch passes them.
bool touchPhaseFromActivity(jint code, gb::TouchPhase& phase) {
    switch (code) {
        case 0:
            phase = gb::TouchPhase::Began;
            return true;
        case 1:
            phase = gb::TouchPhase::Moved;
            return true;
        case 2:
            phase = gb::TouchPhase::Ended;
            return true;
        case 3:
            phase = gb::TouchPhase::Cancelled;
            return true;
        default:
            return false;
    }
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    gbhost::setJavaVM(vm);
    gb::HostCall::setBackend(std::make_unique<gbhost::JniHostCallBackend>());
    return JNI_VERSION_1_4;
}

// ---- callbacks of the host's services

void GB_JNI(ADShownCallback)(JNIEnv* env, jclass, jstring id) {
    std::string value = toUtf8(env, id);
    MainThreadQueue::instance().post([value] { HostCallbackHandler::adShown(value); });
}

void GB_JNI(ConvertPointCallback)(JNIEnv* env, jclass, jstring number) {
    std::string value = toUtf8(env, number);
    MainThreadQueue::instance().post([value] { HostCallbackHandler::convertPoint(value); });
}

void GB_JNI(getOperatorCallback)(JNIEnv* env, jclass, jstring number) {
    std::string value = toUtf8(env, number);
    MainThreadQueue::instance().post([value] { HostCallbackHandler::setOperator(value); });
}

void GB_JNI(PageAdViewLoaded)(JNIEnv* env, jclass, jstring number) {
    std::string value = toUtf8(env, number);
    MainThreadQueue::instance().post([value] { HostCallbackHandler::pageAdViewLoaded(value); });
}

void GB_JNI(closeAllSoundCallback)(JNIEnv*, jclass, jint value) {
    int v = static_cast<int>(value);
    MainThreadQueue::instance().post([v] { HostCallbackHandler::closeAllSound(v); });
}

void GB_JNI(nativeOnJavaCall)(JNIEnv*, jclass, jint kind, jint value, jint extra) {
    int k = kind, v = value, e = extra;
    MainThreadQueue::instance().post([k, v, e] { HostCallbackHandler::javaCall(k, v, e); });
}

void GB_JNI(nativeOnJavaCallLeaderBoard)(JNIEnv* env, jclass, jstring name, jstring picture,
                                         jstring score, jstring extra, jint isMe) {
    auto entry = std::make_shared<HostCallbackHandler::LeaderBoardEntry>();
    entry->name = toUtf8(env, name);
    entry->picture = toUtf8(env, picture);
    entry->score = toUtf8(env, score);
    entry->extra = toUtf8(env, extra);
    entry->isMe = isMe;
    MainThreadQueue::instance().post([entry] { HostCallbackHandler::leaderBoard(*entry); });
}

// ---- driving the library (called on the activity's rendering thread)

void GB_JNI(nativeSetPaths)(JNIEnv* env, jclass, jstring assetRoot, jstring dataDirectory) {
    gbhost::HostEntry::setPaths(toUtf8(env, assetRoot), toUtf8(env, dataDirectory));
}

void GB_JNI(nativeSurfaceCreated)(JNIEnv*, jclass, jint width, jint height) {
    gbhost::HostEntry::surfaceCreated(width, height);
}

void GB_JNI(nativeRender)(JNIEnv*, jclass) {
    gbhost::HostEntry::drawFrame();
}

void GB_JNI(nativeTouch)(JNIEnv*, jclass, jint code, jint id, jfloat x, jfloat y) {
    gb::TouchPhase phase;
    if (touchPhaseFromActivity(code, phase)) gbhost::HostEntry::touch(phase, id, x, y);
}

void GB_JNI(nativeBackKey)(JNIEnv*, jclass) {
    gbhost::HostEntry::backKey();
}
void GB_JNI(nativePause)(JNIEnv*, jclass) {
    gbhost::HostEntry::pause();
}
void GB_JNI(nativeResume)(JNIEnv*, jclass) {
    gbhost::HostEntry::resume();
}
void GB_JNI(nativeDestroyed)(JNIEnv*, jclass) {
    gbhost::HostEntry::destroyed();
}

}  // extern "C"
