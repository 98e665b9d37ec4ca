// The log, on standard error. Any thread may write to it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace fennimore {

enum class LogLevel { Debug, Info, Warning, Error };
/// Warnings and errors are printed after a word that names their level, unless the line is to stand
/// exactly as it is written.
enum class LogPrefix { Level, None };

/// Debug lines are printed only when FENNIMORE_DEBUG is set.
void writeLog(LogLevel level, std::string_view line, LogPrefix prefix = LogPrefix::Level);

/// While one lives, every line of every level goes to it as well.
class LogTap {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;
    explicit LogTap(Listener listener);
    ~LogTap();
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;

private:
    friend void writeLog(LogLevel, std::string_view, LogPrefix);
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

/// An error printed as it stands, with no prefix: for a line whose words are settled, that readers of the
/// log look for.
template <class... Args>
void logErrorAsWritten(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...), LogPrefix::None);
}

}  // namespace fennimore
