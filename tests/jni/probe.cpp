// Test-only natives for the Java host test; they run inside the same process as the game library and share its
// state through the library's exported symbols.
#include "JniBridge.h"

#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "foundation/HostBridge.h"
#include "foundation/StartUp.h"
#include "scene/Director.h"

#include <cstdio>
#include <dlfcn.h>
#include <jni.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> g_lines;
int g_foregroundPosts = 0;
// Holds the VM pointer between forgetJavaVM and restoreJavaVM. It is null until the first forget,
// so a restore must not come before one.
JavaVM* g_savedVm = nullptr;

// Copies the characters into a std::string, because the JNI buffer is released before returning.
// If the VM hands out no buffer, the result is an empty string.
std::string text(JNIEnv* env, jstring value)
{
    const char* chars = env->GetStringUTFChars(value, nullptr);
    std::string copy = chars ? chars : "";
    env->ReleaseStringUTFChars(value, chars);
    return copy;
}

// Tells whether the bridge call before it left a Java exception. The exception is not cleared, so
// Java raises it when the native returns and the caller sees that rather than false.
jboolean nothingPending(JNIEnv* env) { return env->ExceptionCheck() ? JNI_FALSE : JNI_TRUE; }

} // namespace

extern "C" {

// Looks the entry point up by name among the globally visible symbols and calls it by hand with
// the current VM. Returns the JNI version it reports, or -1 when the symbol is not found.
JNIEXPORT jint JNICALL Java_org_tazmel_probe_Probe_libraryLoadVersion(JNIEnv* env, jclass)
{
    using Entry = jint (*)(JavaVM*, void*);
    auto entry = reinterpret_cast<Entry>(dlsym(RTLD_DEFAULT, "JNI_OnLoad"));
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    return entry ? entry(vm, nullptr) : -1;
}

JNIEXPORT void JNICALL Java_org_tazmel_probe_Probe_captureLog(JNIEnv*, jclass)
{
    engine::setLogSink([](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        g_lines.push_back(line);
    });
    engine::NotificationCenter::shared().addObserver(nullptr, startup::kComeToForeground,
                                                     [](engine::Object*) { ++g_foregroundPosts; });
}

// Hands over the lines gathered since the last call and empties the list. With nothing logged, the
// array has length 0.
JNIEXPORT jobjectArray JNICALL Java_org_tazmel_probe_Probe_takeLog(JNIEnv* env, jclass)
{
    jobjectArray lines =
        env->NewObjectArray(static_cast<jsize>(g_lines.size()), env->FindClass("java/lang/String"), nullptr);
    for (std::size_t i = 0; i < g_lines.size(); ++i)
        env->SetObjectArrayElement(lines, static_cast<jsize>(i), env->NewStringUTF(g_lines[i].c_str()));
    g_lines.clear();
    return lines;
}

JNIEXPORT void JNICALL Java_org_tazmel_probe_Probe_useFolders(JNIEnv* env, jclass, jstring assets, jstring writable)
{
    engine::FileUtils::shared().setAssetRoot(text(env, assets));
    engine::FileUtils::shared().setWritablePath(text(env, writable));
}

JNIEXPORT jint JNICALL Java_org_tazmel_probe_Probe_foregroundPosts(JNIEnv*, jclass) { return g_foregroundPosts; }

JNIEXPORT jboolean JNICALL Java_org_tazmel_probe_Probe_hasRunningScene(JNIEnv*, jclass)
{
    // Asking is not passive: each call advances the game by one logic step before looking for a
    // scene.
    engine::Director::shared().stepLogic();
    return engine::Director::shared().getRunningScene() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_tazmel_probe_Probe_useActivityClass(JNIEnv* env, jclass, jstring name)
{
    HostBridge::install(std::make_unique<JniBridge>(text(env, name)));
}

JNIEXPORT void JNICALL Java_org_tazmel_probe_Probe_forgetJavaVM(JNIEnv*, jclass)
{
    // Must be saved before the bridge's pointer is cleared. A second forget without a restore
    // between them overwrites the saved pointer.
    g_savedVm = JniBridge::javaVM();
    JniBridge::setJavaVM(nullptr);
}

JNIEXPORT void JNICALL Java_org_tazmel_probe_Probe_restoreJavaVM(JNIEnv*, jclass) { JniBridge::setJavaVM(g_savedVm); }

JNIEXPORT jboolean JNICALL Java_org_tazmel_probe_Probe_showAd(JNIEnv* env, jclass)
{
    HostBridge::shared().showAd();
    return nothingPending(env);
}

JNIEXPORT jboolean JNICALL Java_org_tazmel_probe_Probe_openWeb(JNIEnv* env, jclass)
{
    HostBridge::shared().openWeb();
    return nothingPending(env);
}

JNIEXPORT jboolean JNICALL Java_org_tazmel_probe_Probe_showDialog(JNIEnv* env, jclass, jstring title, jstring message)
{
    HostBridge::shared().showDialog(text(env, title), text(env, message));
    return nothingPending(env);
}

JNIEXPORT void JNICALL Java_org_tazmel_probe_Probe_showAdFromForeignThread(JNIEnv*, jclass)
{
    // A new native thread is not attached to the VM, and the caller's env is not valid on it, so
    // showAd has to manage without either. Joining ensures the call is over before Java continues.
    std::thread([] { HostBridge::shared().showAd(); }).join();
}

} // extern "C"
