// Values and exceptions across the JNI boundary. A null from Java reads as empty.
#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fennimore {

inline constexpr jint kJniVersion = JNI_VERSION_1_6;

/// Releases the local references made while it lives.
class LocalFrame {
public:
    /// Throws when the JVM is out of memory.
    explicit LocalFrame(JNIEnv* env);
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
};

// Texts are standard UTF-8 on our side, which JNI's own "UTF" functions neither make nor safely take.
// These throw when the JVM is out of memory.
jstring toJava(JNIEnv* env, std::string_view text);
std::string fromJava(JNIEnv* env, jstring text);
std::vector<std::string> fromJava(JNIEnv* env, jobjectArray texts);
std::vector<int> fromJava(JNIEnv* env, jintArray numbers);
inline bool fromJava(JNIEnv*, jboolean flag) {
    return flag != JNI_FALSE;
}

/// Clears the pending Java exception, if there is one, and describes it.
std::optional<std::string> takeException(JNIEnv* env);

}  // namespace fennimore
