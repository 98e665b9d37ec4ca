// The log, on standard error. Any thread may write to it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace fennimore {

enum class LogLevel { Debug, Info, Warning, Error };

/// Debug lines are printed only when FENNIMORE_DEBUG is set.
void writeLog(LogLevel level, std::string_view line);

/// While one lives, every line of every level goes to it as well.
class LogTap {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;
    explicit LogTap(Listener listener);
    ~LogTap();
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;

private:
    friend void writeLog(LogLevel, std::string_view);
    Listener listener_;
};

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace fennimore
