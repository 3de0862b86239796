/*
 * Calls methods of the Java activity from C++ through JNI. The public methods hand a Java name, a
 * signature and arguments to call, which looks up the environment, class, activity and method
 * afresh each time and stops at the first step that fails. The virtual machine pointer is shared
 * by all bridges and must be set before a call can get through. Callers get no result: a failure
 * shows only in the log, and a missing showAd not even there.
 */
#include "JniBridge.h"

#include "core/Log.h"

namespace {

JavaVM* g_vm = nullptr;

// Clears what a failed step threw; true when there was something.
bool clearException(JNIEnv* env)
{
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

// Deletes a local reference when it goes: calls from the frame loop never return to Java between them, so
// references would otherwise pile up.
class LocalRef
{
public:
    LocalRef(JNIEnv* env, jobject ref) : env_(env), ref_(ref) {}
    ~LocalRef()
    {
        if (ref_)
            env_->DeleteLocalRef(ref_);
    }
    // A copy would delete the same reference a second time.
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    jobject get() const { return ref_; }

private:
    JNIEnv* env_;
    jobject ref_;
};

} // namespace

void JniBridge::setJavaVM(JavaVM* vm) { g_vm = vm; }

JavaVM* JniBridge::javaVM() { return g_vm; }

template<class... Args> void JniBridge::call(const char* method, const char* sig, IfMissing ifMissing, Args... args)
{
    if (!g_vm) {
        engine::log("Failed to get the JavaVM");
        return;
    }
    JNIEnv* env = nullptr;
    // A JNIEnv belongs to one thread, so it is asked for on each call; a thread that is not
    // attached to the virtual machine gets none, and the call ends here.
    if (g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK || !env) {
        engine::log("Failed to get then JNIEnv");
        return;
    }
    LocalRef activityClass(env, env->FindClass(activityClass_.c_str()));
    // clearException stands first so that it runs even when the result is null; a pending
    // exception would make the next lookup illegal.
    if (clearException(env) || !activityClass.get()) {
        engine::log("Failed to find class %s", activityClass_.c_str());
        return;
    }
    auto* cls = static_cast<jclass>(activityClass.get());
    jmethodID getObject = env->GetStaticMethodID(cls, "getObject", "()Ljava/lang/Object;");
    if (clearException(env) || !getObject) {
        engine::log("Failed to find method getObject");
        return;
    }
    LocalRef activity(env, env->CallStaticObjectMethod(cls, getObject));
    if (clearException(env) || !activity.get()) {
        engine::log("getObject gave no activity");
        return;
    }
    jmethodID target = env->GetMethodID(cls, method, sig);
    if (clearException(env) || !target) {
        if (ifMissing == IfMissing::Log)
            engine::log("Failed to find method %s", method);
        return;
    }
    // Non-virtual: the method found in cls runs even if the activity's own class overrides it. The
    // arguments must match sig, which the compiler does not check.
    env->CallNonvirtualVoidMethod(activity.get(), cls, target, args...);
    if (clearException(env))
        engine::log("%s threw in the activity", method);
}

void JniBridge::showAd() { call("showAd", "()V", IfMissing::Quiet); }

void JniBridge::openWeb() { call("openWeb", "()V", IfMissing::Log); }

void JniBridge::showDialog(const std::string& title, const std::string& message)
{
    JNIEnv* env = nullptr;
    if (!g_vm || g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK || !env) {
        // The same steps log the same fault without strings to make.
        call("showDialog", "(Ljava/lang/String;Ljava/lang/String;)V", IfMissing::Log, nullptr, nullptr);
        return;
    }
    // These keep the Java strings alive until call has returned.
    LocalRef jTitle(env, env->NewStringUTF(title.c_str()));
    LocalRef jMessage(env, env->NewStringUTF(message.c_str()));
    if (clearException(env) || !jTitle.get() || !jMessage.get()) {
        engine::log("Failed to make the texts of showDialog");
        return;
    }
    call("showDialog", "(Ljava/lang/String;Ljava/lang/String;)V", IfMissing::Log, jTitle.get(), jMessage.get());
}
