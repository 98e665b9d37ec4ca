// The one door to the app that hosts the game. Screens do not use it directly: they go through
// `demoClass` and `GoogleAnalytics`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Service.h"

namespace fennimore {

/// Which of the host's classes is meant. Their paths are settings.
enum class HostRole { Activity, Ads, Bridge, Media, View, SecondAdNetwork, Analytics };

using HostArgument = std::variant<bool, int, std::string>;
/// `monostate` when the method returns nothing, or nothing the game has a use for.
using HostAnswer = std::variant<std::monostate, bool, int, float>;

struct HostCall {
    HostRole role;
    std::string_view method;
    /// A JNI type signature, in which "{}" stands for the path of the role's class.
    std::string_view signature = "()V";
    std::vector<HostArgument> arguments;
    /// When set, `method` is not static: it is called on the object that this static method returns.
    std::string_view instanceFrom;
};

class Host : public Service<Host> {
public:
    virtual ~Host() = default;

    /// Nothing when the host has no such method.
    virtual std::optional<HostAnswer> call(const HostCall& call) = 0;
};

inline Host& host() {
    return Host::current();
}

}  // namespace fennimore
