// The local wall clock: the system's, until it is set by hand.
#pragma once

#include <optional>

#include "engine/Service.h"

namespace fennimore {

inline constexpr int kSecondsPerDay = 86400;

struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    constexpr int secondsOfDay() const { return hour * 3600 + minute * 60 + second; }
    int daysInPreviousMonth() const;
    bool operator==(const LocalTime&) const = default;
};

class Clock : public Service<Clock> {
public:
    LocalTime now() const;

    /// From here on the clock moves only by `advance`.
    void set(const LocalTime& time);
    void advance(double seconds);

private:
    std::optional<long long> setAt_;  // seconds since 1970, as if local time were UTC
    double sinceSet_ = 0;
};

inline Clock& wallClock() {
    return Clock::current();
}

}  // namespace fennimore
