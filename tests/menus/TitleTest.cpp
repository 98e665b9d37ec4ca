/*
 * Takes the title screen through its buttons, links, popups and language picker, and checks the
 * saved store, the host calls and the opened pages. Play ignores taps for about five seconds, so
 * tests that need a responsive title start from one that has already waited. A restart stands for
 * a new launch that keeps the saved values, so tests of what lasts change the store first and
 * restart afterwards.
 */
#include "core/Settings.h"
#include "core/screen/effects/Flights.h"
#include "core/screen/effects/TransitionRoundFade.h"
#include "menus/MainScreen.h"
#include "support/GameTest.h"

namespace fennimore {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class TitleTest : public GameTest {
protected:
    void toReadyTitle() {
        toTitle();
        wait(5);
    }

    void openPicker() {
        tapOn("MS_MultiButton.png");
        wait(3.1);
    }

    // Reading empties the list, so conditions on the same stretch of time go into one AllOf; a
    // second call would miss what the first has taken.
    std::vector<std::string> hostCalls() { return game().host().takeCalls(); }
};

TEST_F(TitleTest, InstallsOnlyOnce) {
    toTitle();
    EXPECT_TRUE(store().get(keys::installed));
    EXPECT_EQ(store().get(keys::language), kEnglish);
    EXPECT_TRUE(store().get(keys::jackpotNeedsVideo));
    // Both values now differ from those of a fresh install, so an installation that ran again
    // would show.
    inventUpTo(4);
    store().save(keys::jackpotNeedsVideo, false);

    restart();
    toTitle();
    EXPECT_EQ(getHowManyCarsNumberOpenedInStage(1), 4);
    EXPECT_FALSE(store().get(keys::jackpotNeedsVideo));
}

TEST_F(TitleTest, PlayWaitsFiveSecondsAndLeadsThroughTheRoundFade) {
    toTitle();
    wait(4.5);
    tapOn("Ms_Play.png");
    EXPECT_FALSE(globals.IsPlayTap);

    wait(0.6);
    tapOn("Ms_Play.png");
    wait(0.6);
    EXPECT_NE(find<TransitionRoundFade>(), nullptr);
    EXPECT_THAT(hostCalls(), AllOf(Contains("adhide"), Not(Contains("showInterstitialAd"))));
    wait(1);
    EXPECT_TRUE(shows("Car_PlayArea1"));
    EXPECT_FALSE(shows("MainScreen"));
}

TEST_F(TitleTest, PlayShowsOneInterstitialWhenTheHostAsked) {
    toReadyTitle();
    globals.isshowFullAdAtLevelScreenFromService = true;
    tapOn("Ms_Play.png");
    // This tap comes while the first is still being carried out and must not ask for another ad.
    tapOn("Ms_Play.png");
    wait(0.7);
    EXPECT_THAT(hostCalls(), Contains("showInterstitialAd").Times(1));
    EXPECT_FALSE(globals.isshowFullAdAtLevelScreenFromService);
    EXPECT_TRUE(shows("Car_PlayArea1"));
}

TEST_F(TitleTest, OptionalLinksShowOnlyWhenAllowed) {
    toReadyTitle();
    EXPECT_FALSE(shows("Revoke Consent"));
    EXPECT_FALSE(shows("NMoreAppBTN.png"));

    // The saved switch has to be in place before the restart, and the host's answer before the
    // title is built.
    store().save(keys::moreAppsEnabled, true);
    restart();
    game().host().answer("isShowRevokeConsentPrivacy", true);
    toReadyTitle();
    settings().urls.privacyPolicy = "https://example.org/privacy";
    settings().urls.promotionPage = "https://example.org/more";
    for (const char* link : {"Privacy Policy", "NMoreAppBTN.png", "Revoke Consent"}) tapOn(link);
    wait(0.3);
    EXPECT_THAT(game().desktop().takeUrls(), ElementsAre("https://example.org/privacy"));
    EXPECT_THAT(hostCalls(),
                AllOf(Contains("openMoreAppUrl https://example.org/more"), Contains("showRevokeConsentMSG")));
}

TEST_F(TitleTest, TheExitPromptTakesItsAdAlongHoweverItCloses) {
    toReadyTitle();
    for (const bool byKey : {true, false}) {
        game().back();
        EXPECT_THAT(hostCalls(), Contains("showRectAd"));
        if (byKey) {
            game().back();
        } else {
            // The first button decides: Yes comes after No and must not request a quit.
            tapOn("No");
            tapOn("Yes");
        }
        wait(0.5);
        EXPECT_FALSE(shows("ExitPopup"));
        EXPECT_THAT(hostCalls(), Contains("hideRectAd").Times(1));
    }
    EXPECT_FALSE(scenes().quitRequested());
}

TEST_F(TitleTest, TheExitPromptDrawsOverPiecesThatDrawOverTheScene) {
    toReadyTitle();
    game().back();
    // The coins are added after the prompt has opened, yet its seven pieces must still come last
    // in drawing order.
    AddCoinToPanel(*find<MainScreen>(), {150, 240}, 1);
    std::vector<std::string> order;
    for (const Shown& each : screenTree()) order.push_back(each.text.value_or(each.picture));
    ASSERT_THAT(order, Contains("ForParticle_Coin.png").Times(3));
    EXPECT_THAT(std::vector(order.end() - 7, order.end()),
                ElementsAre("Complete_PopupBg.png", "Exit_Popup.png", "Exit_PopupBtn.png", "Yes",
                            "Exit_PopupBtn.png", "No", "Are You Sure You Want To Exit?"));
}

TEST_F(TitleTest, YesQuitsAndNothingUnderThePromptIsTapped) {
    toReadyTitle();
    game().back();
    tapOn("Yes");
    // Yes quits only after a delay, and in the meantime the Play button below stays out of reach.
    tapOn("Ms_Play.png");
    EXPECT_FALSE(scenes().quitRequested());
    wait(0.5);
    EXPECT_TRUE(scenes().quitRequested());
    EXPECT_FALSE(globals.IsPlayTap);
    EXPECT_THAT(hostCalls(), Contains("hideRectAd").Times(1));
}

TEST_F(TitleTest, EveryFlagRebuildsTheTitleAndTheLastHoldsAfterARestart) {
    toReadyTitle();
    // Flag 1, the language of a fresh install, comes late in the list, so that choosing it is a
    // change too. Flag 8 is last and is the one that the restart must bring back.
    for (const auto& [flag, id] :
         {std::pair{2, 19}, {3, 10}, {4, 34}, {5, 54}, {6, 25}, {7, 24}, {1, 13}, {8, 29}}) {
        openPicker();
        tapOn(fmt::format("LS_Flag_{}.png", flag));
        tapOn("LS_Flag_2.png");  // too late
        wait(6);
        EXPECT_EQ(globals.LanguageID, id);
        EXPECT_TRUE(
            shows(id == kEnglish ? "Ms_Title_English.png" : fmt::format("Ms_Title_Language_{}.png", id)));
    }

    restart();
    toReadyTitle();
    EXPECT_TRUE(shows("Ms_Title_Language_29.png"));
    openPicker();
    EXPECT_LT(distance(shown("Language_selection_Effect.png").centre(), shown("LS_Flag_8.png").centre()), 1);
}

TEST_F(TitleTest, AnUnknownSavedLanguageLooksLikeEnglish) {
    toTitle();
    // The id 7 belongs to none of the flags tried above, so title and picker fall back to English
    // and its flag.
    store().save(keys::language, 7);
    restart();
    toReadyTitle();
    EXPECT_TRUE(shows("Ms_Title_English.png"));
    openPicker();
    EXPECT_LT(distance(shown("Language_selection_Effect.png").centre(), shown("LS_Flag_1.png").centre()), 1);
}

TEST_F(TitleTest, ThePickerClosesWithoutAChoice) {
    toReadyTitle();
    openPicker();
    // One press closes the picker and goes no further: the title must not answer it with its exit
    // prompt.
    game().back();
    EXPECT_FALSE(shows("LanguageSelection"));
    EXPECT_FALSE(shows("ExitPopup"));

    openPicker();
    EXPECT_EQ(shown("Common_Popup_Close.png").node->tag(), 0);
    tapOn("Common_Popup_Close.png");
    tapOn("LS_Flag_2.png");
    wait(0.5);
    EXPECT_FALSE(shows("LanguageSelection"));
    EXPECT_EQ(store().get(keys::language), kEnglish);
}

TEST_F(TitleTest, AnUpdateIsOfferedOnceARun) {
    for (const bool accepted : {false, true}) {
        restart();
        game().host().answer("CheckInstalledAppVersion", true);
        toReadyTitle();
        settings().urls.storePage = "https://example.org/store";
        tapOn(accepted ? "Update" : "Nope!");
        // The popup takes one decision: after Nope! this tap opens no page, and after Update no
        // second one.
        tapOn("Update");
        wait(0.5);
        EXPECT_FALSE(shows("UpdateAppPopup"));
        EXPECT_EQ(game().desktop().takeUrls().size(), accepted ? 1 : 0);
    }

    // Choosing a flag builds the title anew within the same run, and the offer must not return.
    openPicker();
    tapOn("LS_Flag_1.png");
    wait(4);
    EXPECT_FALSE(shows("UpdateAppPopup"));
}

}  // namespace
}  // namespace fennimore
