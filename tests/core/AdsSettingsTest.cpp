/*
 * Runs the real download against a local server and judges it by the flags that a reopened save
 * file holds, by the loaded mark and by what is logged or printed. The tests go through
 * flagsAfter, which starts from flags that are all true, so a 0 in its result is a flag the reply
 * has switched off.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "core/Globals.h"
#include "core/Settings.h"
#include "core/host/AdsSettings.h"
#include "core/state/Keys.h"
#include "driver/TempFolder.h"
#include "engine/assets/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Mailbox.h"
#include "engine/platform/Store.h"
#include "support/CapturedLog.h"
#include "support/Eventually.h"
#include "support/LoopbackServer.h"

namespace fennimore {
namespace {

// The order gives the digits their meaning: "11011" says that only the banner flag, the third, is
// false.
constexpr std::array kFlags{"isAppOpenFromConfig", "isAppOpenOnStartFromConfig", "isBannerShowFromConfig",
                            "isIntertialShowFromConfig", "isMoreAppShowFromConfig"};

class AdsSettingsTest : public testing::Test {
protected:
    // A document parsed in an earlier test would otherwise keep this one from downloading.
    void SetUp() override { globals = {}; }
    void TearDown() override { settings().urls.adsSettings.clear(); }

    /// Downloads over flags that were all true, and gives them as the next launch finds them.
    std::string flagsAfter(const std::string& reply) {
        const LoopbackServer server({{"/AdsData.json", reply}});
        const CapturedLog log;
        settings().urls.adsSettings = server.url("/AdsData.json");
        {
            // The block closes this store before the file is opened again, so that the result
            // comes from the file and not from memory.
            Store saved(folder / "save.db");
            for (const char* flag : kFlags) saved.save(Key<bool>(flag), true);
            DownloadAdsDataFromJson();
            EXPECT_TRUE(eventually([&] {
                // The reply comes in through the mailbox, so each round of waiting has to deliver
                // it.
                mailbox.deliver();
                return log.count("Response") > 0;
            }));
        }
        const Store reopened(folder / "save.db");
        std::string flags;
        for (const char* flag : kFlags) flags += reopened.get(Key<bool>(flag)) ? '1' : '0';
        return flags;
    }

    TempFolder folder;
    Files assets{FENNIMORE_ASSETS};
    Mailbox mailbox;
    Http client;
};

TEST_F(AdsSettingsTest, StoresWhatTheDocumentSaysAndKeepsTheRest) {
    // Arrays nested 400,000 deep, under a name nobody asks for: the parser has to get through them
    // and still find the flag that follows.
    const std::string deep = std::string(400'000, '[') + std::string(400'000, ']');
    // A name that is present with anything but true stores false, even 1, "true" or null; a
    // missing name leaves its flag. An array parses and counts as loaded though it stores nothing.
    // A document cut short stores nothing either, not even the pair before the cut.
    const struct {
        std::string body;
        const char* flags;
        bool loaded = true;
        int status = 200;
    } cases[] = {
        {R"({"appopendisplay": false, "moreappdisplay": true, "other": false})", "01111"},
        {R"({"appopenonstart": 1, "bannerdisplay": "true"})", "10011"},
        {R"({"interstialdisplay": null, "bannerdisplay": false})", "11001"},
        {R"({"deep": )" + deep + R"(, "moreappdisplay": false})", "11110"},
        {"{}", "11111"},
        {R"(["bannerdisplay", false])", "11111"},
        {R"({"bannerdisplay": false, )", "11111", false},
        {"", "11111", false},
        {R"({"bannerdisplay": false})", "11111", false, 500},
    };
    for (const auto& [body, flags, loaded, status] : cases) {
        // Cut to 60 characters, since the nested document runs to more than 800,000.
        SCOPED_TRACE(body.substr(0, 60));
        // Each case needs its own download, which a loaded document from the case before would
        // prevent.
        globals.isAdsDataLoaded = false;
        EXPECT_EQ(flagsAfter(LoopbackServer::reply(body, status)), flags);
        EXPECT_EQ(globals.isAdsDataLoaded, loaded);
    }
}

TEST_F(AdsSettingsTest, FetchesAgainOnlyUntilADocumentIsParsed) {
    // A reply that does not parse leaves the way open for the second download. The third call
    // stays silent because of the parsed document, as the address is still set.
    flagsAfter(LoopbackServer::reply("not JSON"));
    EXPECT_EQ(flagsAfter(LoopbackServer::reply(R"({"bannerdisplay": false})")), "11011");
    const CapturedLog log;
    DownloadAdsDataFromJson();
    EXPECT_THAT(log.lines(), testing::IsEmpty());
}

TEST_F(AdsSettingsTest, PrintsItsFailuresInItsOwnWords) {
    testing::internal::CaptureStderr();
    flagsAfter(LoopbackServer::reply("not JSON"));
    flagsAfter(LoopbackServer::reply("{}", 404));
    std::istringstream printed(testing::internal::GetCapturedStderr());
    std::vector<std::string> lines;
    for (std::string line; std::getline(printed, line);) lines.push_back(line);

    EXPECT_THAT(lines, testing::Contains("Error parsing JSON: 3"));
    EXPECT_THAT(lines, testing::Contains("DownloadAdsDataFromJson, MoreAppJson Response Fail"));
    // The match minds upper and lower case, so the expected "Error parsing JSON" does not break
    // this rule.
    EXPECT_THAT(lines, testing::Each(testing::Not(testing::HasSubstr("error"))));
    EXPECT_THAT(lines, testing::Each(testing::Not(testing::HasSubstr("ads settings"))));
}

TEST_F(AdsSettingsTest, AsksNothingWithoutAnAddress) {
    const CapturedLog log;
    for (const char* url : {"", "a.bc"}) {
        settings().urls.adsSettings = url;
        DownloadAdsDataFromJson();
    }
    // One for each of the two addresses.
    EXPECT_EQ(log.count("ProfilePic 0 "), 2);
    EXPECT_EQ(log.count("ProfilePic 3"), 0);
}

}  // namespace
}  // namespace fennimore
