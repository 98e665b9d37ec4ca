// What a publisher of the game sets, read from the asset "settings.ini" (docs/settings.md).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/Terms.h"

namespace fennimore {

struct Settings {
    struct Urls {
        std::string adsSettings;
        std::string privacyPolicy;
        std::string storePage;
        std::string developerPage;
        std::string promotionPage;
    };

    /// JNI class paths, such as "fennimore/host/HostActivity".
    struct HostClasses {
        std::string activity;
        std::string ads;
        std::string bridge;
        std::string media;
        std::string view;
        std::string secondAds;
        std::string analytics;
    };

    std::array<std::string, kStageCount> leaderboards;
    std::string trackingId;
    Urls urls;
    HostClasses host;
    std::array<std::uint32_t, 4> archiveKey{};  ///< most significant part first; never log it

    static Settings load();
    /// A line that makes no sense is logged, by its number only, and skipped.
    static Settings parse(std::string_view ini);
};

/// Loaded at the first call, which needs the engine's Files.
Settings& settings();

}  // namespace fennimore
