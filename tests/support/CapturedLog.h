// Keeps the log's lines, from any thread, for as long as it lives.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace fennimore {

class CapturedLog {
public:
    std::vector<std::string> lines() const {
        const std::scoped_lock lock(mutex_);
        return lines_;
    }
    /// How many lines contain the text.
    long count(std::string_view text) const {
        return std::ranges::count_if(lines(), [&](const auto& line) { return line.find(text) != line.npos; });
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    LogTap tap_{[this](LogLevel, std::string_view line) {
        const std::scoped_lock lock(mutex_);
        lines_.emplace_back(line);
    }};
};

}  // namespace fennimore
