// Native methods of the activity class com.dovrak.glimmerbounce.Glimmerbounce.
// The callbacks may run on any Java thread: each copies its arguments and hands
// the work to the main thread through the main-thread queue.
#include <jni.h>

#include <memory>

#include "HostCallbacks.h"
#include "HostEntry.h"
#include "PhoneDrawing.h"
#include "JniHostCallBackend.h"
#include "engine/platform/HostCall.h"

using gbhost::HostCallbacks;
using gbhost::toUtf8;

// The ## pastes the method name onto the prefix the VM derives from package and class, so
// nativePause gets a symbol ending in _nativePause. Renaming one side alone leaves the Java method
// unlinked, which shows only when it is called.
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

// Runs when the VM loads the library. The VM is stored before the backend goes in, as currentEnv()
// gives null without it.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    gbhost::setJavaVM(vm);
    gb::HostCall::setBackend(std::make_unique<gbhost::JniHostCallBackend>());
    return JNI_VERSION_1_4;
}

// ---- callbacks of the host's services

void GB_JNI(ADShownCallback)(JNIEnv* env, jclass, jstring id) {
    // The copy is made here because a jstring is a local reference, valid only on this thread
    // until the native method returns, while the queued work runs later.
    HostCallbacks::adShown(toUtf8(env, id));
}

void GB_JNI(ConvertPointCallback)(JNIEnv* env, jclass, jstring number) {
    HostCallbacks::convertPoint(toUtf8(env, number));
}

void GB_JNI(getOperatorCallback)(JNIEnv* env, jclass, jstring number) {
    HostCallbacks::setOperator(toUtf8(env, number));
}

void GB_JNI(PageAdViewLoaded)(JNIEnv* env, jclass, jstring number) {
    HostCallbacks::pageAdViewLoaded(toUtf8(env, number));
}

void GB_JNI(closeAllSoundCallback)(JNIEnv*, jclass, jint value) {
    HostCallbacks::closeAllSound(static_cast<int>(value));
}

void GB_JNI(nativeOnJavaCall)(JNIEnv*, jclass, jint kind, jint value, jint extra) {
    HostCallbacks::javaCall(kind, value, extra);
}

void GB_JNI(nativeOnJavaCallLeaderBoard)(JNIEnv* env, jclass, jstring name, jstring picture,
                                         jstring score, jstring extra, jint isMe) {
    // The braces fill the entry by position, so two swapped strings would still compile.
    HostCallbacks::leaderBoard({toUtf8(env, name), toUtf8(env, picture), toUtf8(env, score),
                                toUtf8(env, extra), static_cast<int>(isMe)});
}

// ---- driving the library (called on the activity's rendering thread)

void GB_JNI(nativeSetPaths)(JNIEnv* env, jclass, jstring assetRoot, jstring dataDirectory) {
    // A null string arrives as empty, which leaves that path as it was.
    gbhost::HostEntry::setPaths(toUtf8(env, assetRoot), toUtf8(env, dataDirectory));
}

void GB_JNI(nativeSurfaceCreated)(JNIEnv*, jclass, jint width, jint height) {
    // Goes through PhoneDrawing because the renderer must be installed before HostEntry launches
    // the game.
    gbhost::PhoneDrawing::surfaceCreated(width, height);
}

void GB_JNI(nativeSurfaceChanged)(JNIEnv*, jclass, jint width, jint height) {
    gbhost::HostEntry::surfaceChanged(width, height);
}

void GB_JNI(nativeRender)(JNIEnv*, jclass, jlong monotonicNanoseconds) {
    // Draws 33,333,334 ns apart hold about two frames of 1/60 s.
    gbhost::HostEntry::drawFrame(static_cast<int64_t>(monotonicNanoseconds));
}

void GB_JNI(nativeTouch)(JNIEnv*, jclass, jint code, jint id, jfloat x, jfloat y) {
    gb::TouchPhase phase;
    // phase is written only when the code is known; any other code, such as 4, drops the touch.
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
    // Clears the launched flag, so the next nativeSurfaceCreated sets up drawing and launches the
    // game again.
    gbhost::HostEntry::destroyed();
}

}  // extern "C"
