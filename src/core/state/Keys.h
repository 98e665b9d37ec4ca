// The catalogue of the saved state: every key once, with its type. Names and types are the save
// format, which the host reads too, so neither may change (docs/save-format.md).
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Key.h"

namespace fennimore::keys {

/// A key for each number: `rewardItem(4)`.
template <class T>
struct Numbered {
    std::string_view pattern;
    constexpr Key<T> operator()(int number) const { return {pattern, number}; }
};

/// A key for each stage: `coins(stage)`.
template <class T>
using PerStage = Numbered<T>;

/// A key for each item of each stage. The stage is always passed last, wherever it stands in the
/// name: `carPrice(level, stage)`.
template <class T>
struct PerItem {
    std::string_view pattern;
    bool itemFirst = false;
    constexpr Key<T> operator()(int item, int stage) const {
        return itemFirst ? Key<T>(pattern, item, stage) : Key<T>(pattern, stage, item);
    }
};

/// A countdown's start, in seconds of the local day, its length in seconds, and the date of its start
/// (see `dateNumber`), which saves from before it was kept lack.
struct Timer {
    PerStage<int> start;
    PerStage<int> length;
    PerStage<int> date = {};  ///< none for the daily challenges, which run until midnight
};

// Wallet and level.
inline constexpr PerStage<double> coins{"GameTotalCoin%d"};
inline constexpr PerStage<double> lifetimeCoins{"TotalEarningCoin%d"};
inline constexpr Key<int> diamonds{"GameTotalDiamond"};
inline constexpr Key<int> energy{"GameTotalGrocery"};
inline constexpr PerStage<float> levelProgress{"LevelProgress%d"};
inline constexpr PerStage<int> playerLevel{"LevelCompletedStage%d"};
inline constexpr PerStage<int> levelUpWindowStart{"LevelUpStartValueStage%d"};
inline constexpr Key<int> unlockedStages{"TotalUnlockGameStage"};

// What is on its way to the player (see Iou.h), and a video's car that waits for a free block.
inline constexpr Key<int> owedDiamonds{"OwedDiamonds"};
inline constexpr Key<int> owedEnergy{"OwedEnergy"};
inline constexpr PerStage<double> owedCoins{"OwedCoins%d"};
inline constexpr PerStage<float> owedLevelProgress{"OwedLevelProgress%d"};
inline constexpr PerStage<int> owedGoldenBoxes{"OwedGoldenBoxes%d"};
inline constexpr PerStage<int> owedCarLevel{"OwedCarLevel%d"};
/// The item is the booster's number.
inline constexpr PerItem<int> owedBoosters{"Stage%dOwedBooster%d"};

// Cars; the item is the car level.
inline constexpr PerStage<int> inventedCars{"TotalCarsNumberOpenedInStage%d"};
inline constexpr PerItem<int> carSpeed{"SpeedOfRunningCarInStage%d_%d"};
inline constexpr PerItem<double> carPrice{"Stage%dTotalPriceOfCar%d"};
inline constexpr PerItem<double> carScore{"Stage%dPerSecondScoreOfCar%d"};
inline constexpr PerItem<bool> carDetailsCopied{.pattern = "IsCar%dDetailUpdatedForStage%d",
                                                .itemFirst = true};
inline constexpr PerItem<int> mergesOfCar{"Stage%dTotalTimeMergedCar%d"};
inline constexpr PerStage<int> merges{"Stage%dTotalCarMerged"};
inline constexpr PerItem<int> purchasesOfCar{"Stage%dTotalTimeParticularCar%dPurchased"};
inline constexpr PerStage<int> purchases{"Stage%dTotalCarPurchased"};

// The parking lot; the item is the block.
inline constexpr PerStage<int> openBlocks{"TotalCarParkingBlocksOpenedInStage%d"};
inline constexpr PerItem<int> carInBlock{"Stage%dCarNumberAtParkingBlock%d"};
inline constexpr PerItem<int> laneOfBlock{"Stage%dCarParkingBlock%dCarRunningOnWhichTrack"};
inline constexpr PerStage<int> boxCarLevel{"Stage%dCarOpenInBox"};
inline constexpr PerStage<int> boxInterval{"SpeedOfBoxProgressInStage%d"};

// The track; the item is the lane.
inline constexpr PerStage<int> openLanes{"Stage%dTotalCarTrackOpen"};
inline constexpr PerStage<int> runningCars{"TotalRunningCarInStage%d"};
inline constexpr PerItem<int> lanePosition{"Stage%dControlPointOfRunningCar%d"};
inline constexpr PerStage<double> earningPerSecond{"Stage%dTotalEarningPerSecond"};
inline constexpr PerStage<float> trackFactor{"GetCurrentEarningOfCarTrackInStage%d"};

// Boosters; the item is the booster's number.
inline constexpr PerItem<int> boosterStock{"Stage%dTotalValueOfBooster%d"};
inline constexpr PerItem<bool> boosterOpened{.pattern = "IsBooster%dOpenedInStage%d", .itemFirst = true};
inline constexpr PerStage<int> magnetUses{"TotalMagnetBoosterUsedinStage%d"};
inline constexpr PerStage<int> moneyTruckUses{"TotalMoneyTruckBoosterUsedinStage%d"};
inline constexpr PerStage<int> oilUses{"TotalOilBoosterUsedinStage%d"};
inline constexpr PerStage<int> rainbowUses{"TotalRainbowBoosterUsedinStage%d"};
inline constexpr PerStage<int> speed2xUses{"TotalSpeed2xBoosterUsedinStage%d"};
inline constexpr PerStage<int> boxDeliveries{"TotalBoxPowerBoosterUsedinStage%d"};
inline constexpr PerStage<int> booster2xUses{"Total2XBoosterUsedinStage%d"};
inline constexpr PerStage<int> booster4xUses{"Total4XBoosterUsedinStage%d"};

// Countdowns, used through Countdown.h.
inline constexpr Timer speed2xTimer{{"DoubleSpeedBoosterStartTimeSeconds%d"},
                                    {"DoubleSpeedBoosterTotalSeconds%d"},
                                    {"DoubleSpeedBoosterStartDate%d"}};
inline constexpr Timer rainbowTimer{
    {"RainbowBoosterStartTimeSeconds%d"}, {"RainbowBoosterTotalSeconds%d"}, {"RainbowBoosterStartDate%d"}};
inline constexpr Timer moneyTruckTimer{{"MoneyTruckBoosterStartTimeSeconds%d"},
                                       {"MoneyTruckBoosterTotalSeconds%d"},
                                       {"MoneyTruckBoosterStartDate%d"}};
inline constexpr Timer magnetTimer{
    {"MagnetBoosterStartTimeSeconds%d"}, {"MagnetBoosterTotalSeconds%d"}, {"MagnetBoosterStartDate%d"}};
inline constexpr Timer jackpotTimer{
    {"JackPotStartTimeSeconds%d"}, {"JackPotTotalSeconds%d"}, {"JackPotStartDate%d"}};
inline constexpr Timer freeDiamondTimer{
    {"DiamondPurchaseStartTimeSeconds%d"}, {"DiamondPurchaseTotalSeconds%d"}, {"DiamondPurchaseStartDate%d"}};
inline constexpr Timer challengeTimer{{"DailyChallengeStartTimeSeconds%d"}, {"DailyChallengeTotalSeconds%d"}};

// Shop and upgrades.
inline constexpr PerStage<bool> carShopPrepared{"CarUnlockStage%d"};
inline constexpr PerStage<int> appliedDiscount{"AppliedDiscountStage%d"};
inline constexpr PerStage<bool> trackShopPrepared{"TrackUnlockedStage%d"};
inline constexpr PerStage<int> tracksOffered{"TotalTrackUnlockedStage%d"};
inline constexpr PerStage<int> currentTrack{"CurrentPurchaseTrackStage%d"};
inline constexpr PerStage<bool> couponShopPrepared{"CouponUnlockedStage%d"};
inline constexpr PerStage<int> couponsOffered{"TotalCouponUnlockedStage%d"};
inline constexpr PerStage<int> currentCoupon{"CurrentCouponStage%d"};
inline constexpr Key<bool> doubleCoinsForever{"IsDoubleCoinForever"};

// Achievements (by index) and daily challenges (by slot).
inline constexpr PerItem<bool> achievementClaimed{.pattern = "Achivment%dStage%d", .itemFirst = true};
inline constexpr Key<bool> challengesDrawn{"IsDailyChallengeSet"};
/// The date of the day for which the set was drawn; absent in saves from before it was kept.
inline constexpr Key<int> challengesDate{"DailyChallengeDate"};
inline constexpr Numbered<int> challengeType{"DailyChallengeNumber%d"};
inline constexpr Numbered<bool> challengeClaimed{"Challange%d"};
inline constexpr PerStage<int> dailyVideos{"DailyTotalVideoWatchedinStage%d"};
inline constexpr PerStage<int> dailyMerges{"DailyTotalMergeCardinStage%d"};
inline constexpr PerStage<int> dailyBoosterUses{"DailyUseanyBoosterinStage%d"};
inline constexpr PerStage<int> dailyMagnetUses{"DailyMagnetuseinStage%d"};
inline constexpr PerStage<int> dailyMoneyTruckUses{"DailyMoneyTruckinStage%d"};
inline constexpr PerStage<int> dailyOilUses{"DailyOilBoosterinStage%d"};
inline constexpr PerStage<int> dailyRainbowUses{"DailyRainBowBoosterinStage%d"};
inline constexpr PerStage<int> dailySpeed2xUses{"DailyNitroBoosterinStage%d"};
inline constexpr PerStage<int> dailyBoxDeliveries{"DailyBoxBoosterinStage%d"};
inline constexpr PerStage<int> dailyDiamondCars{"DailyPurchaseCarUsingDiamondinStage%d"};
inline constexpr PerStage<int> dailyDiamondBoosters{"DailyPurchaseBoosterUsingDiamondinStage%d"};
inline constexpr PerStage<int> dailyRentals{"DailyCarOnRentinStage%d"};
inline constexpr PerStage<int> dailyAchievements{"DailyAchievementCompleteinStage%d"};
inline constexpr PerStage<int> dailyBooster4xUses{"Daily4XBoosterUsedinStage%d"};
inline constexpr PerStage<int> dailyBooster2xUses{"Daily2XBoosterUsedinStage%d"};

// The daily gift and the jackpot.
inline constexpr Key<int> giftDay{"DailyBonusDate"};
inline constexpr Key<int> giftStreak{"CurrentDayCount"};
/// Set by the first start of a day, cleared when the gift is claimed or turned down.
inline constexpr Key<bool> giftDue{"IsDailyGiftDue"};
inline constexpr Key<bool> jackpotNeedsVideo{"IsJackPotAvailable"};

// Rewarded videos. `pendingReward` names the reward flag of the last video asked for, and
// `unansweredVideos` counts the requests under it that the host has still to reward. A reward flag counts
// the rewards that videos have paid for and that its screen has still to grant, however many days they
// wait; the true of a game that kept it as a bool reads as one.
inline constexpr Key<std::string> pendingReward{"TempItem"};
inline constexpr Key<int> unansweredVideos{"UnansweredVideos"};
inline constexpr Numbered<int> rewardItem{"Item%d"};
inline constexpr Key<int> shopCarReward = rewardItem(1);
inline constexpr Key<int> dailyGiftReward = rewardItem(1);
inline constexpr Key<int> freeDiamondReward = rewardItem(4);
inline constexpr Key<int> giftShopReward = rewardItem(6);
inline constexpr Key<int> jackpotReward{"JackPotVideoDone"};
inline constexpr Key<int> exchangeOfferReward{"ExchangeOfferVideo"};
inline constexpr Key<int> idleEarningsReward{"PopupCarRobotNonStopVideo"};
/// The car that the shop's last video was asked for: the stage, the block then free, and the level.
inline constexpr Key<int> videoCarStage{"VideoCarStage"};
inline constexpr Key<int> videoCarBlock{"VideoCarBlock"};
inline constexpr Key<int> videoCarLevel{"VideoCarLevel"};

// The tutorial and the one-time hints.
inline constexpr Key<int> walkThroughStep{"IsWalkThroughHintStep"};
inline constexpr Key<bool> magnetHintDone{"IsMagnetHintDone"};
inline constexpr Key<bool> oilHintDone{"IsFuelOilHintDone"};
inline constexpr Key<bool> speed2xHintDone{"IsCarSpeedHintDone"};
inline constexpr Key<bool> rainbowHintDone{"IsRainbowHintDone"};
inline constexpr Key<bool> moneyTruckHintDone{"IsMoneyTruckHintDone"};
inline constexpr Key<bool> robotHintDone{"IsCarRobotHint"};
inline constexpr Key<bool> giftShopHintDone{"IsGiftBoxShopHint"};

// The install, the player's choices, and when the game was last started and left.
inline constexpr Key<bool> installed{"ISGAMEINSTALLFIRSTTIME"};
inline constexpr Key<int> language{"LanguageSelected"};
inline constexpr Key<int> notification{"Notification"};
inline constexpr Key<int> lastStartDay{"CurrentDay"};
/// The whole date of the last start, as `dateNumber`; absent in saves from before it was kept.
inline constexpr Key<int> lastStartDate{"CurrentDate"};
inline constexpr Key<bool> wentToBackground{"IsAppGoInBackground"};
/// The time of leaving. The year is absent in saves from before it was kept.
inline constexpr Key<int> awayYear{"RobotTimerYear"};
inline constexpr Key<int> awayMonth{"RobotTimerMonth"};
inline constexpr Key<int> awayDay{"RobotTimerDay"};
inline constexpr Key<int> awayHour{"RobotTimerHour"};
inline constexpr Key<int> awayMinute{"RobotTimerMinute"};
inline constexpr Key<int> awaySecond{"RobotTimerSecond"};
/// The absence that began at the time of leaving has ended, and is counted in `secondsAway`.
inline constexpr Key<bool> awayCounted{"RobotTimerCounted"};
/// Time away, counted at each return, until the idle earnings pay it.
inline constexpr Key<int> secondsAway{"RobotTimerSecondsAway"};

// From the ads-settings document.
inline constexpr Key<bool> appOpenAdsEnabled{"isAppOpenFromConfig"};
inline constexpr Key<bool> appOpenAdOnStart{"isAppOpenOnStartFromConfig"};
inline constexpr Key<bool> bannersEnabled{"isBannerShowFromConfig"};
inline constexpr Key<bool> interstitialsEnabled{"isIntertialShowFromConfig"};
inline constexpr Key<bool> moreAppsEnabled{"isMoreAppShowFromConfig"};

// Reported by the host.
inline constexpr Key<bool> rewardedVideoShown{"IsRewardedVideoDisplayFromService"};
inline constexpr Key<bool> adLoadedAtLevel{"isAdLoadFirstTimeAtLevelFromService"};
inline constexpr Key<bool> adColonyAvailable{"isAdColonyAdAvailable"};
inline constexpr Key<bool> obbLoaded{"isObbLoaded"};

// Kept for the host.
inline constexpr Key<float> adScaleRatio{"AdScaleRatio"};
inline constexpr Key<float> scaleRatio{"Scale_Ratio"};
inline constexpr Key<bool> adGravityBottom{"Ad_Gravity_Bottom"};
inline constexpr Key<bool> appOpenAdNeeded{"IsOpenAdNeedToDisplay"};
inline constexpr Key<bool> appOpenAdShown{"isAppOpenAdDisplay"};
inline constexpr Key<int> spineResetData{"SpineResetData"};
inline constexpr Key<int> spineIndex{"SpineIndex"};
inline constexpr Key<bool> spineFirstOpen{"IsAppOpenFirsTime_Spine"};
inline constexpr Numbered<std::string> spineFlagName{"%d"};
/// Followed by a `spineFlagName`, it names a bool.
inline constexpr std::string_view kSpineFlagPrefix = "SpineDataFlag_";

}  // namespace fennimore::keys
