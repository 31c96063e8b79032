/*
 * Carries the library's calls out to static Java methods and holds the JNI helpers that both
 * directions use. The stored VM is the shared state: a call gets the current thread's JNIEnv from
 * it, checks the signature, then looks up class and method and converts the arguments inside a
 * local reference frame. Java exceptions are cleared at each step, so a failed call ends in a log
 * line or a false result and not in an exception thrown later.
 */
#include "JniHostCallBackend.h"

#include <atomic>
#include <string>
#include <vector>

#include "HostCallJournal.h"
#include "engine/base/Log.h"

namespace gbhost {

namespace {
// Atomic because it is written at load time and read from whichever thread makes a call.
std::atomic<JavaVM*> g_vm{nullptr};

// Counts the JNI string arguments of a "(Ljava/lang/String;...)V" signature and
// refuses anything else: the bridge only ever passes strings.
bool stringArgumentCount(const std::string& signature, size_t& count) {
    static const std::string kString = "Ljava/lang/String;";
    if (signature.size() < 3 || signature[0] != '(') return false;
    size_t close = signature.find(')');
    // Nothing may follow the closing bracket but V, so methods that return a value are refused.
    if (close == std::string::npos || signature.substr(close) != ")V") return false;
    count = 0;
    // Each step must match one whole type of 18 characters. For two strings the bracket is at 37:
    // i goes 1, 19, 37 and count ends at 2. "()V" skips the loop and gives 0.
    for (size_t i = 1; i < close;) {
        if (signature.compare(i, kString.size(), kString) != 0) return false;
        i += kString.size();
        ++count;
    }
    return true;
}

// Tells whether an exception was pending. Few JNI functions may be called while one is, so this
// follows each call that can throw.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}
}  // namespace

JavaVM* javaVM() {
    return g_vm.load();
}
void setJavaVM(JavaVM* vm) {
    g_vm.store(vm);
}

JNIEnv* currentEnv() {
    JavaVM* vm = javaVM();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (state == JNI_OK) return env;
    // A thread the VM does not know yet is attached here; any other state is logged and yields
    // null.
    if (state == JNI_EDETACHED &&
        vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK)
        return env;
    gb::log("JNI: no environment for this thread (%d)", static_cast<int>(state));
    return nullptr;
}

std::string toUtf8(JNIEnv* env, jstring text) {
    if (!env || !text) return std::string();
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        clearException(env);
        return std::string();
    }
    std::string result(chars);
    // The characters belong to the VM until released, so the copy above has to be made first.
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

bool JniHostCallBackend::callStaticVoid(const gb::HostCallRecord& call) {
    // Recorded before any check, so refused and failed calls are in the journal too.
    HostCallJournal::append(call);
    size_t expected = 0;
    // CallStaticVoidMethodA reads as many values as the signature names and is given no length, so
    // the counts must agree before the call.
    if (!stringArgumentCount(call.signature, expected) || expected != call.arguments.size()) {
        gb::log("JNI: %s.%s%s refused: arguments do not match the signature",
                call.className.c_str(), call.method.c_str(), call.signature.c_str());
        return false;
    }
    JNIEnv* env = currentEnv();
    if (!env) return false;
    // The frame holds the class and the new strings, with 4 slots to spare: two arguments reserve
    // 6. Without it, references made on an attached native thread would pile up, as no return to
    // Java frees them.
    if (env->PushLocalFrame(static_cast<jint>(expected) + 4) != JNI_OK) {
        clearException(env);
        return false;
    }
    bool called = false;
    // A failed lookup leaves an exception pending: clear it whatever the result,
    // or it is thrown in the host once this native frame returns.
    jclass cls = env->FindClass(call.className.c_str());
    // clearException stands first so that it runs even when cls is null.
    bool classFailed = clearException(env) || !cls;
    if (classFailed) {
        gb::log("JNI: class %s not found, %s skipped", call.className.c_str(), call.method.c_str());
    } else {
        jmethodID method = env->GetStaticMethodID(cls, call.method.c_str(), call.signature.c_str());
        bool methodFailed = clearException(env) || !method;
        if (methodFailed) {
            gb::log("JNI: %s%s not found, call skipped", call.method.c_str(),
                    call.signature.c_str());
        } else {
            std::vector<jvalue> args(expected);
            bool ok = true;
            for (size_t i = 0; i < expected && ok; ++i) {
                args[i].l = env->NewStringUTF(call.arguments[i].c_str());
                ok = !clearException(env) && args[i].l != nullptr;
            }
            if (ok) {
                env->CallStaticVoidMethodA(cls, method, args.empty() ? nullptr : args.data());
                if (clearException(env))
                    gb::log("JNI: %s threw; exception cleared", call.method.c_str());
                // True means the method was reached, even if it threw.
                called = true;
            }
        }
    }
    // Frees the class and string references on every path that pushed the frame.
    env->PopLocalFrame(nullptr);
    return called;
}

}  // namespace gbhost
