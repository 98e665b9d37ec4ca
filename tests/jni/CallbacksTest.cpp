/*
 * Checks the calls that Java makes into the native side, which are queued on the calling thread
 * and take effect at the engine's next frame. Scenes of the Java class Reports run on a thread of
 * their own, a frame then delivers what they sent, and the tests read the globals, the store and
 * the recorded messages. The engine can be stopped and started again over the same save file,
 * which shows what reached the disk and what was kept while no engine ran. The last test reaches
 * the same callbacks by name, with their arguments as text.
 */
#include <gmock/gmock.h>

#include <future>

#include "app/HostInbox.h"
#include "core/Globals.h"
#include "core/host/HostCallbacks.h"
#include "core/host/demoClass.h"
#include "core/state/Keys.h"
#include "driver/TempFolder.h"
#include "engine/Engine.h"
#include "engine/assets/Files.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/platform/RecordingShell.h"
#include "engine/platform/Store.h"
#include "jni/Jvm.h"

namespace fennimore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CallbacksTest : public testing::Test {
protected:
    void SetUp() override {
        jvm();
        // Other tests' leftovers.
        start();
        // Calls made while no engine runs are kept for the next one, so this throw-away engine
        // takes them in one frame. Whatever they changed then goes with the save file and the
        // globals, before the engine under test starts.
        engine->frame();
        stop();
        std::filesystem::remove(folder / "save.db");
        globals = {};
        start();
    }

    void start() {
        engine.emplace(Engine::Options{.assetRoot = FENNIMORE_ASSETS, .saveFile = folder / "save.db"},
                       std::make_unique<RecordingAudio>(), std::make_unique<RecordingShell>());
        // Forwarding begins only once there is an engine to receive the calls.
        forwarding.emplace(hostInbox());
    }
    void stop() {
        // The reverse of start(), so that forwarding does not outlive the engine.
        forwarding.reset();
        engine.reset();
    }

    static std::future<std::string> fromAnotherThread(const char* scene) {
        // The new thread is attached to the JVM inside callJava. Only the pointer to the scene's
        // name is copied, so the text must live until the thread ends, as a literal does.
        return std::async(std::launch::async, callJava, "Reports", scene);
    }
    std::string report(const char* scene) {
        // get() waits until the Java method has returned, so all the calls it made itself are
        // queued and one frame is enough to deliver them. It also rethrows what callJava threw.
        std::string result = fromAnotherThread(scene).get();
        engine->frame();
        return result;
    }

    void expectEverything(bool on) {
        EXPECT_EQ(globals.isInterStialAdDisplay, on);
        EXPECT_EQ(globals.isshowFullAdAtLevelScreenFromService, on);
        EXPECT_EQ(globals.isMoreAppShowFromService, on);
        EXPECT_EQ(globals.isSignIn, on);
        EXPECT_EQ(engine->paused(), on);
        for (const char* key : {"isAdLoadFirstTimeAtLevelFromService", "IsRewardedVideoDisplayFromService",
                                "isAdColonyAdAvailable"}) {
            EXPECT_EQ(store().get(Key<bool>(key)), on) << key;
        }
    }

    TempFolder folder;
    std::optional<Engine> engine;
    std::optional<HostInbox::Forwarding> forwarding;
};

TEST_F(CallbacksTest, SwitchesTakeEffectAtTheNextFrameInOrderAlsoWhilePaused) {
    fromAnotherThread("everythingOn").get();
    // The thread has ended, yet nothing has changed: the calls are waiting for a frame.
    expectEverything(false);
    engine->frame();
    expectEverything(true);
    // The engine is paused by now, so this scene and the next show that a paused engine's frame
    // still delivers calls.
    report("withoutEffect");
    expectEverything(true);
    report("everythingOff");
    expectEverything(false);
    EXPECT_FALSE(globals.FullAdClosed);

    using Message = RecordingShell::Message;
    EXPECT_THAT(static_cast<RecordingShell&>(shell()).takeMessages(),
                ElementsAre(Message{"AdColony ad Available", "AdColony ad Available"},
                            Message{"AdColony Video Compelte", "AdColony Video Compelte"}));
}

TEST_F(CallbacksTest, TextsAndArraysAreCopiedAndNullIsEmpty) {
    // The last digits are left open, so that both 2.1474836E9 and 2.14748365E9 match.
    EXPECT_THAT(report("values"), testing::MatchesRegex("[0-9]{3} 1.0 2.147483[0-9]*E9 26.0"));
    EXPECT_EQ(globals.MoreAppPath, "café 🚗.png");
    EXPECT_THAT(globals.MoreAppImgPath, ElementsAre("a", "b"));
    EXPECT_THAT(globals.MoreAppImgUrl, ElementsAre("u"));
    // JNI guarantees room for only 16 local references. A copy that held one for each of the 500
    // elements would draw a warning from the JVM, and that fails the test.
    EXPECT_EQ(globals.MoreAppBTNImgPath, std::vector<std::string>(500, "button"));
    EXPECT_THAT(globals.MoreAppBTNImgUrl, ElementsAre("v", ""));
    EXPECT_THAT(globals.MoreAppExtras, ElementsAre(9));
    EXPECT_EQ(std::tuple(globals.MoreInterstitialDisplayRate, globals.MoreInterstitialRefreshRate,
                         globals.MoreBTNRefreshRate),
              std::tuple(9, 6, 7));
    EXPECT_EQ(globals.ScalePixels, 26);
    EXPECT_TRUE(globals.IsScaleWithAnimation);
    EXPECT_THAT(files().searchPaths(), ElementsAre("/mnt/Qvp"));
    EXPECT_EQ(store().text("isObbLoaded"), "true");

    // Runs after the scene with values, so the empty results prove that null overwrites what was
    // there.
    EXPECT_EQ(report("nulls"), "1.0");
    EXPECT_EQ(globals.MoreAppPath, "");
    EXPECT_THAT(globals.MoreAppImgPath, IsEmpty());
    EXPECT_THAT(globals.MoreAppBTNImgUrl, IsEmpty());
    EXPECT_THAT(globals.MoreAppExtras, IsEmpty());
}

TEST_F(CallbacksTest, ARewardIsSavedWhilePaused) {
    // The video is counted for the selected stage, hence dailyVideos(2) below.
    globals.WhichStageSelected = 2;
    store().save(keys::pendingReward, "Item6");
    report("rewardUnderAnAdvert");
    ASSERT_TRUE(engine->paused());
    // A new engine over the same file sees only what was saved, so the reward cannot merely have
    // been in memory.
    stop();
    start();
    EXPECT_EQ(store().get(keys::giftShopReward), 1);
    EXPECT_EQ(unansweredVideos(), 0) << "answered";
    EXPECT_EQ(store().get(keys::dailyVideos(2)), 1);
}

TEST_F(CallbacksTest, NoneIsLostWithoutAnEngineOrAmongThreads) {
    stop();
    fromAnotherThread("hundredRewards").get();

    // Both threads are under way before the engine starts, so their calls may fall before, during
    // and after its launch.
    std::array racers{fromAnotherThread("hundredRewards"), fromAnotherThread("hundredRewards")};
    start();
    for (auto& racer : racers) {
        while (racer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) engine->frame();
    }
    // A thread may queue its last calls after the latest frame and then end the loop, so one more
    // frame collects them. The total is 100 without an engine and 2 × 100 from the racers, 300.
    engine->frame();
    EXPECT_EQ(store().get(keys::dailyVideos(1)), 300);
}

TEST_F(CallbacksTest, TheDriverReachesThemByName) {
    EXPECT_TRUE(callHostCallback("FullAdClosedCallback", "true"));
    EXPECT_TRUE(globals.FullAdClosed);
    // A space separates the arguments and a comma the elements of an array: "a,b u" gives the list
    // a, b and the list u.
    EXPECT_TRUE(callHostCallback("getMoreAppImgPath", "a,b u"));
    EXPECT_THAT(globals.MoreAppImgPath, ElementsAre("a", "b"));
    EXPECT_THAT(globals.MoreAppImgUrl, ElementsAre("u"));
    EXPECT_TRUE(callHostCallback("getMoreAppExtras", "5"));
    EXPECT_EQ(std::pair(globals.MoreInterstitialDisplayRate, globals.MoreBTNRefreshRate), std::pair(5, 3));
    // An unknown name is answered with false.
    EXPECT_FALSE(callHostCallback("getRich"));
}

}  // namespace
}  // namespace fennimore
