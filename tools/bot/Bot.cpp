/*
 * Plays the game by gestures until a stage has reached a given level. `playUntil` takes a fresh
 * `Sight` for each turn and hands it to `move`, which picks a method by the name of the screen. A
 * turn makes one gesture at most, and the methods return whether they made it, so `||` passes a
 * refusal on to the next choice and in the end to a rest. The `wishes` say what to buy or claim,
 * the `Sight` says where to press, and the seconds counted by `hands_` time the visits and the
 * giving up.
 */
#include "bot/Bot.h"

#include <fmt/core.h>

#include "bot/Wishes.h"
#include "core/Globals.h"
#include "core/state/State.h"

namespace fennimore {
namespace {

constexpr double kIdleSeconds = 1;
constexpr double kSecondsBetweenShopVisits = 20;
constexpr double kSecondsBetweenHubVisits = 180;
constexpr double kMostSecondsForALevel = 6 * 60 * 60;

/// A car so far behind the best earns less than it costs to fetch it back for its merge.
constexpr int kLevelsWorthRacing = 6;
/// The box may fill two while the shop is being scrolled to its last rows.
constexpr size_t kBlocksKeptFree = 3;

/// Where a finger scrolls every list without pressing anything.
constexpr Rect kListView{.left = 100, .bottom = 230, .right = 300, .top = 800};

constexpr Vec2 kTrackTab{324, 885};
constexpr Vec2 kCouponTab{529, 885};
constexpr int kExchangeDiamonds = 5;

// Blocks count from 1, and a car number of 0 marks an empty one.
bool hasRoom(int stage) {
    for (int block = 1; block <= kParkingBlockCount; ++block) {
        if (getCarNumberAtParkingBlock(block, stage) == 0) return true;
    }
    return false;
}

// Finds for each of 5 by 4 grid points the distance to its nearest car and keeps the point where
// that is greatest. With one car at (130, 390) this is the far corner (510, 780), about 544 away;
// with no cars all points tie and the first one stays.
Vec2 emptiestSpot(const std::vector<SeenCar>& cars) {
    Vec2 best;
    float bestRoom = 0;
    for (const float x : {130.f, 225.f, 320.f, 415.f, 510.f}) {
        for (const float y : {390.f, 520.f, 650.f, 780.f}) {
            float room = kWindow.height;
            for (const SeenCar& car : cars) room = std::min(room, distance(car.centre(), {x, y}));
            if (room > bestRoom) std::tie(best, bestRoom) = std::pair(Vec2{x, y}, room);
        }
    }
    return best;
}

bool canStart(Booster booster, int stage) {
    return getIsBoosterOpened(booster, stage) && getTotalBoosterValue(booster, stage) > 0 &&
           !Countdown::ofBooster(booster, stage).isRunning();
}

}  // namespace

void Bot::playUntil(int level, int stage) {
    stage_ = stage;
    int invented = -1;
    double giveUp = 0;
    while (getHowManyCarsNumberOpenedInStage(stage) < level) {
        const Sight sight;
        // `invented` starts at -1, so the first turn sets the limit even when no car is opened
        // yet. Each new level renews it: one reached at second 5000 gives the next until second
        // 26600.
        if (invented < getHowManyCarsNumberOpenedInStage(stage)) {
            invented = getHowManyCarsNumberOpenedInStage(stage);
            giveUp = hands_.secondsPlayed() + kMostSecondsForALevel;
        } else if (hands_.secondsPlayed() > giveUp) {
            throw std::runtime_error(
                fmt::format("stuck on {} in stage {} at level {}", sight.screen(), stage, invented));
        }
        if (!move(sight)) hands_.rest(kIdleSeconds);
    }
}

bool Bot::move(const Sight& sight) {
    const std::string_view screen = sight.screen();
    if (screen == "MainScreen") return tap(sight.button("Ms_Play.png"));
    if (screen == "Common_CarParkingView") return playLot(sight);
    if (screen == "Car_PlayArea1") return playTrack(sight);
    // Any other screen counts as a popup. Once there is nothing left to do in it, it is closed.
    return answerPopup(sight) || tap(sight.closeButton());
}

bool Bot::answerPopup(const Sight& sight) {
    const std::string_view popup = sight.screen();
    if (popup == "ShopPopup") return shop(sight);
    if (popup == "PurchaseStore")
        return pressInRow(sight, wishes::energyPack(stage_), "Store_Pricebutton.png");
    if (popup == "DailyGiftPopup") return tap(sight.button("DailyGiftbutton.png"));
    if (popup == "ExchangeOffer_Popup")
        return getDiamond() >= kExchangeDiamonds && tap(sight.button("Exchange_Diamond.png"));
    const bool inHub = popup == "AchivementPopup" || popup == "DailyChallange" || popup == "UpgradePopup";
    return inHub && visitHub(sight);
}

bool Bot::playLot(const Sight& sight) {
    if (globals.WhichStageSelected != stage_) return changeStage(sight);
    shopWantsVideo_ = false;
    const std::vector<SeenCar> cars = sight.cars();
    // The first to act ends the turn, so this is an order of priority: a nearly full lot is
    // cleared before anything else, and boosters come last.
    return makeRoom(sight, cars) || runErrand(sight) || merge(cars) || raceTheBest(cars) ||
           useLotBoosters(sight, cars);
}

bool Bot::changeStage(const Sight& sight) {
    return tap(sight.button(fmt::format("Common_Stage_Button{}_1.png", stage_))) ||
           tap(sight.button(fmt::format("Common_Stage_Button{}_2.png", stage_)));
}

// Compares neighbours only, so the cars must be sorted by level: of levels 3, 5, 5 and 8 it finds
// the two 5s. If one of them is racing, this turn calls it back and a later one merges the pair.
bool Bot::merge(const std::vector<SeenCar>& cars) {
    for (size_t index = 1; index < cars.size(); ++index) {
        const SeenCar &one = cars[index - 1], &other = cars[index];
        if (one.level != other.level) continue;
        // Of two equal cars a racing one comes last.
        if (other.racing) return tap(other.grip) || uncover(other, cars);
        return drag(one.grip, other.centre()) || drag(other.grip, one.centre()) || uncover(one, cars);
    }
    return false;
}

bool Bot::uncover(const SeenCar& car, const std::vector<SeenCar>& cars) {
    const auto isParkedThere = [&car](const SeenCar& each) {
        return !each.racing && each.box.contains(car.centre());
    };
    // A racing car cannot be dragged, so it is called back first.
    return std::ranges::any_of(cars, isParkedThere) ? drag(car.centre(), emptiestSpot(cars))
                                                    : tap(car.centre());
}

// With n blocks it acts from n - 2 cars on. If no pair can be merged, the lowest car goes; a
// racing one is called back first and deleted on a later turn.
bool Bot::makeRoom(const Sight& sight, const std::vector<SeenCar>& cars) {
    if (cars.size() + kBlocksKeptFree <= kParkingBlockCount) return false;
    if (merge(cars)) return true;
    const SeenCar& least = cars.front();
    if (!least.grip) return uncover(least, cars);
    return least.racing ? tap(least.grip) : drag(least.grip, sight.button("Common_DeleteButton.png"));
}

// Searches from the back for the highest parked car. With the best car at level 20, a 14 stays
// parked and a 15 may race. On a full track the lowest racing car is called back if it is below
// the parked one, and a later turn fills its place.
bool Bot::raceTheBest(const std::vector<SeenCar>& cars) {
    const auto bestParked = std::ranges::find(cars.rbegin(), cars.rend(), false, &SeenCar::racing);
    if (bestParked == cars.rend() || bestParked->level + kLevelsWorthRacing <= cars.back().level)
        return false;
    if (getTotalRunningCarInStage(stage_) < getTotalCarTrackOpenInStage(stage_))
        return drag(bestParked->grip, globals.Point_PositonMap);
    const auto worstRacing = std::ranges::find(cars, true, &SeenCar::racing);
    return worstRacing != cars.end() && worstRacing->level < bestParked->level && tap(worstRacing->grip);
}

bool Bot::useLotBoosters(const Sight& sight, const std::vector<SeenCar>& cars) {
    return tap(sight.button("Parking_BoosterMagnet.png")) ||
           (!cars.empty() && drag(sight.button("Parking_BoosterOil.png"), cars.back().centre()));
}

bool Bot::runErrand(const Sight& sight) {
    const auto isDue = [this](Booster booster) { return canStart(booster, stage_); };
    if (std::ranges::any_of(std::array{Booster::Speed2X, Booster::Rainbow, Booster::MoneyTruck}, isDue))
        return tap(globals.Point_PositonMap);

    // `isTimeAgain` is asked last because it notes the visit when it says yes; asked earlier, it
    // would use up the wait with nothing to claim.
    if ((wishes::achievement(stage_) || wishes::challenge(stage_) || wishes::upgrade(stage_)) &&
        isTimeAgain(lastHubVisit_, kSecondsBetweenHubVisits))
        return tap(sight.button("Mechanic"));

    if (wishes::energyPack(stage_)) return tap(sight.button("CommonScore_Panel_Energy_Sign.png"));

    const bool wantsCar =
        wishes::carForDiamonds(stage_) || wishes::carForCoins(wishes::highestForCoins(stage_), stage_);
    const bool wantsPerk = wishes::track(stage_) || wishes::coupon(stage_);
    return (wantsPerk || (wantsCar && hasRoom(stage_))) &&
           isTimeAgain(lastShopVisit_, kSecondsBetweenShopVisits) &&
           tap(sight.button("CommonScore_Panel_CarPlus.png"));
}

bool Bot::playTrack(const Sight& sight) {
    return tap(sight.button("Common_Booster_SpeedDouble.png")) ||
           tap(sight.button("Common_Booster_Rainbow.png")) ||
           tap(sight.button("Common_Booster_MoneyTruck.png")) ||
           tap(sight.button("Common_MapButton_Parking.png"));
}

bool Bot::shop(const Sight& sight) {
    // Noted on every turn in the shop, so the wait for the next visit runs from the last of them,
    // not the first.
    lastShopVisit_ = hands_.secondsPlayed();
    const auto isOn = [&sight](Vec2 tab) {
        const auto selected = sight.button("ShopPurchaseSelected.png");
        return selected && distance(*selected, tab) < 1;
    };
    if (const auto row = wishes::track(stage_))
        return isOn(kTrackTab) ? pressInRow(sight, row, "ShopPurchasebtn.png") : tap(kTrackTab);
    if (const auto row = wishes::coupon(stage_))
        return isOn(kCouponTab) ? pressInRow(sight, row, "ShopPurchasebtn.png") : tap(kCouponTab);
    return hasRoom(stage_) && sight.button("CarList") && buyCar(sight);
}

bool Bot::buyCar(const Sight& sight) {
    std::optional<int> level = wishes::carForDiamonds(stage_);
    if (!level) {
        const int highest = wishes::highestForCoins(stage_);
        // Levels count from 1 and rows from 0. If level 12 has a free button in row 11, level 11
        // in row 10 is considered for coins instead. The flag lasts until the bot is back in the
        // lot, since scrolling may take that button out of sight.
        if (sight.inRow(highest - 1, "ShopPurchaseFreeBtn.png")) shopWantsVideo_ = true;
        level = wishes::carForCoins(shopWantsVideo_ ? highest - 1 : highest, stage_);
    }
    return level && pressInRow(sight, *level - 1, "ShopPurchasebtn.png");
}

bool Bot::visitHub(const Sight& sight) {
    // On another page only the tab is tapped; the claim waits for a later turn and its new
    // `Sight`.
    const auto onPage = [&](std::string_view page, std::string_view tab, int row, std::string_view button) {
        return sight.screen() == page ? pressInRow(sight, row, button) : tap(sight.button(tab));
    };
    if (const auto row = wishes::achievement(stage_))
        return onPage("AchivementPopup", "AchivementTrophyBtn.png", *row, "AchivementClaimButton.png");
    if (const auto row = wishes::challenge(stage_))
        return onPage("DailyChallange", "AchivementDailyChallangeBtn.png", *row, "DC_ClaimButton.png");
    if (const auto row = wishes::upgrade(stage_))
        return onPage("UpgradePopup", "AchivementSpeed2xBtn.png", *row, "DC_ClaimButton.png");
    return false;
}

bool Bot::tap(std::optional<Vec2> point) {
    if (point) hands_.tap(*point);
    return point.has_value();
}

bool Bot::drag(std::optional<Vec2> from, std::optional<Vec2> to) {
    if (from && to) hands_.drag(*from, *to);
    return from && to;
}

bool Bot::pressInRow(const Sight& sight, std::optional<int> row, std::string_view picture) {
    if (!row) return false;
    if (const auto button = sight.inRow(*row, picture)) return tap(button);

    // The view's centre is at y 515 and its height is 570. A row within 142.5 of the centre needs
    // no scrolling, so the button is simply not there. A row at y 100 is 415 off and is dragged
    // from 307.5 to 722.5; one at y -1000 is 1515 off, more than two heights, and is flung from
    // 230 to 800.
    const float way = kListView.centre().y - sight.rowY(*row);
    if (std::abs(way) < kListView.height() / 4) return false;
    const Vec2 stroke{0, std::clamp(way, -kListView.height(), kListView.height())};
    const Vec2 from = kListView.centre() - stroke * 0.5f;
    if (std::abs(way) > 2 * kListView.height()) {
        hands_.fling(from, from + stroke);
    } else {
        hands_.drag(from, from + stroke);
    }
    return true;
}

// A yes also moves `last` to now: with `last` at 100 and a wait of 20, second 119 gives no, and
// second 120 gives yes and starts the next wait.
bool Bot::isTimeAgain(double& last, double seconds) const {
    if (hands_.secondsPlayed() < last + seconds) return false;
    last = hands_.secondsPlayed();
    return true;
}

}  // namespace fennimore
