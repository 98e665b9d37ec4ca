/*
 * Checks the calls that the native side makes to static methods of Java classes, whose paths stand
 * in the settings. One table pairs each call with the text that the Java class Witness should
 * record for it, and the tests play that table against different hosts: the witness, the desktop
 * host, classes that lack the methods, and a witness that throws. Witness keeps its state in the
 * JVM from one test to the next, so the fixture resets it first.
 */
#include <gmock/gmock.h>

#include "app/jni/JniHost.h"
#include "core/Settings.h"
#include "core/host/GoogleAnalytics.h"
#include "core/host/demoClass.h"
#include "core/state/Keys.h"
#include "driver/TempFolder.h"
#include "engine/assets/Files.h"
#include "engine/platform/Store.h"
#include "jni/Jvm.h"
#include "support/CapturedLog.h"

namespace fennimore {
namespace {

using D = demoClass;
using G = GoogleAnalytics;

// A std::function<void()> also accepts functions that return a value and drops the answer, so
// queries stand here beside commands. The answers are checked separately. A row added here is
// played by each test that walks the table.
const struct {
    std::function<void()> make;
    // The Java method with its arguments in Java's order, which can differ from the native one:
    // submitScore(12, "board") is heard as submitScore(board, 12). Two rows test the conversion of
    // text, one with an emoji and one with a byte that is not UTF-8 and arrives as U+FFFD.
    const char* heard;
} kCalls[] = {
    {D::ShowFullScreenAd, "showInterstitialAd()"},
    {D::Show_Banner, "adshow()"},
    {D::Hide_Banner, "adhide()"},
    {D::Show_Small_Ad, "showRectAd()"},
    {D::Hide_Small_Ad, "hideRectAd()"},
    {D::Is_Small_Ad_Loaded, "getAd()isBoxLoaded()"},
    {D::ShowAdColonyAd, "showAdColonyVideoAd()"},
    {[] { D::showVideoAd(keys::freeDiamondReward); }, "showVideoAd()"},
    {D::QvpPromotion_ShowMoreButton, "showMore()"},
    {D::QvpPromotion_HideMoreButton, "hideMore()"},
    {[] { D::QvpPromotion_ShowHomeScreenPopup(true); }, "mainScreenTrue()"},
    {[] { D::QvpPromotion_ShowHomeScreenPopup(false); }, "mainScreenFalse()"},
    {[] { D::showMoreAppWeb("no address"); }, "openMoreAppUrl(no address)"},
    {[] { D::MoreAppBTNOnClickListener(true); }, "MoreAppBTNOnClickListenerF()"},
    {D::signIn, "signin()"},
    {D::signOut, "signout()"},
    {[] { D::submitScore(12, "board"); }, "submitScore(board, 12)"},
    {[] { D::showLeaderboard("café 🚗"); }, "showLeaderboard(café 🚗)"},
    {[] { D::showLeaderboard("not \xff UTF-8"); }, "showLeaderboard(not \uFFFD UTF-8)"},
    {D::isNewVersionOfAppInstalled, "CheckInstalledAppVersion()"},
    {D::IsShowRevokeConsent, "isShowRevokeConsentPrivacy()"},
    {D::RevokeConsent, "showRevokeConsentMSG()"},
    {D::rateThisApp, "rateThisApp()"},
    {[] { D::My_LanguageCodeIs(13); }, "call_multilang(13)"},
    {D::getInstance, "getInstance()"},
    {D::notifyResumed, "onGameResumed()"},
    {[] { D::GetSoundDuration("a.mp3"); }, "getTotalDuration(a.mp3)"},
    {[] { D::setMultiTouchOn(true); }, "multitouchon()"},
    {[] { D::setMultiTouchOn(false); }, "multitouchoff()"},
    {[] { D::saveToGallry("a.png"); }, "SaveImageToGallery(a.png)"},
    {D::Open_Share_Sheet, "SaveImageAndroidJNI(Image_Save.png)"},
    {D::OpenCamera, "OpenCamaraFullScreen(Camera_Screen_Full_main.png)"},
    {[] { G::setTrackerWithTrackingId(""); }, "setTrackerWithTrackingId()"},
    {[] { G::sendScreen("Zelvora : ShopPopup"); }, "sendScreen(Zelvora : ShopPopup)"},
    {[] { G::sendEvent("a", "b", "c", -7); }, "sendEvent(a, b, c, -7)"},
    {[] { G::setCustomDimension(2, "v"); }, "setCustomDimension(2, v)"},
    {[] { G::setTrackUncaughtExceptions(true); }, "setTrackUncaughtExceptions(true)"},
    {[] { G::setDispatchInterval(30); }, "setDispatchInterval(30)"},
};

class HostCallsTest : public testing::Test {
protected:
    void SetUp() override {
        // Loading anew also undoes the class paths that an earlier test put in.
        settings() = Settings::load();
        // Without this setting showMoreAppWeb stays silent, and its row in the table would fail.
        saved.save(keys::moreAppsEnabled, true);
        // Ends the throwing or the lost ad that an earlier test asked for. The next call empties
        // the record.
        callJava("Witness", "behave");
        callJava("Witness", "takeHeard");
    }

    static void playEveryRole(const std::string& path) {
        settings().host = {path, path, path, path, path, path, path};
    }

    static void makeEveryCall() {
        for (const auto& call : kCalls) {
            call.make();
            // An exception left pending would make most further JNI calls invalid, so each call
            // has to clean up after itself.
            EXPECT_FALSE(jvm()->ExceptionCheck()) << call.heard;
        }
    }

    // What a query gives when no answer came from Java: false, or a duration of 0.
    static void expectNoAnswers() {
        EXPECT_FALSE(D::Is_Small_Ad_Loaded());
        EXPECT_FALSE(D::isNewVersionOfAppInstalled());
        EXPECT_FALSE(D::IsShowRevokeConsent());
        EXPECT_EQ(D::GetSoundDuration("a.mp3"), 0);
    }

    // Declared first and so destroyed last: the folder has to outlive the store whose file lies in
    // it.
    TempFolder folder;
    Files assets{FENNIMORE_ASSETS};
    Store saved{folder / "save.db"};
    JniHost java{jvm()};
    CapturedLog log;
};

TEST_F(HostCallsTest, EveryCallArrivesWithItsArgumentsAndBringsBackItsAnswer) {
    playEveryRole("fennimore/test/Witness");
    for (const auto& call : kCalls) {
        call.make();
        // Taking the record after each call means that a call arriving twice, or under another
        // name, does not match.
        EXPECT_EQ(callJava("Witness", "takeHeard"), call.heard);
    }
    EXPECT_TRUE(D::Is_Small_Ad_Loaded());
    EXPECT_TRUE(D::isNewVersionOfAppInstalled());
    EXPECT_TRUE(D::IsShowRevokeConsent());
    EXPECT_EQ(D::GetSoundDuration("a.mp3"), 1.25f);
    // Once from the table and once from the query three lines up.
    EXPECT_EQ(log.count("CheckInstalledAppVersion==========1"), 2);
}

TEST_F(HostCallsTest, TheDesktopHostHasEveryMethodInItsClass) {
    // Passes each call on to the real host and fails the test, naming the method, when no answer
    // comes back. The class paths are the loaded ones here, since playEveryRole is not called.
    struct Strict final : Host {
        JniHost& java;
        explicit Strict(JniHost& java) : java(java) {}
        std::optional<HostAnswer> call(const HostCall& call) override {
            const auto answer = java.call(call);
            EXPECT_TRUE(answer) << call.method;
            return answer;
        }
    } strict(java);
    callJava("Reports", "withoutEffect");  // loads the library, which this host calls back
    makeEveryCall();
    // An exception in Java ends up in the log, not in C++, so the log has to be asked.
    EXPECT_EQ(log.count("threw"), 0);
}

TEST_F(HostCallsTest, WhatAHostLacksIsSkipped) {
    for (const char* path : {"fennimore/test/Mismatched", "fennimore/test/Absent", ""}) {
        playEveryRole(path);
        makeEveryCall();
        expectNoAnswers();
    }
    // Only the Java half of a call is skipped; what the native side saves along the way is still
    // saved.
    EXPECT_EQ(saved.text("TempItem"), "Item4");
    // Once for each of the three paths. The next check shows that analytics alone reports what is
    // lacking, while the other calls are skipped silently.
    EXPECT_EQ(log.count("Failed to find static method of sendScreen"), 3);
    EXPECT_EQ(log.count("GoogleAnalyticsJni"), std::ssize(log.lines()));
}

TEST_F(HostCallsTest, AHostThatThrowsOrReturnsNullAnswersNothing) {
    playEveryRole("fennimore/test/Witness");
    // The question takes two steps, getAd() and then isBoxLoaded() on its result. Here the first
    // one gives null.
    callJava("Witness", "loseAd");
    EXPECT_FALSE(D::Is_Small_Ad_Loaded());

    callJava("Witness", "startThrowing");
    makeEveryCall();
    // One exception for each row. This must be counted before expectNoAnswers, whose queries throw
    // and log as well.
    EXPECT_EQ(log.count("threw java.lang.IllegalStateException: as told"), std::ssize(kCalls));
    expectNoAnswers();
}

TEST_F(HostCallsTest, TheMoreGamesPageOpensOnlyWhenTheAdsSettingsAllowIt) {
    playEveryRole("fennimore/test/Witness");
    saved.save(keys::moreAppsEnabled, false);
    D::showMoreAppWeb("https://example.org");
    // Nothing was heard. With the setting on, the table shows that any text is passed on, even "no
    // address".
    EXPECT_EQ(callJava("Witness", "takeHeard"), "");
}

}  // namespace
}  // namespace fennimore
