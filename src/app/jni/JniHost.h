// The Java host, reached through JNI. Methods are looked up at every call. One that is missing is
// skipped; one that throws is logged and answers nothing.
#pragma once

#include <jni.h>

#include "core/host/Host.h"

namespace fennimore {

class JniHost final : public Host {
public:
    /// `env` is the main thread's.
    explicit JniHost(JNIEnv* env) : env_(env) {}

    std::optional<HostAnswer> call(const HostCall& call) override;

private:
    JNIEnv* env_;
};

}  // namespace fennimore
