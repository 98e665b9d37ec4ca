// What the screens share in memory. None of it is saved by itself: every launch starts from these
// values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/Terms.h"
#include "engine/Geometry.h"
#include "engine/assets/PropertyList.h"

namespace fennimore {

class SpriteFrameCache;

struct Globals {
    // The stage being played.
    int WhichStageSelected = 1;
    int CurrentLevel = 1;                  ///< mirrors the stage's saved player level
    int TotalCar_CanRunOnTrack = 0;        ///< mirrors the stage's saved number of open lanes
    std::array<int, 20> PointToMoveCar{};  ///< index into the track path, by track slot
    Coins TotalEarningPerSecond = 0;       ///< of the cars on the track, doubled under the rainbow
    Vec2 Point_PositonMap;                 ///< a car dropped near here goes to the track

    // What is on screen.
    bool ISParkingViewOpen = false;
    bool IsLevelUpOpen = false;
    bool IsWalkThroughHint = false;      ///< the tutorial is running
    bool isRewardAvailable = false;      ///< the daily gift is due
    bool isInterStialAdDisplay = false;  ///< a full-screen ad is up or the reels spin: touches are ignored
    bool IsPlayTap = false;
    bool isMainScreen = false;
    bool isUpdateDisplay = false;  ///< the update prompt was shown in this run
    bool isFirstTime = false;
    bool isIphone5 = false;                    ///< the tall layout; true from the launch on
    int PopupCurrentNavigation = 0;            ///< the open tab of the rewards hub
    std::array<int, 10> WhichCarToExchange{};  ///< [1] the level being bought, [2] the level offered

    // The player's choices; a switch is on at 1.
    int LanguageID = kEnglish;
    int music = 1;
    int effects = 1;
    int Notification = 1;

    /// Of each timed booster, by `numberOf` and stage: the seconds it had run when its countdown was last
    /// kept up, from which a clock set back takes up. Lost with the process, like the rest.
    std::array<std::array<int, kStageCount + 1>, kBoosters.size() + 1> boosterSecondsRun{};

    // Sounds that are playing.
    unsigned Snd_CarIdle = 0;
    unsigned TagVocal = 0;
    unsigned TagSFX = 0;

    // Loaded at the start.
    Property towerPositions;  ///< the text table
    Property dictConfig;
    std::array<const Property*, 10> DictStage{};  ///< into dictConfig, by stage
    std::array<const Property*, 1000> DictCar{};  ///< into dictConfig, by stage * 100 + level
    std::vector<std::uint64_t> NumberLower;       ///< achievement thresholds
    std::vector<int> DC_LowerNumber;              ///< daily-challenge targets
    std::vector<std::string> LeaderboardId;       ///< by stage - 1
    SpriteFrameCache* cache = nullptr;
    bool isAdsDataLoaded = false;

    // Reported by the host.
    bool isSignIn = false;
    bool FullAdClosed = false;
    bool isshowFullAdAtLevelScreenFromService = false;
    bool isMoreAppShowFromService = false;
    std::string MoreAppPath;
    std::vector<std::string> MoreAppImgPath;
    std::vector<std::string> MoreAppImgUrl;
    std::vector<std::string> MoreAppBTNImgPath;
    std::vector<std::string> MoreAppBTNImgUrl;
    std::vector<int> MoreAppExtras;
    int MoreInterstitialDisplayRate = 3;
    int MoreInterstitialRefreshRate = 3;
    int MoreBTNRefreshRate = 3;
    float ScalePixels = 100.0f;
    bool IsScaleWithAnimation = false;
};

inline Globals globals;

}  // namespace fennimore
