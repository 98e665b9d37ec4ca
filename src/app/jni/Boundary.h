// The one place where C++ exceptions stop: every exported function runs its body through `guarded`.
#pragma once

#include <exception>

#include "engine/platform/Log.h"

namespace fennimore {

/// False when the body threw, which is logged.
bool guarded(auto body) noexcept {
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        writeLog(LogLevel::Error, error.what());
    } catch (...) {
        writeLog(LogLevel::Error, "unknown exception");
    }
    return false;
}

}  // namespace fennimore
