#pragma once
// gb::HostCall backend for an Android host: static void methods of the activity
// class, looked up by name and signature at every call. A missing class or
// method skips the call (false), with the pending Java exception cleared.
#include <jni.h>

#include "engine/platform/HostCall.h"

namespace gbhost {

class JniHostCallBackend : public gb::HostCallBackend {
  public:
    bool callStaticVoid(const gb::HostCallRecord& call) override;
};

// The virtual machine recorded by JNI_OnLoad (null when loaded some other way).
JavaVM* javaVM();
void setJavaVM(JavaVM* vm);

// The JNIEnv of the calling thread, attaching it when needed; null without a VM.
JNIEnv* currentEnv();

// UTF-8 copy of a Java string; "" for null.
std::string toUtf8(JNIEnv* env, jstring text);

}  // namespace gbhost
