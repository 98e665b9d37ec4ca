// Hands analytics reports to the host, which talks to the service.
#pragma once

#include <string_view>

namespace fennimore {

class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    static void setTrackerWithTrackingId(std::string_view trackingId);
    static void sendScreen(std::string_view name);
    static void sendEvent(std::string_view category, std::string_view action, std::string_view label,
                          long value);
    static void setCustomDimension(int index, std::string_view value);
    static void setTrackUncaughtExceptions(bool track);
    static void setDispatchInterval(int seconds);
};

}  // namespace fennimore
