/*
 * Keeps one JVM inside the test process and lends each thread its own JNIEnv. The JVM's printed
 * output runs through a hook that turns warnings into test failures, so wrong use of JNI shows up
 * in whichever test causes it. callJava builds on this to run the Java side of a test.
 */
#include "jni/Jvm.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdarg>

#include "app/jni/Java.h"

/// Makes System.loadLibrary("fennimore") take this program for the library.
extern "C" JNIEXPORT jint JNI_OnLoad_fennimore(JavaVM*, void*) {
    // A library linked into the program is accepted only if this returns version 1.8 or later.
    return JNI_VERSION_1_8;
}

// ASan's runtime finds this function by its name and reads the options at startup.
extern "C" JNIEXPORT const char* __asan_default_options() {
    return fennimore::kAsanOptionsForAJvm;
}

namespace fennimore {
namespace {

jint failOnWarning(FILE* stream, const char* format, va_list arguments) {
    // Text beyond 2047 characters is cut before it is printed and searched; the length returned is
    // that of the whole, as vfprintf would give.
    std::array<char, 2048> text{};
    const int length = vsnprintf(text.data(), text.size(), format, arguments);
    fputs(text.data(), stream);
    if (std::string_view(text.data()).find("WARNING") != std::string_view::npos) ADD_FAILURE() << text.data();
    return length;
}

JavaVM* start() {
    // JavaVMOption takes a char*, not a const one, so the options are held in strings that live
    // until the JVM is created.
    std::string check = "-Xcheck:jni";
    std::string classes = "-Djava.class.path=" FENNIMORE_HOST_JAR ":" FENNIMORE_TEST_JAR;
    std::string hook = "vfprintf";
    std::array options{JavaVMOption{check.data()}, JavaVMOption{classes.data()},
                       JavaVMOption{hook.data(), reinterpret_cast<void*>(failOnWarning)}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data()};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) throw std::runtime_error("no JVM");
    return machine;
}

}  // namespace

JNIEnv* jvm() {
    static JavaVM* const machine = start();
    // Made once per thread. A native thread must detach before it ends, which the destructor sees
    // to; for the thread that created the JVM, attaching merely gives its env.
    thread_local const struct Attachment {
        Attachment() { machine->AttachCurrentThread(&env, nullptr); }
        ~Attachment() { machine->DetachCurrentThread(); }
        void* env = nullptr;
    } attachment;
    return static_cast<JNIEnv*>(attachment.env);
}

std::string callJava(const std::string& className, const char* method) {
    JNIEnv* env = jvm();
    const LocalFrame frame(env);
    const jclass type = env->FindClass(("fennimore/test/" + className).c_str());
    if (const auto error = takeException(env)) throw std::runtime_error(*error);

    jobject text = nullptr;
    if (const jmethodID returnsText = env->GetStaticMethodID(type, method, "()Ljava/lang/String;")) {
        text = env->CallStaticObjectMethod(type, returnsText);
    } else {
        // The failed search left a NoSuchMethodError pending, which has to be cleared before the
        // next lookup.
        env->ExceptionClear();
        env->CallStaticVoidMethod(type, env->GetStaticMethodID(type, method, "()V"));
    }
    // An exception from the method fails the test but is not thrown on, unlike a missing class
    // above.
    EXPECT_EQ(takeException(env), std::nullopt);
    return fromJava(env, static_cast<jstring>(text));
}

}  // namespace fennimore
