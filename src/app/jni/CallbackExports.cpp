// The native methods of the host's class `AndroidJNI`. Any thread may call them at any time: each copies
// its arguments and leaves the rest to the main thread.
#include "app/HostInbox.h"
#include "app/jni/Boundary.h"
#include "app/jni/Java.h"
#include "core/host/HostCallbacks.h"

namespace fennimore {
namespace {

using C = HostCallbacks;

constexpr const char* kAccessModifier = "417";

// The arguments are converted here, on the calling thread, because a `JNIEnv` belongs to its
// thread and the references passed in die when the native method returns. The overload of
// `fromJava` follows from the JNI type, so `bind_front` stores only C++ values next to the
// callback. If a conversion throws, `guarded` logs it and nothing is posted. Without arguments the
// pack is empty and `env` goes unused.
void post([[maybe_unused]] JNIEnv* env, auto callback, auto... arguments) {
    guarded([&] { hostInbox().post(std::bind_front(callback, fromJava(env, arguments)...)); });
}

}  // namespace

extern "C" {

// By the JNI naming rule the symbol spells package, class and method, here `fennimore.host`,
// `AndroidJNI` and `FullAdOpenCallBack`, so it can only be renamed together with the Java side.
JNIEXPORT void Java_fennimore_host_AndroidJNI_FullAdOpenCallBack(JNIEnv* env, jclass) {
    post(env, C::FullAdOpenCallBack);
}

JNIEXPORT void Java_fennimore_host_AndroidJNI_FullAdClosedCallback(JNIEnv* env, jclass, jboolean closed) {
    post(env, C::FullAdClosedCallback, closed);
}

// A reward that reaches the mailbox while the game runs is still delivered at its end:
// `playInWindow` stops the forwarding, delivers and only then saves.
JNIEXPORT void Java_fennimore_host_AndroidJNI_getReward(JNIEnv* env, jclass) {
    post(env, C::getReward);
}

JNIEXPORT void Java_fennimore_host_AndroidJNI_isshowFullAdAtLevelScreenFromService(JNIEnv* env, jclass,
                                                                                   jboolean show) {
    post(env, C::isshowFullAdAtLevelScreenFromService, show);
}

JNIEXPORT void Java_fennimore_host_AndroidJNI_isAdLoadFirstTimeAtLevelFromService(JNIEnv* env, jclass,
                                                                                  jboolean load) {
    post(env, C::isAdLoadFirstTimeAtLevelFromService, load);
}

JNIEXPORT void Java_fennimore_host_AndroidJNI_isRewardedVideoAdDisplayFromService(JNIEnv* env, jclass,
                                                                                  jboolean display) {
    post(env, C::isRewardedVideoAdDisplayFromService, display);
}

JNIEXPORT void Java_fennimore_host_AndroidJNI_isAdColonyAdAvailable(JNIEnv* env, jclass) {
    post(env, C::isAdColonyAdAvailable);
}

JNIEXPORT void Java_fennimore_host_AndroidJNI_AdColonyVideoShown(JNIEnv* env, jclass) {
    post(env, C::AdColonyVideoShown);
}

JNIEXPORT void Java_fennimore_host_AndroidJNI_getMorePath(JNIEnv* env, jclass, jstring path) {
    post(env, C::getMorePath, path);
}

JNIEXPORT void Java_fennimore_host_AndroidJNI_isMoreAppShowFromService(JNIEnv* env, jclass, jboolean show) {
    post(env, C::isMoreAppShowFromService, show);
}

// Both arrays are copied string by string before this returns; a null array arrives as an empty
// list.
JNIEXPORT void Java_fennimore_host_AndroidJNI_getMoreAppImgPath(JNIEnv* env, jclass, jobjectArray paths,
                                                                jobjectArray urls) {
    post(env, C::getMoreAppImgPath, paths, urls);
}

JNIEXPORT void Java_fennimore_host_AndroidJNI_getMoreAppBtnImgPath(JNIEnv* env, jclass, jobjectArray paths,
                                                                   jobjectArray urls) {
    post(env, C::getMoreAppBtnImgPath, paths, urls);
}

JNIEXPORT void Java_fennimore_host_AndroidJNI_getMoreAppExtras(JNIEnv* env, jclass, jintArray values) {
    post(env, C::getMoreAppExtras, values);
}

JNIEXPORT void Java_fennimore_host_AndroidJNI_SignInSuccessfully(JNIEnv* env, jclass) {
    post(env, C::SignInSuccessfully);
}

JNIEXPORT void Java_fennimore_host_AndroidJNI_SignOutSuccessfully(JNIEnv* env, jclass) {
    post(env, C::SignOutSuccessfully);
}

JNIEXPORT void Java_fennimore_host_AndroidJNI_PauseView(JNIEnv* env, jclass) {
    post(env, C::PauseView);
}

JNIEXPORT void Java_fennimore_host_AndroidJNI_ResumeView(JNIEnv* env, jclass) {
    post(env, C::ResumeView);
}

JNIEXPORT void Java_fennimore_host_AndroidJNI_getMountFilePath(JNIEnv* env, jclass, jstring path) {
    post(env, C::getMountFilePath, path);
}

// The host gets the scale as the return value, so it is worked out here on the calling thread,
// besides the report queued for the main thread. `viewScaleOf` must therefore not depend on
// main-thread state.
JNIEXPORT jfloat Java_fennimore_host_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring text) {
    post(env, C::ScaleMyView, text);
    // Stays the answer when the conversion or the calculation throws.
    jfloat scale = 0;
    guarded([&] { scale = viewScaleOf(fromJava(env, text)); });
    return scale;
}

// `NewStringUTF` will do here instead of `toJava`, because plain ASCII digits read the same in
// JNI's modified UTF-8.
JNIEXPORT jstring Java_fennimore_host_AndroidJNI_GetAccessModifier(JNIEnv* env, jclass) {
    return env->NewStringUTF(kAccessModifier);
}

// Reports that the game has no use for. Whatever arguments a host declares for them are ignored.
JNIEXPORT void Java_fennimore_host_AndroidJNI_videoFailCallback(JNIEnv*, jclass) {}
JNIEXPORT void Java_fennimore_host_AndroidJNI_CamaraCallback(JNIEnv*, jclass) {}
JNIEXPORT void Java_fennimore_host_AndroidJNI_SingleGalleryCallback(JNIEnv*, jclass) {}
JNIEXPORT void Java_fennimore_host_AndroidJNI_CamaraCloseCallback(JNIEnv*, jclass) {}
JNIEXPORT void Java_fennimore_host_AndroidJNI_saveShareCallback(JNIEnv*, jclass) {}

}  // extern "C"

}  // namespace fennimore
