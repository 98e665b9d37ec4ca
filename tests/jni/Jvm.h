// A real JVM inside the test program, under -Xcheck:jni. The program holds the library's exported
// functions, and the JVM binds the host's native methods to them by name.
#pragma once

#include <jni.h>

#include <string>

namespace fennimore {

/// A JVM never frees its own memory, and raises and handles SIGSEGV as a matter of course.
inline constexpr const char* kAsanOptionsForAJvm = "detect_leaks=0:handle_segv=0";

/// Starts the JVM at the first call and attaches the calling thread. Any warning of the JVM's fails the
/// running test.
JNIEnv* jvm();

/// Calls a static method without parameters of a class in fennimore.test, and gives the text it returns.
std::string callJava(const std::string& className, const char* method);

}  // namespace fennimore
