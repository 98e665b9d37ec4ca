/*
 * Hands each line to the living taps and then, if its level is high enough, to standard error. One
 * mutex guards both the list of taps and the printing, so a tap cannot vanish while it is being
 * called.
 */
#include "engine/platform/Log.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace fennimore {
namespace {

// Indexed by LogLevel, so the order must match the enum.
constexpr std::array kPrefixes{"", "", "warning: ", "error: "};

std::mutex mutex;
std::vector<LogTap*> taps;
const LogLevel kLeastPrinted = std::getenv("FENNIMORE_DEBUG") ? LogLevel::Debug : LogLevel::Info;

}  // namespace

void writeLog(LogLevel level, std::string_view line, LogPrefix prefix) {
    const std::scoped_lock lock(mutex);
    // The mutex is held and not recursive: a listener must not log, nor make or destroy a tap.
    for (const LogTap* tap : taps) tap->listener_(level, line);
    if (level < kLeastPrinted) return;
    const std::string_view word = prefix == LogPrefix::Level ? kPrefixes[static_cast<size_t>(level)] : "";
    const std::string text = fmt::format("{}{}\n", word, line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

LogTap::LogTap(Listener listener) : listener_(std::move(listener)) {
    const std::scoped_lock lock(mutex);
    taps.push_back(this);
}

LogTap::~LogTap() {
    const std::scoped_lock lock(mutex);
    std::erase(taps, this);
}

}  // namespace fennimore
