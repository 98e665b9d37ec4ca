/*
 * Builds the list of stops, each a name and a closure that brings one screen up. Building the list
 * does not touch the game; the closures act later, when the tour calls them. They work from the
 * bottom up: show puts a scene on, title, lot and track reach a known state of it, a Place opens a
 * popup on one of its nodes, and popup and tapped wrap that into a stop with its waits. Each
 * closure starts by replacing the scene or does so after preparing saved state, so a stop does not
 * need the screen of the one before.
 */
#include "core/SplashScreen.h"
#include "core/screen/effects/Notices.h"
#include "core/screen/widgets/LoadingOverlay.h"
#include "core/state/State.h"
#include "driver/Driver.h"
#include "driver/Tour.h"
#include "engine/scene/SceneManager.h"
#include "menus/MainScreen.h"
#include "menus/Popup_Menu.h"
#include "menus/ingame/CarPedia_Popup.h"
#include "menus/ingame/Popup_Setting.h"
#include "menus/ingame/Popup_Stats.h"
#include "menus/spare/GotItButtonClass.h"
#include "menus/spare/LoadingScreen.h"
#include "menus/spare/MoreAppBTNCommon.h"
#include "menus/spare/MoreGamesScreen.h"
#include "menus/spare/SettingPanel.h"
#include "menus/spare/WalkThroughHint.h"
#include "menus/title/ExitPopup.h"
#include "menus/title/LanguageSelection.h"
#include "menus/title/UpdateAppPopup.h"
#include "parking/hud/CommonPlayArea_ScorePanel.h"
#include "parking/lot/Common_CarParkingView.h"
#include "parking/popups/CongratulationPopup.h"
#include "parking/popups/LevelUpPopup.h"
#include "parking/popups/PopupCarRobotNonStop.h"
#include "parking/popups/PowerupIndicator.h"
#include "parking/popups/UnlockPopup.h"
#include "playarea/Car_PlayArea1.h"
#include "rewards/AchivementPopup.h"
#include "rewards/DailyChallange.h"
#include "rewards/DailyGiftPopup.h"
#include "rewards/Jackpot_Popup.h"
#include "rewards/UpgradePopup.h"
#include "shops/ExchangeOffer_Popup.h"
#include "shops/GiftShopPopup.h"
#include "shops/Insufficient_Popup.h"
#include "shops/Popup_FreeDiamond.h"
#include "shops/PurchaseStore.h"
#include "shops/ShopPopup.h"

namespace fennimore {
namespace {

using Stops = std::vector<TourStop>;

/// The slowest popup has come in by then.
constexpr double kEntranceSeconds = 5;
constexpr Coins kSampleCoins = 1'234'567;

/// Returns the screen that the scene is made for.
Node& show(Driver& game, std::unique_ptr<Scene> scene, double seconds) {
    // Taken before the scene is moved away, as the pointer must not be used afterwards. The scene
    // must already have its first child by now.
    Node& screen = *scene->children().front();
    scenes().replace(std::move(scene));
    game.wait(seconds);
    return screen;
}

Node& title(Driver& game) {
    return show(game, MainScreen::createScene(), 6);
}

Car_PlayArea1& lot(Driver& game, int stage = 1) {
    // Set before the scene is created, because createScene is not told the stage. It stays
    // selected until the next call, and each call sets it again, so stops without a stage of their
    // own return to stage 1.
    globals.WhichStageSelected = stage;
    // The cast to a reference throws std::bad_cast if the scene's first child is of another type.
    return dynamic_cast<Car_PlayArea1&>(show(game, Car_PlayArea1::createScene(), 1.1));
}

Car_PlayArea1& track(Driver& game, int stage = 1) {
    Car_PlayArea1& area = lot(game, stage);
    // The track is reached through the lot: the parking view is closed, then given three seconds
    // before anything is opened over the track.
    area.parkingView().closeCarParkingView();
    game.wait(3);
    return area;
}

/// Where the game opens a popup: what shows around it, and what it finds above itself, depend on that.
struct Place {
    // Brings up everything beneath the popup and returns the node that the popup is opened on. As
    // a plain function pointer it takes only lambdas without captures, which lets the places below
    // be constexpr.
    Node& (*host)(Driver&, int stage);
    int zOrder = 1'000'000;
    int tag = ModalPopupTag;

    template <class T>
    T& open(Driver& game, int stage = 1) const {
        // The qualified name is needed: a plain open would find this member. The host runs first,
        // so each call opens its popup on a newly made scene.
        return *fennimore::open<T>(host(game, stage), zOrder, tag);
    }
};

// The title has no stage, so the number is ignored.
constexpr Place kOnTitle{[](Driver& game, int) -> Node& { return title(game); }};
constexpr Place kOnStage{[](Driver& game, int stage) -> Node& { return lot(game, stage); }};
constexpr Place kOnTrack{[](Driver& game, int stage) -> Node& { return track(game, stage); }, 1000};
constexpr Place kOnLot{[](Driver& game, int stage) -> Node& { return lot(game, stage).parkingView(); },
                       10000};
constexpr Place kOnHud{[](Driver& game, int stage) -> Node& { return lot(game, stage).scorePanel(); }};
// This place and the two below share the HUD as their host and differ from it only in z-order and
// tag.
constexpr Place kAsHub{kOnHud.host, 100};
constexpr Place kAsStore{kOnHud.host, 100, kStoreTag};
constexpr Place kAsMenu{kOnHud.host, 500, HudPopupTag};
// Here the host is itself a popup: the shop is opened on the lot and becomes the parent of the
// next popup. There is no wait in between, so both make their entrance during the single wait of
// the stop.
constexpr Place kOnShop{[](Driver& game, int stage) -> Node& { return kOnLot.open<ShopPopup>(game, stage); }};
constexpr Place kOnMenu{
    [](Driver& game, int stage) -> Node& { return kAsMenu.open<Popup_Menu>(game, stage); }};

/// `prepare` gives the popup what its opener would.
template <class T>
TourStop popup(std::string name, Place place, std::function<void(T&)> prepare = {}, int stage = 1) {
    // Captured by value, because the arguments are gone by the time that the tour runs the
    // closure.
    return {std::move(name), [=](Driver& game) {
                T& opened = place.open<T>(game, stage);
                // Runs right after opening and before the wait, so the popup has its values when
                // the next frame comes. Most stops pass nothing, and an empty function must not be
                // called.
                if (prepare) prepare(opened);
                game.wait(kEntranceSeconds);
            }};
}

/// The popup of `stop` after a tap.
TourStop tapped(std::string name, const TourStop& stop, Vec2 point, double seconds) {
    // Keeps its own copy of the stop, whose bringUp has already waited for the entrance, so the
    // tap meets a popup at rest. The new stop does not take over coversAList.
    return {std::move(name), [=](Driver& game) {
                stop.bringUp(game);
                game.tap(point);
                game.wait(seconds);
            }};
}

Stops menuStops() {
    return {
        {"splash", [](Driver& game) { show(game, SplashScreen::createScene(), 3); }},
        {"title", title},
        popup<LanguageSelection>("languages", kOnTitle),
        popup<ExitPopup>("exit", kOnTitle),
        popup<UpdateAppPopup>("update", kOnTitle),
        popup<Popup_Menu>("menu", kAsMenu),
        popup<Popup_Setting>("settings", kOnMenu, &Popup_Setting::ShowPopup),
        popup<Popup_Stats>("statistics", kOnMenu, &Popup_Stats::ShowPopup),
    };
}

Stops stageStops(int stage) {
    // Stage 2 turns "new-car" into "new-car-2", a name that kLayoutRooms refers to: renaming it
    // here would drop that caption's allowance.
    const auto named = [stage](std::string_view name) { return fmt::format("{}-{}", name, stage); };
    const auto invent = [](UnlockPopup& unlock) { unlock.createCarUnlockPopup(12); };
    return {
        {named("lot"), [stage](Driver& game) { lot(game, stage); }},
        {named("track"), [stage](Driver& game) { track(game, stage); }},
        popup<UnlockPopup>(named("new-car"), kOnStage, invent, stage),
        popup<ShopPopup>(named("shop-cars"), kOnLot, {}, stage),
        popup<CarPedia_Popup>(named("carpedia"), kOnMenu, {}, stage),
        popup<AchivementPopup>(named("achievements"), kAsHub, {}, stage),
    };
}

Stops playStops() {
    Stops stops{
        {"tutorial",
         [](Driver& game) {
             lot(game).showWalkThrougHintPopup({320, 300}, 1, "Drag The Oil Can On The Car For More Coins.");
             game.wait(1);
         }},
        {"stage-locked",
         [](Driver& game) {
             lot(game).lot().createLabelNoSpace(
                 "Merge 2 Y Level Cars In Racing Arena To Unlock Vintage Street", kWindowCentre, 1.5f);
             game.wait(0.8);
         }},
        popup<LevelUpPopup>("level-up", kOnHud),
        popup<PopupCarRobotNonStop>("idle-earnings", kOnHud,
                                    [](auto& idle) { idle.setAmount(kSampleCoins); }),
        popup<CongratulationPopup>("congratulations", kOnHud,
                                   [](auto& card) { card.setRevenue(kSampleCoins); }),
    };
    // Counts through the enumerators from Speed2X to Rainbow, both included, so they must be
    // consecutive, and a banner added after Rainbow needs a new upper end. The number is part of
    // the stop's name: inserting a banner in the middle renames the ones after it.
    for (int type = static_cast<int>(Banner::Speed2X); type <= static_cast<int>(Banner::Rainbow); ++type) {
        stops.push_back({fmt::format("banner-{}", type), [type](Driver& game) {
                             // Waits 1.2 seconds instead of the usual entrance time.
                             kOnTrack.open<PowerupIndicator>(game).PowerAction(Banner{type});
                             game.wait(1.2);
                         }});
    }
    return stops;
}

Stops shopStops() {
    // The inner lambda is generic, so one helper serves each popup that has a setValue, whatever
    // its type.
    const auto withValue = [](int value) { return [value](auto& screen) { screen.setValue(value); }; };
    const auto shortOf = [&](std::string name, Insufficient_Popup::Kind kind) {
        TourStop stop = popup<Insufficient_Popup>(std::move(name), kOnShop, withValue(kind));
        // The shop is still on the screen under this popup, and listOnScreen could pick its list
        // and page through it behind the popup.
        stop.coversAList = true;
        return stop;
    };
    // Only a base for the two taps below and not a stop itself: the untouched shop on stage 1 is
    // already visited as "shop-cars-1". The robot shop, in contrast, is both a stop and the base
    // of one.
    const TourStop shop = popup<ShopPopup>("shop", kOnLot);
    const TourStop giftShop = popup<GiftShopPopup>("robot-shop", kOnStage);
    return {
        tapped("shop-tracks", shop, {324, 885}, 1),
        tapped("shop-coupons", shop, {529, 885}, 1),
        {.name = "exchange",
         .bringUp =
             [](Driver& game) {
                 // The offer is made on the newly opened shop, so both share the wait that
                 // follows.
                 ExchangeOffer_Popup::offer(kOnLot.open<ShopPopup>(game), 3);
                 game.wait(kEntranceSeconds);
             },
         .coversAList = true},
        popup<PurchaseStore>("store-diamonds", kAsStore, withValue(PurchaseStore::kDiamondPage)),
        popup<PurchaseStore>("store-energy", kAsStore, withValue(PurchaseStore::kEnergyPage)),
        popup<Popup_FreeDiamond>("free-diamond", kOnHud),
        shortOf("short-of-coins", Insufficient_Popup::kCoin),
        shortOf("short-of-diamonds", Insufficient_Popup::kDiamond),
        shortOf("short-of-energy", Insufficient_Popup::kEnergy),
        giftShop,
        tapped("robot-shop-opened", giftShop, {320, 244}, 2),
    };
}

Stops rewardStops() {
    const TourStop jackpot = popup<Jackpot_Popup>("jackpot", kAsHub);
    Stops stops{
        popup<DailyGiftPopup>("daily-gift", kOnHud),
        popup<UpgradePopup>("upgrades", kAsHub),
        jackpot,
        {"jackpot-resting",
         [jackpot](Driver& game) {
             // Started before the popup opens, so that it opens with the countdown running. The
             // plain jackpot stop comes earlier in the list and is looked at before this start.
             Countdown::jackpotRest(1).start();
             jackpot.bringUp(game);
         }},
    };
    // The first slot always holds the video challenge, so the others take two types at a time.
    for (int set = 1; 2 * set < kChallengeTypeCount; ++set) {
        stops.push_back({fmt::format("challenges-{}", set), [set](Driver& game) {
                             // Set 1 saves types 1 and 2, set 2 saves 3 and 4. The higher one, 2 *
                             // set, stays below the count: if that were 7, the last set would be
                             // 3, with types 5 and 6. The slots are filled before the popup opens.
                             store().save(keys::challengeType(1), 2 * set - 1);
                             store().save(keys::challengeType(2), 2 * set);
                             SetChallangeStatus(0);
                             kAsHub.open<DailyChallange>(game);
                             game.wait(kEntranceSeconds);
                         }});
    }
    return stops;
}

Stops spareStops() {
    return {
        {"spare-loading", [](Driver& game) { show(game, LoadingScreen::createScene(), 1); }},
        {"spare-overlay",
         [](Driver& game) {
             AddLoadingScreen(lot(game));
             game.wait(1.7);
         }},
        {"spare-notices",
         [](Driver& game) {
             // Kept, because both notices go on this one screen, the second 0.3 seconds after the
             // first.
             Node& screen = title(game);
             showItemLabel(screen, "Fennimore", {320, 300}, 1, 1);
             game.wait(0.3);
             noSpaceShow(screen, false, 1);
         }},
        popup<GotItButtonClass>("spare-got-it", kOnStage),
        popup<WalkThroughHint>("spare-hint", kOnStage, [](auto& hint) { hint.CreateHintFor(kWindowCentre); }),
        popup<MoreGamesScreen>("spare-more-games", kOnTitle),
        popup<MoreAppBTNCommon>("spare-more-apps", kOnTitle),
        popup<SettingPanel>("spare-setting-panel", kOnTitle),
    };
}

}  // namespace

Stops tourStops() {
    Stops all;
    // This is the order of the tour, which runs in one game: what a stop saves, such as the
    // challenge types, is still there for the stops after it. Names must differ across all groups,
    // since each becomes a file name and a repeated one would overwrite the earlier picture.
    for (const Stops& some : {menuStops(), stageStops(1), stageStops(2), stageStops(3), playStops(),
                              shopStops(), rewardStops(), spareStops()}) {
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

}  // namespace fennimore
