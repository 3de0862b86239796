// The entries a Java host calls: the library load and the renderer's surface-ready call.
#include "JniBridge.h"

#include "foundation/StartUp.h"

#include <jni.h>
#include <memory>

extern "C" {

// The host loaded the library: keep its virtual machine for the bridge, and answer the interface version.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*)
{
    JniBridge::setJavaVM(vm);
    HostBridge::install(std::make_unique<JniBridge>());
    return JNI_VERSION_1_4;
}

// The renderer made (or re-made) its drawing surface, of width x height pixels.
JNIEXPORT void JNICALL Java_org_tazmel_lib_TazmelRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height)
{
    startup::surfaceReady(width, height);
}

} // extern "C"
