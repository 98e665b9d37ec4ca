/*
 * Runs the spare screens over a bare host screen, or as scenes of their own, and checks what they
 * draw, play and ask of the platform as simulated time passes. The host's tap count shows whether
 * a tap got through the screen above it. The take calls hand over what was recorded since the last
 * one and empty the record, so a check covers just its own stretch of time.
 */
#include "core/screen/widgets/LoadingOverlay.h"
#include "engine/scene/Sprite.h"
#include "menus/spare/GotItButtonClass.h"
#include "menus/spare/LoadingScreen.h"
#include "menus/spare/MoreAppBTNCommon.h"
#include "menus/spare/MoreGamesScreen.h"
#include "menus/spare/ParticleSetup.h"
#include "menus/spare/SettingPanel.h"
#include "menus/spare/WalkThroughHint.h"
#include "support/GameTest.h"

namespace fennimore {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A screen to host the others, which counts the taps that get through to it.
struct Floor : ScreenOf<Floor> {
    bool init() override {
        EnableTouch();
        return true;
    }
    bool onTouchesBegan(const Touch&) override { return ++taps > 0; }
    int taps = 0;
};

class SpareScreensTest : public GameTest {
protected:
    // The frame between replace and find lets the floor become the running scene. Sounds left from
    // the title are drained last, so that tests count only their own.
    void SetUp() override {
        toTitle();
        scenes().replace(Floor::createScene());
        game().frame();
        floor = find<Floor>();
        game().sound().takePlayed();
    }

    // Borrowed from the scene: a test that replaces the scene must not use it afterwards.
    Floor* floor = nullptr;
};

TEST_F(SpareScreensTest, TheLoadingOverlayGoesAfterOneCycleOrWhenRemoved) {
    AddLoadingScreen(*floor);
    // The samples fall at 1 s, 1.5 s and 2.1 s: two dots, three dots, then an overlay that has
    // removed itself and ended the busy state.
    wait(1);
    EXPECT_THAT(allShown("Loading_Dot.png"), SizeIs(2));
    wait(0.5);
    EXPECT_THAT(allShown("Loading_Dot.png"), SizeIs(3));
    wait(0.6);
    EXPECT_THAT(floor->children(), IsEmpty());
    EXPECT_FALSE(floor->isBusy());

    AddLoadingScreen(*floor);
    RemoveLoadingScreen(*floor);
    EXPECT_THAT(floor->children(), IsEmpty());
}

TEST_F(SpareScreensTest, TheLoadingScreenMovesOnWithAnAdUnlessPlayLedThere) {
    struct Case {
        int target;
        bool playTapped;
        const char* next;
        int ads;
    };
    for (const Case& each :
         {Case{0, false, "MainScreen", 1}, {1, true, "Car_PlayArea1", 0}, {2, true, "LoadingScreen", 0}}) {
        globals.IsPlayTap = each.playTapped;
        scenes().replace(LoadingScreen::createScene(each.target));
        wait(4);
        EXPECT_TRUE(shows("Loading"));
        // The ad is asked for within the first 4 s, before the scene changes. With ads at 0, Times
        // checks that no call was made.
        EXPECT_THAT(game().host().takeCalls(), Contains("showInterstitialAd").Times(each.ads));
        wait(0.2);
        EXPECT_TRUE(shows(each.next));
    }
}

TEST_F(SpareScreensTest, TheIdleVoiceCallsAfterEveryQuietSpell) {
    const auto linesAfter = [this](double seconds) {
        wait(seconds);
        return game().sound().takePlayed().size();
    };
    const auto& parts = open<SettingPanel>(*floor)->children();
    EXPECT_TRUE(std::ranges::any_of(parts, [](const auto& part) {
        return dynamic_cast<const Sprite*>(part.get()) && part->position() == kWindowCentre;
    })) << "the idle node, which carries the timer";
    // The first line falls between 27.8 s and 28.2 s, and the next one within the 25 s after that.
    EXPECT_EQ(linesAfter(27.8), 0);
    EXPECT_EQ(linesAfter(0.4), 1);
    EXPECT_EQ(linesAfter(25), 1);
    game().down({100, 100});
    // A finger held down keeps the voice silent for these 30 s, and its release starts a fresh
    // spell: nothing at 24.8 s, one line by 25.2 s.
    EXPECT_EQ(linesAfter(30), 0);
    game().up({100, 100});
    EXPECT_EQ(linesAfter(24.8), 0);
    EXPECT_EQ(linesAfter(0.4), 1);
}

TEST_F(SpareScreensTest, ThePanelsButtonPausesItsHostOnceItHasAPlace) {
    auto* panel = open<SettingPanel>(*floor);
    panel->button().setFrame("MS_MultiButton.png");
    panel->button().setPosition({100, 100});
    panel->HideSetting();
    tap({100, 100});
    EXPECT_FALSE(floor->isPaused());
    panel->ShowSetting();
    tap({100, 100});
    wait(0.4);
    EXPECT_TRUE(floor->isPaused());
    EXPECT_TRUE(panel->isTouchEnabled());
}

TEST_F(SpareScreensTest, TheParticleLayerCelebratesAfterItsDelay) {
    auto* layer = floor->add<ParticleSetup>();
    for (const auto& [heart, sound] :
         {std::pair{true, "level complete heart.mp3"}, {false, "PARTICLE 1.mp3"}}) {
        layer->ResetParticle(heart, {50, 60}, 1);
        wait(0.9);
        EXPECT_THAT(game().sound().takePlayed(), IsEmpty());
        wait(0.2);
        EXPECT_THAT(game().sound().takePlayed(), ElementsAre(sound));
    }
    // Each reset leaves one child behind. The assertion stops the test on a wrong count, since
    // back() on an empty list is undefined.
    ASSERT_THAT(layer->children(), SizeIs(2));
    EXPECT_EQ(layer->children().back()->position(), Vec2(50, 60));
}

TEST_F(SpareScreensTest, TheMoreAppsButtonWaitsForLeaveAndItsPictureAndHearsNoKey) {
    auto* layer = open<MoreAppBTNCommon>(*floor);
    Sprite& button = layer->button();
    button.setPosition({100, 100});
    // Each round meets one condition only: first a usable picture without leave, then leave with a
    // picture that is missing.
    for (const auto& [allowed, path] : {std::pair{false, "NMoreAppBTN.png"}, {true, "NotYetThere.png"}}) {
        globals.isMoreAppShowFromService = allowed;
        globals.MoreAppPath = path;
        wait(0.1);
        EXPECT_FALSE(button.isVisible());
    }
    globals.MoreAppPath = "NMoreAppBTN.png";
    wait(1);
    tapOn("NMoreAppBTN.png");
    EXPECT_THAT(game().host().takeCalls(), Contains("MoreAppBTNOnClickListenerF"));
    EXPECT_FALSE(layer->areKeysEnabled());
}

TEST_F(SpareScreensTest, TheGalleryTurnsAndOpensTheGameItShows) {
    // There are two pictures but one address, so the second picture has no page to open.
    globals.MoreAppImgPath = {"Exit_Popup.png", "NMoreAppBTN.png"};
    globals.MoreAppImgUrl = {"https://example.org/first"};
    globals.MoreInterstitialRefreshRate = 0;  // counts as 1
    open<MoreGamesScreen>(*floor);
    wait(0.9);
    tapOn("Exit_Popup.png");
    EXPECT_THAT(game().desktop().takeUrls(), ElementsAre("https://example.org/first"));

    wait(0.2);
    EXPECT_GT(shown("MGPopupSlideDot2.png").centre().x, shown("MGPopupSlideDot1.png").centre().x);
    tapOn("NMoreAppBTN.png");
    EXPECT_THAT(game().desktop().takeUrls(), IsEmpty());

    // A further turn, at about 2.1 s, brings back the first picture and its address, which
    // Download then opens.
    wait(1);
    tapOn("Download");
    EXPECT_THAT(game().desktop().takeUrls(), SizeIs(1));
    tapOn("Cancel");
    EXPECT_FALSE(shows("MoreGamesScreen"));
    EXPECT_EQ(floor->taps, 0);
}

TEST_F(SpareScreensTest, AnEmptyGalleryShowsAndReleasesAPausedLoadingScreen) {
    scenes().replace(LoadingScreen::createScene());
    game().frame();
    auto* loading = find<LoadingScreen>();
    loading->PauseAllActivity();
    open<MoreGamesScreen>(*loading);
    // Unpaused, the loading screen would have moved on within these 7 s; it must leave only after
    // the gallery's closing has released it.
    wait(7);
    EXPECT_FALSE(shows("MGPopupSlideDot2.png"));
    tapOn("Download");
    tapOn("MGClose.png");
    wait(4.2);
    EXPECT_TRUE(shows("MainScreen"));
}

TEST_F(SpareScreensTest, GotItHandsOverToTheLotOnceIfThereIsOne) {
    const auto adsAfterGotIt = [this](Node& host) {
        open<GotItButtonClass>(host, 2000000);
        tap({20, 20});
        EXPECT_EQ(shown("ShopPurchasebtn.png").node->opacity(), 255);
        tapOn("Got it");
        EXPECT_EQ(shown("ShopPurchasebtn.png").node->opacity(), 254);  // latched
        // The latched button ignores this second tap, otherwise two ads would be counted for the
        // play area.
        tapOn("Got it");
        wait(0.6);
        EXPECT_FALSE(shows("GotItButtonClass"));
        return std::ranges::count(game().host().takeCalls(), "showInterstitialAd");
    };
    EXPECT_EQ(adsAfterGotIt(*floor), 0);
    EXPECT_EQ(floor->taps, 0);
    toPlayArea();
    EXPECT_EQ(adsAfterGotIt(*shown("Car_PlayArea1").node), 1);
}

TEST_F(SpareScreensTest, OnlyATapInTheSpotlightGetsThroughUntilItHides) {
    auto* hint = open<WalkThroughHint>(*floor);
    hint->CreateHintFor({300, 500});
    // One unit decides here: 78 to the left of the hint's centre is blocked, while 77 gets through
    // and hides the hint.
    tap({222, 499});
    EXPECT_EQ(floor->taps, 0);
    tap({223, 499});  // the fingertip's far edge is just over the rim
    wait(0.1);
    EXPECT_EQ(floor->taps, 1);
    EXPECT_FALSE(hint->isVisible());

    tap({20, 20});
    EXPECT_EQ(floor->taps, 2);
    hint->ShowHint();
    tap({20, 20});
    EXPECT_EQ(floor->taps, 2);
}

}  // namespace
}  // namespace fennimore
