/*
 * Turns each analytics report into a `HostCall` with the Analytics role. The public methods pair a
 * host method's name with its JNI signature and arguments, and `report` sends them. A report the
 * host has no method for is logged at the Debug level and dropped, so callers never learn of it.
 */
#include "core/host/GoogleAnalytics.h"

#include "core/host/Host.h"
#include "engine/platform/Log.h"

namespace fennimore {
namespace {

constexpr std::string_view kLogTag = "GoogleAnalyticsJni";

// `arguments` must match `signature` in number, order and type. Texts are copied into strings
// because `HostArgument` holds no views.
void report(std::string_view method, std::string_view signature, std::vector<HostArgument> arguments) {
    if (!host().call({HostRole::Analytics, method, signature, std::move(arguments)})) {
        logDebug("{}: Failed to find static method of {}", kLogTag, method);
    }
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(std::string_view trackingId) {
    report("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {std::string(trackingId)});
}

void GoogleAnalytics::sendScreen(std::string_view name) {
    logDebug("{}: called", kLogTag);
    report("sendScreen", "(Ljava/lang/String;)V", {std::string(name)});
}

void GoogleAnalytics::sendEvent(std::string_view category, std::string_view action, std::string_view label,
                                long value) {
    report("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
           {std::string(category), std::string(action), std::string(label), static_cast<int>(value)});
}

void GoogleAnalytics::setCustomDimension(int index, std::string_view value) {
    report("setCustomDimension", "(ILjava/lang/String;)V", {index, std::string(value)});
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool track) {
    report("setTrackUncaughtExceptions", "(Z)V", {track});
}

void GoogleAnalytics::setDispatchInterval(int seconds) {
    report("setDispatchInterval", "(I)V", {seconds});
}

}  // namespace fennimore
