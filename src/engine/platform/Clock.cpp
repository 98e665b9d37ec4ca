/*
 * Tells the local time, from the system until a time is set by hand, and after that by counting
 * the seconds given to advance. A time set by hand is turned into seconds as though it were UTC
 * and back the same way, so no time zone or daylight shift touches it.
 */
#include "engine/platform/Clock.h"

#include <ctime>

namespace fennimore {
namespace {

// Sixty sixtieths must make a whole second, whichever way they were rounded.
constexpr double kRoundingSlack = 1e-4;

std::time_t toSeconds(const LocalTime& time) {
    std::tm fields{.tm_sec = time.second,
                   .tm_min = time.minute,
                   .tm_hour = time.hour,
                   .tm_mday = time.day,
                   .tm_mon = time.month - 1,
                   .tm_year = time.year - 1900};
    return timegm(&fields);
}

LocalTime split(std::time_t seconds, decltype(gmtime_r) calendar) {
    std::tm fields{};
    calendar(&seconds, &fields);
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
            fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

}  // namespace

// Takes the second before this month began: for March 2024 that falls on 29 February, and for a
// January on 31 December of the year before.
int LocalTime::daysInPreviousMonth() const {
    return split(toSeconds({.year = year, .month = month}) - 1, gmtime_r).day;
}

LocalTime Clock::now() const {
    if (!setAt_) return split(std::time(nullptr), localtime_r);
    // Sixty steps of 1/60 may add up to just under 1, which the cast alone would cut to 0.
    return split(*setAt_ + static_cast<std::time_t>(sinceSet_ + kRoundingSlack), gmtime_r);
}

void Clock::set(const LocalTime& time) {
    setAt_ = toSeconds(time);
    sinceSet_ = 0;
}

void Clock::advance(double seconds) {
    sinceSet_ += seconds;
}

}  // namespace fennimore
