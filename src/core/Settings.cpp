/*
 * Reads an INI file into a `Settings`, once, at the first call of `settings()`. `parse` cuts the
 * text line by line with `splitAt`, remembers the last section header and hands each entry to
 * `assign` as `section.name`. A line that `assign` refuses is logged with its number and skipped,
 * so whatever the setting held before stays.
 */
#include "core/Settings.h"

#include <charconv>
#include <utility>

#include "engine/assets/Files.h"
#include "engine/platform/Log.h"

namespace fennimore {
namespace {

constexpr std::string_view kFile = "settings.ini";

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    // A text of nothing but blanks gives an empty view; without the test `substr` would throw.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// What stands before the first separator, trimmed, and all that follows it.
std::pair<std::string_view, std::string_view> splitAt(char separator, std::string_view text) {
    const size_t at = text.find(separator);
    // Only the first separator counts, so `a = b=c` gives `a` and ` b=c`, and a value may hold `=`
    // itself. Without a separator the whole text is the first part.
    return {trimmed(text.substr(0, at)), at == text.npos ? "" : text.substr(at + 1)};
}

bool parseArchiveKey(std::string_view hex, std::array<std::uint32_t, 4>& key) {
    constexpr size_t kDigitsPerPart = 8;
    std::array<std::uint32_t, 4> parts{};
    if (hex.size() != parts.size() * kDigitsPerPart) return false;
    const char* digits = hex.data();
    for (auto& part : parts) {
        const char* end = digits + kDigitsPerPart;
        // `ptr` reaches `end` only if all eight characters are hex digits; `0x` fails, as the
        // parse stops at the `x`.
        if (std::from_chars(digits, end, part, 16).ptr != end) return false;
        digits = end;
    }
    // Written only when every part is good, so a bad key changes nothing.
    key = parts;
    return true;
}

bool assign(Settings& settings, std::string_view entry, std::string_view value) {
    if (entry == "textures.archive_key") return parseArchiveKey(value, settings.archiveKey);
    // Each name is paired with a reference into `settings`, so the assignment in the loop below
    // writes the field itself.
    const std::pair<std::string_view, std::string&> texts[] = {
        {"leaderboards.stage1", settings.leaderboards[0]},
        {"leaderboards.stage2", settings.leaderboards[1]},
        {"leaderboards.stage3", settings.leaderboards[2]},
        {"analytics.tracking_id", settings.trackingId},
        {"urls.ads_settings", settings.urls.adsSettings},
        {"urls.privacy_policy", settings.urls.privacyPolicy},
        {"urls.store_page", settings.urls.storePage},
        {"urls.developer_page", settings.urls.developerPage},
        {"urls.promotion_page", settings.urls.promotionPage},
        {"host.activity_class", settings.host.activity},
        {"host.ads_class", settings.host.ads},
        {"host.bridge_class", settings.host.bridge},
        {"host.media_class", settings.host.media},
        {"host.view_class", settings.host.view},
        {"host.second_ads_class", settings.host.secondAds},
        {"host.analytics_class", settings.host.analytics},
    };
    for (const auto& [name, field] : texts) {
        if (name != entry) continue;
        field = value;
        return true;
    }
    return false;
}

}  // namespace

Settings Settings::load() {
    // A missing file reads as an empty text, which leaves every setting at its default.
    return parse(files().read(kFile).value_or(""));
}

Settings Settings::parse(std::string_view ini) {
    Settings settings;
    std::string_view section;
    for (int number = 1; !ini.empty(); ++number) {
        const auto [line, rest] = splitAt('\n', ini);
        ini = rest;
        if (line.empty() || line.starts_with('#')) continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const auto [name, value] = splitAt('=', line);
        if (!assign(settings, fmt::format("{}.{}", section, name), trimmed(value))) {
            logWarning("{}: line {} is not a valid setting", kFile, number);
        }
    }
    return settings;
}

Settings& settings() {
    static Settings loaded = Settings::load();
    return loaded;
}

}  // namespace fennimore
