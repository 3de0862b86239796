#pragma once

#include "foundation/HostBridge.h"

#include <jni.h>
#include <string>

// The host bridge of the phone host: each call walks from the app's virtual machine to the calling thread's
// environment, the activity class, its static "getObject" (the activity itself) and finally the named method,
// called non-virtually on the activity. A step that fails is logged and ends the call, and any Java exception it
// raised is cleared, so nothing is left pending for the Java side to trip over.
class JniBridge : public HostBridge
{
public:
    // The class the host app's activity derives from, in JNI's slash form.
    static constexpr const char* kActivityClass = "org/tazmel/lib/TazmelActivity";

    explicit JniBridge(std::string activityClass = kActivityClass) : activityClass_(std::move(activityClass)) {}

    // The virtual machine that loaded the library; null until then.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* javaVM();

    void showAd() override;
    void openWeb() override;
    void showDialog(const std::string& title, const std::string& message) override;

private:
    // Whether a missing target method is worth a log line: the advertisement may simply not be offered.
    enum class IfMissing
    {
        Log,
        Quiet,
    };

    // Steps up to the activity, then calls method (signature sig) with the arguments.
    template<class... Args> void call(const char* method, const char* sig, IfMissing ifMissing, Args... args);

    std::string activityClass_;
};
