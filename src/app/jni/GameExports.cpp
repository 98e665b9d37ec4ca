// The library's entry points: loading it, and the native methods of the host's class `Game`.
#include <atomic>

#include "app/DesktopGame.h"
#include "app/HostInbox.h"
#include "app/jni/Boundary.h"
#include "app/jni/Java.h"
#include "app/jni/JniHost.h"
#include "core/Launch.h"
#include "engine/scene/SceneManager.h"

namespace fennimore {
namespace {

// Filled by `JNI_OnLoad`; `value()` throws while it is empty.
std::optional<AppDelegate> delegate;
// Set by the first run and never cleared, so a second one is refused even after a failed launch.
std::atomic_flag hasRun;

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) {
    const bool loaded = guarded([] {
        logDebug("main: the library is loaded");
        delegate.emplace();
    });
    return loaded ? kJniVersion : JNI_ERR;
}

JNIEXPORT jboolean Java_fennimore_host_Game_run(JNIEnv* env, jclass, jstring assets, jstring save) {
    bool played = false;
    guarded([&] {
        if (!assets || !save) throw std::invalid_argument("the game needs an asset folder and a save file");
        // Tested after the null check, so that a call without paths does not use up the only run.
        if (hasRun.test_and_set()) throw std::logic_error("the game runs once a process");
        JniHost java(env);
        played = playInWindow(delegate.value(), fromJava(env, assets), fromJava(env, save));
    });
    return played;
}

JNIEXPORT void Java_fennimore_host_Game_quit(JNIEnv*, jclass) {
    // Posted, since the scenes belong to the main thread; a quit before the start waits in the
    // inbox.
    guarded([] { hostInbox().post([] { scenes().quit(); }); });
}

}  // extern "C"

}  // namespace fennimore
