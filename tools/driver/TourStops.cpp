#include "core/SplashScreen.h"
#include "core/screen/LoadingOverlay.h"
#include "core/screen/Notices.h"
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

constexpr int kOnTop = 10'000'000;
/// The slowest popup has come in by then.
constexpr double kEntranceSeconds = 5;
constexpr Coins kSampleCoins = 1'234'567;

/// Returns the screen that the scene is made for.
Node& show(Driver& game, std::unique_ptr<Scene> scene, double seconds) {
    Node& screen = *scene->children().front();
    scenes().replace(std::move(scene));
    game.wait(seconds);
    return screen;
}

Node& title(Driver& game) {
    return show(game, MainScreen::createScene(), 6);
}

Car_PlayArea1& lot(Driver& game, int stage = 1) {
    globals.WhichStageSelected = stage;
    return dynamic_cast<Car_PlayArea1&>(show(game, Car_PlayArea1::createScene(), 1.1));
}

Car_PlayArea1& track(Driver& game, int stage = 1) {
    Car_PlayArea1& area = lot(game, stage);
    area.parkingView().closeCarParkingView();
    game.wait(3);
    return area;
}

/// Opens a T, and has `prepare` give it what its opener would.
template <class T, class Prepare = void (*)(T&)>
void popUp(
    Driver& game, Node& parent, Prepare prepare = [](T&) {}, double seconds = kEntranceSeconds) {
    prepare(*open<T>(parent, kOnTop, kModalPopupTag));
    game.wait(seconds);
}

template <class T>
TourStop overTitle(std::string name) {
    return {std::move(name), [](Driver& game) { popUp<T>(game, title(game)); }};
}

template <class T, class Prepare = void (*)(T&)>
TourStop overLot(
    std::string name, Prepare prepare = [](T&) {}, int stage = 1) {
    return {std::move(name), [=](Driver& game) { popUp<T>(game, lot(game, stage), prepare); }};
}

template <class T>
TourStop ofStage(std::string_view name, int stage) {
    return overLot<T>(
        fmt::format("{}-{}", name, stage), [](T&) {}, stage);
}

/// The popup of `stop` after a tap.
TourStop tapped(std::string name, TourStop stop, Vec2 point, double seconds) {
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
        overTitle<LanguageSelection>("languages"),
        overTitle<ExitPopup>("exit"),
        overTitle<UpdateAppPopup>("update"),
        overLot<Popup_Menu>("menu"),
        overLot<Popup_Setting>("settings", std::mem_fn(&Popup_Setting::ShowPopup)),
        overLot<Popup_Stats>("statistics", std::mem_fn(&Popup_Stats::ShowPopup)),
    };
}

Stops stageStops(int stage) {
    return {
        {fmt::format("lot-{}", stage), [stage](Driver& game) { lot(game, stage); }},
        {fmt::format("track-{}", stage), [stage](Driver& game) { track(game, stage); }},
        overLot<UnlockPopup>(
            fmt::format("new-car-{}", stage), [](UnlockPopup& popup) { popup.createCarUnlockPopup(12); },
            stage),
        ofStage<ShopPopup>("shop-cars", stage),
        ofStage<CarPedia_Popup>("carpedia", stage),
        ofStage<AchivementPopup>("achievements", stage),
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
        overLot<LevelUpPopup>("level-up"),
        overLot<PopupCarRobotNonStop>("idle-earnings", [](auto& popup) { popup.setAmount(kSampleCoins); }),
        overLot<CongratulationPopup>("congratulations", [](auto& popup) { popup.setRevenue(kSampleCoins); }),
    };
    for (int type = static_cast<int>(Banner::Speed2X); type <= static_cast<int>(Banner::Rainbow); ++type) {
        stops.push_back({fmt::format("banner-{}", type), [type](Driver& game) {
                             const auto fly = [type](auto& banner) { banner.PowerAction(Banner{type}); };
                             popUp<PowerupIndicator>(game, track(game), fly, 1.2);
                         }});
    }
    return stops;
}

Stops shopStops() {
    const auto withValue = [](int value) { return [value](auto& popup) { popup.setValue(value); }; };
    const TourStop shop = overLot<ShopPopup>("shop");
    const TourStop giftShop = overLot<GiftShopPopup>("robot-shop");
    return {
        tapped("shop-tracks", shop, {324, 885}, 1),
        tapped("shop-coupons", shop, {529, 885}, 1),
        {"exchange",
         [](Driver& game) {
             ExchangeOffer_Popup::offer(*open<ShopPopup>(lot(game), kOnTop, kModalPopupTag), 3);
             game.wait(kEntranceSeconds);
         }},
        overLot<PurchaseStore>("store-diamonds", withValue(PurchaseStore::kDiamondPage)),
        overLot<PurchaseStore>("store-energy", withValue(PurchaseStore::kEnergyPage)),
        overLot<Popup_FreeDiamond>("free-diamond"),
        overLot<Insufficient_Popup>("short-of-coins", withValue(Insufficient_Popup::kCoin)),
        overLot<Insufficient_Popup>("short-of-diamonds", withValue(Insufficient_Popup::kDiamond)),
        overLot<Insufficient_Popup>("short-of-energy", withValue(Insufficient_Popup::kEnergy)),
        giftShop,
        tapped("robot-shop-opened", giftShop, {320, 244}, 2),
    };
}

Stops rewardStops() {
    const TourStop jackpot = overLot<Jackpot_Popup>("jackpot");
    Stops stops{
        overLot<DailyGiftPopup>("daily-gift"),
        overLot<UpgradePopup>("upgrades"),
        jackpot,
        {"jackpot-resting",
         [jackpot](Driver& game) {
             Countdown::jackpotRest(1).start();
             jackpot.bringUp(game);
         }},
    };
    // The first slot always holds the video challenge, so the others take two types at a time.
    for (int set = 1; 2 * set < kChallengeTypeCount; ++set) {
        stops.push_back({fmt::format("challenges-{}", set), [set](Driver& game) {
                             Node& area = lot(game);
                             store().save(keys::challengeType(1), 2 * set - 1);
                             store().save(keys::challengeType(2), 2 * set);
                             SetChallangeStatus(0);
                             popUp<DailyChallange>(game, area);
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
             Node& screen = title(game);
             showItemLabel(screen, "Fennimore", {320, 300}, 1, 1);
             game.wait(0.3);
             noSpaceShow(screen, false, 1);
         }},
        overLot<GotItButtonClass>("spare-got-it"),
        overLot<WalkThroughHint>("spare-hint", [](auto& hint) { hint.CreateHintFor(kWindowCentre); }),
        overTitle<MoreGamesScreen>("spare-more-games"),
        overTitle<MoreAppBTNCommon>("spare-more-apps"),
        overTitle<SettingPanel>("spare-setting-panel"),
    };
}

}  // namespace

Stops tourStops() {
    Stops all;
    for (const Stops& some : {menuStops(), stageStops(1), stageStops(2), stageStops(3), playStops(),
                              shopStops(), rewardStops(), spareStops()}) {
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

}  // namespace fennimore
