/*
 * Plays the in-game menu and the popups behind its tiles by touch, finding things by their label
 * or picture. The fixture's helpers open the menu, choose a tile and close a popup, each with the
 * wait its animation needs, so the tests leave those waits out only where a tap during an
 * animation is the point. Results are read from the screen, the store, the audio and the addresses
 * and messages that the recording desktop collected.
 */
#include "core/Settings.h"
#include "menus/ingame/GamesServiceListener.h"
#include "support/GameTest.h"

namespace fennimore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kMenuButton = "CommonScore_Panel_Setting.png";
constexpr std::string_view kClose = "Common_Popup_Close.png";

class MenuTest : public GameTest {
protected:
    void SetUp() override {
        toTitle();
        // Three different addresses, so that a link to the wrong page shows.
        settings().urls = {.privacyPolicy = "https://example.org/privacy",
                           .storePage = "https://example.org/store",
                           .developerPage = "https://example.org/maker"};
    }

    void toMenu(int stage = 1) {
        toPlayArea(stage);
        tapOn(kMenuButton);
        wait(3.6);
    }

    /// Waits until everything has popped in.
    void choose(std::string_view entry) {
        tapOn(entry);
        wait(4.5);
    }

    void close() {
        tapOn(kClose);
        wait(0.6);
    }

    /// The frontmost label that stands on a row with this one, to its right.
    static std::string valueOf(std::string_view caption) {
        const Vec2 row = shown(caption).centre();
        std::string value;
        // The loop does not stop at a match: later labels replace earlier ones, which gives the
        // frontmost as long as the tree lists front things last. A row means centres less than 1
        // apart in height. Without a match the result is empty.
        for (const Shown& each : screenTree()) {
            const Vec2 offset = each.centre() - row;
            if (each.text && std::abs(offset.y) < 1 && offset.x > 0) value = *each.text;
        }
        return value;
    }
};

TEST_F(MenuTest, ClosingReturnsTheHudsButtonAndOpensNothingMore) {
    toMenu();
    EXPECT_EQ(shown(kMenuButton).node->opacity(), 150);
    tapOn(kClose);
    // No wait before this tap: the menu is still closing and must no longer react.
    tapOn("Status");
    EXPECT_FALSE(shows("Popup_Stats"));
    wait(0.6);
    EXPECT_FALSE(shows("Popup_Menu"));
    EXPECT_EQ(shown(kMenuButton).node->opacity(), 255);
}

TEST_F(MenuTest, EachTileOpensItsPopupOnceAndTheMenuOutlastsIt) {
    toMenu();
    for (const auto& [entry, popup] :
         {std::pair{"Carpedia", "CarPedia_Popup"}, {"Status", "Popup_Stats"}, {"Setting", "Popup_Setting"}}) {
        // The place is taken once, before the first tap, so that the second tap lands on the same
        // spot even if the popup already covers the tile.
        const Vec2 tile = shown(entry).centre();
        tap(tile);
        tap(tile);
        wait(4.5);
        // Going back at this point must leave the popup as it is, still there and still single.
        game().back();
        EXPECT_EQ(allShown(popup).size(), 1) << popup;
        close();
        EXPECT_FALSE(shows(popup));
    }
    tapOn("Rate Us");
    EXPECT_THAT(game().desktop().takeUrls(), ElementsAre("https://example.org/store"));
    choose("Achievement");
    EXPECT_TRUE(shows("AchivementPopup"));
}

TEST_F(MenuTest, TheCarpediaDescribesTheCarInTheMiddleOnceItIsInvented) {
    inventUpTo(2, 2);
    // Shown as a whole number: 12.6 becomes the 13 expected below.
    store().save(keys::carScore(2, 2), 12.6);
    toMenu(2);
    choose("Carpedia");
    EXPECT_EQ(valueOf("Car Name:"), carConfig(2, 1).name);
    // Cards stand 350 apart from x 350 on, in a carousel a card wider than they need.
    EXPECT_NEAR(shown("Stage2_FrontCar1.png").centre().x, 350, 1) << "the first card";

    // Drags by 500 - 150 = 350, exactly the distance between two cards.
    const auto nextCard = [this] {
        game().down({500, 620});
        game().move({150, 620});
        wait(0.5);  // at rest, so that letting go does not fling it
        game().up({150, 620});
    };
    nextCard();
    EXPECT_EQ(valueOf("Car Name:"), carConfig(2, 2).name);
    EXPECT_EQ(valueOf("Coin Per Second:"), "13");
    EXPECT_NEAR(shown("Stage2_FrontCar2.png").centre().x, 350, 1);
    nextCard();
    EXPECT_EQ(valueOf("Car Name:"), "??????");
    EXPECT_EQ(valueOf("Coin Per Second:"), "?");
    // Locked pictures are numbered one below their car: the third car has Car2, the fiftieth
    // Car49.
    EXPECT_NEAR(shown("ShopLockedStage2Car2.png").centre().x, 350, 1);

    // The last card lies 49 × 350 = 17150 from the first, far less than 60 drags of 560 cover. Its
    // centre is at 17500 in a carousel 17850 long, so at the end it stops 350 short of the right
    // edge, at 290 in a view 640 wide.
    for (int swipe = 0; swipe < 60; ++swipe) game().drag({600, 620}, {40, 620});
    wait(3);
    EXPECT_NEAR(shown("ShopLockedStage2Car49.png").centre().x, 290, 1) << "the last card";
    EXPECT_EQ(valueOf("Car Name:"), "??????");
}

TEST_F(MenuTest, TheRecordsAreThoseOfTheStage) {
    // The stage comes second here and in mergesOfCar, but first in carConfig: mergesOfCar(2, 3)
    // belongs to carConfig(3, 2).
    inventUpTo(2, 3);
    store().save(keys::merges(3), 123456);
    store().save(keys::purchases(3), 78);
    store().save(keys::mergesOfCar(2, 3), 9);
    store().save(keys::mergesOfCar(50, 3), 4);
    toMenu(3);
    choose("Status");
    EXPECT_EQ(valueOf("Merges Done"), "123456");
    EXPECT_EQ(valueOf("Car Purchased"), "78");
    EXPECT_EQ(valueOf(carConfig(3, 2).name), "9");
    EXPECT_FALSE(shows(carConfig(3, 3).name));

    for (int i = 0; i < 4; ++i) game().drag({300, 150}, {300, 700});
    // Cars not yet invented share this caption. The 4 belongs to car 50, so the list has to be
    // dragged to its end first.
    EXPECT_EQ(valueOf("??????"), "4");
}

TEST_F(MenuTest, SwitchesActAtOnceButOnlyTheReminderIsSaved) {
    toMenu();
    choose("Setting");
    for (const char* icon :
         {"Setting_MusicIcon.png", "Setting_SoundIcon.png", "Setting_NotificationIcon.png"}) {
        tapOn(icon);
        // This tap must be ignored. If it counted, each switch would be on again and the three OFF
        // labels below would be missing.
        tapOn(icon);  // still squashing
    }
    // Music goes down to a tiny volume, whereas effects go to exactly 0.
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.0001f);
    EXPECT_EQ(audio().effectsVolume(), 0);
    EXPECT_EQ(allShown("OFF").size(), 3);

    // Once the squash is over, the same switch takes a tap again.
    wait(0.4);
    tapOn("Setting_SoundIcon.png");
    EXPECT_EQ(audio().effectsVolume(), 1);

    restart();
    toMenu();
    choose("Setting");
    // Music was off before the restart and is on again, beside the sound; only the reminder has
    // stayed off.
    EXPECT_EQ(allShown("ON").size(), 2);
    EXPECT_EQ(store().get(keys::notification), 0);
}

TEST_F(MenuTest, ALinkHoldsThePopupUntilItsPageOpens) {
    toMenu();
    choose("Setting");
    for (const auto& [link, page] : {std::pair{"More Apps Ad", "https://example.org/maker"},
                                     {"Rate Us", "https://example.org/store"},
                                     {"Privacy Policy", "https://example.org/privacy"},
                                     {"Terms of Services", "https://example.org/privacy"}}) {
        tapOn(link);
        // Falls into the delay before the page opens and must do nothing. If it closed the popup,
        // the next link could not be found.
        tapOn(kClose);
        EXPECT_THAT(game().desktop().takeUrls(), IsEmpty());
        wait(0.7);
        EXPECT_THAT(game().desktop().takeUrls(), ElementsAre(page));
    }
    EXPECT_TRUE(shows("Popup_Setting"));
}

TEST_F(MenuTest, OnlyAFailedSignInIsPutToThePlayer) {
    // This status passes without a message, while 1002 below brings an alert. Only the alert's
    // title is checked, so its text may change.
    GamesServiceListener::onConnectionStatusChanged(1000);
    EXPECT_THAT(game().desktop().takeMessages(), IsEmpty());
    GamesServiceListener::onConnectionStatusChanged(1002);
    EXPECT_THAT(game().desktop().takeMessages(),
                ElementsAre(testing::Field(&RecordingShell::Message::title, "Alert")));
}

}  // namespace
}  // namespace fennimore
