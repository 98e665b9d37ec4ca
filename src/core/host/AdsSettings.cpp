/*
 * Fetches a JSON document of on/off flags and copies the known ones into the store.
 * `DownloadAdsDataFromJson` starts the request and `onResponse` later parses the answer.
 * `globals.isAdsDataLoaded` links the two: it is set only after a successful parse, so a failed
 * fetch or broken JSON leaves a later call free to try again.
 */
#include "core/host/AdsSettings.h"

#include <rapidjson/document.h>

#include <array>

#include "core/Globals.h"
#include "core/Settings.h"
#include "core/state/Keys.h"
#include "engine/platform/Http.h"
#include "engine/platform/Log.h"
#include "engine/platform/Store.h"

namespace fennimore {
namespace {

struct Flag {
    const char* member;
    Key<bool> key;
};

constexpr std::array kFlags{
    Flag{.member = "appopendisplay", .key = keys::appOpenAdsEnabled},
    Flag{.member = "appopenonstart", .key = keys::appOpenAdOnStart},
    Flag{.member = "bannerdisplay", .key = keys::bannersEnabled},
    Flag{.member = "interstialdisplay", .key = keys::interstitialsEnabled},
    Flag{.member = "moreappdisplay", .key = keys::moreAppsEnabled},
};

constexpr size_t kShortestUrl = 5;

// Needs a JSON object, since `FindMember` may not be used on other values; `onResponse` checks
// that first.
void storeFlags(const rapidjson::Value& root) {
    for (const Flag& flag : kFlags) {
        const auto found = root.FindMember(flag.member);
        // An absent member leaves the stored flag as it was.
        if (found == root.MemberEnd()) continue;
        // Only a JSON true switches a flag on: 1 or "true" in quotes is stored as false.
        const bool on = found->value.IsTrue();
        logDebug("==>{}={:d}", flag.member, on);
        store().set(flag.key, on);
    }
}

void onResponse(const HttpResponse& response) {
    if (!response.succeeded) {
        logInfo("DownloadAdsDataFromJson, MoreAppJson Response Fail");
        return;
    }
    logDebug("DownloadAdsDataFromJson Response 1");
    logDebug("DownloadAdsDataFromJson Response 1.1---{}", response.body);

    // Parsed without recursion: no depth of nesting can overflow the stack.
    rapidjson::Document document;
    if (document.Parse<rapidjson::kParseIterativeFlag>(response.body.c_str()).HasParseError()) {
        logErrorAsWritten("Error parsing JSON: {}", static_cast<int>(document.GetParseError()));
        return;
    }
    globals.isAdsDataLoaded = true;
    if (document.IsObject()) storeFlags(document);
    store().flush();
}

}  // namespace

void DownloadAdsDataFromJson() {
    if (globals.isAdsDataLoaded) return;
    const std::string& url = settings().urls.adsSettings;
    logDebug("DownloadAdsDataFromJson ProfilePic 0 ");
    if (url.empty()) return;
    logDebug("DownloadAdsDataFromJson ProfilePic 2 : {}", url);
    // A four-letter setting such as "http" ends here without a request; five characters are enough
    // to go on.
    if (url.size() < kShortestUrl) return;
    logDebug("DownloadAdsDataFromJson ProfilePic 3");
    http().get(url, onResponse);
}

}  // namespace fennimore
