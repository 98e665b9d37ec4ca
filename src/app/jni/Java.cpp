/*
 * Carries text, arrays and exceptions between Java and C++. Text crosses as bytes that Java's own
 * `String` encodes and decodes in a named charset. Calls that may fail for lack of memory pass
 * through `checked`, which turns a pending Java exception into a C++ one. Where `fromJava` makes
 * local references a `LocalFrame` releases them, while `toJava` deletes its helpers by hand and
 * leaves the result to the caller.
 */
#include "app/jni/Java.h"

#include <stdexcept>

namespace fennimore {
namespace {

// The room asked of the JVM for one frame; reading a string takes three, for its class, the
// charset and the bytes.
constexpr jint kLocalReferences = 16;
constexpr const char* kCharset = "UTF-8";

/// Passes on the result of a JNI call that fails only for lack of memory.
template <class T>
T checked(JNIEnv* env, T result) {
    if (!env->ExceptionCheck()) return result;
    // Most JNI functions must not be called while an exception is pending, so it goes before the
    // throw.
    env->ExceptionClear();
    throw std::runtime_error("the JVM is out of memory");
}

}  // namespace

LocalFrame::LocalFrame(JNIEnv* env) : env_(env) {
    checked(env, env->PushLocalFrame(kLocalReferences));
}

jstring toJava(JNIEnv* env, std::string_view text) {
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = checked(env, env->NewByteArray(size));
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jclass type = checked(env, env->FindClass("java/lang/String"));
    const jmethodID decode = checked(env, env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V"));
    const jstring charset = checked(env, env->NewStringUTF(kCharset));
    const jobject result = checked(env, env->NewObject(type, decode, bytes, charset));
    // A `LocalFrame` popped with null would release the result as well.
    for (const jobject used : {jobject{bytes}, jobject{type}, jobject{charset}}) env->DeleteLocalRef(used);
    return static_cast<jstring>(result);
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text) return {};
    const LocalFrame frame(env);
    const jmethodID encode =
        checked(env, env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B"));
    const jstring charset = checked(env, env->NewStringUTF(kCharset));
    const auto bytes = static_cast<jbyteArray>(checked(env, env->CallObjectMethod(text, encode, charset)));
    const jsize size = env->GetArrayLength(bytes);
    std::string result(size, '\0');
    env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(result.data()));
    return result;
}

std::vector<std::string> fromJava(JNIEnv* env, jobjectArray texts) {
    std::vector<std::string> result(texts ? env->GetArrayLength(texts) : 0);
    for (jsize i = 0; i < std::ssize(result); ++i) {
        // One frame for each element, so a long array does not pile up references.
        const LocalFrame frame(env);
        result[i] = fromJava(env, static_cast<jstring>(checked(env, env->GetObjectArrayElement(texts, i))));
    }
    return result;
}

std::vector<int> fromJava(JNIEnv* env, jintArray numbers) {
    const jsize size = numbers ? env->GetArrayLength(numbers) : 0;
    std::vector<int> result(size);
    if (size > 0) env->GetIntArrayRegion(numbers, 0, size, result.data());
    return result;
}

std::optional<std::string> takeException(JNIEnv* env) {
    const jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return std::nullopt;
    // Cleared first, because `toString` could not be called otherwise; it may throw in its turn,
    // which the last lines deal with.
    env->ExceptionClear();
    const jmethodID describe =
        checked(env, env->GetMethodID(env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;"));
    const auto description = static_cast<jstring>(env->CallObjectMethod(thrown, describe));
    if (!env->ExceptionCheck()) return fromJava(env, description);
    env->ExceptionClear();
    return "an exception that cannot describe itself";
}

}  // namespace fennimore
