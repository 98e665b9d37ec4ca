/*
 * Times a frame as parts that follow one another: begin() sets the mark, each ended() adds the
 * time since the mark to its part and moves the mark on, and shown() closes the frame. The
 * interval between two shown() calls, not the sum of the parts, decides whether a frame is late.
 * Intervals collect until summarise() sorts, logs and clears them.
 */
#include "engine/desktop/FrameLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/platform/Log.h"

namespace fennimore {
namespace {

constexpr std::array kPartNames{"input", "steps", "draw", "present"};

double millisecondsBetween(FrameLog::Time from, FrameLog::Time to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

FrameLog::FrameLog(bool on) : on_(on) {
    if (!on_) return;
    work_.emplace();
    intervals_.reserve(kFramesASummary);
}

void FrameLog::begin(Time now) {
    partStart_ = now;
}

void FrameLog::ended(Part part, Time now) {
    parts_.at(static_cast<size_t>(part)) += millisecondsBetween(partStart_, now);
    partStart_ = now;
}

void FrameLog::shown(Time now, int steps) {
    if (!on_) return;
    // The parts are emptied before the early return below, so that time gathered before the first
    // frame, or over a rest(), is not charged to the next one.
    const auto parts = std::exchange(parts_, {});
    const auto work = work_->takeLong();
    if (lastShown_ == Time{}) {
        lastShown_ = now;
        return;
    }
    const double interval = millisecondsBetween(std::exchange(lastShown_, now), now);
    intervals_.push_back(interval);
    if (interval >= kLateMs) {
        std::string line = fmt::format("frame: {:.1f} ms after the last, {} steps;", interval, steps);
        for (size_t part = 0; part < parts.size(); ++part)
            line += fmt::format(" {} {:.1f}", kPartNames.at(part), parts.at(part));
        for (const auto& [what, milliseconds] : work) line += fmt::format("; {} {:.1f}", what, milliseconds);
        logDebug("{}", line);
    }
    if (std::ssize(intervals_) == kFramesASummary) summarise();
}

void FrameLog::summarise() {
    std::ranges::sort(intervals_);
    // Truncates to an index: of 600 sorted intervals the median is at 0.5 * 599 = 299.5, so 299,
    // and the 99th percentile at 593.
    const auto at = [this](double share) {
        return intervals_[static_cast<size_t>(share * static_cast<double>(intervals_.size() - 1))];
    };
    logDebug("frames: {} shown, median {:.2f} ms, 99th percentile {:.2f}, longest {:.1f}", intervals_.size(),
             at(0.5), at(0.99), intervals_.back());
    intervals_.clear();
}

}  // namespace fennimore
