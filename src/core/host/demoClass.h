// Everything the game asks of its host. A host may lack any method: the call is then skipped and gives
// false, 0 or nothing. Answers that come later arrive through HostCallbacks.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Key.h"

namespace fennimore {

class demoClass {
public:
    demoClass() = delete;

    // Adverts
    static void ShowFullScreenAd();
    static void Show_Banner();
    static void Hide_Banner();
    static void Show_Small_Ad();
    static void Hide_Small_Ad();
    static bool Is_Small_Ad_Loaded();
    static void ShowAdColonyAd();
    static bool isAdcolonyAdAvailable();

    // Rewarded videos: each reward that the host reports for a request adds one to the saved flag named
    // here, where it waits, also across launches, until the screen that polls the flag takes it.
    static void showVideoAd(const Key<int>& rewardKey);
    /// Whether a reward waits under the flag.
    static bool isItemUnlock(const Key<int>& rewardKey);
    static bool checkInApp(const Key<int>& rewardKey) { return isItemUnlock(rewardKey); }

    // Cross-promotion
    static void QvpPromotion_ShowMoreButton();
    static void QvpPromotion_HideMoreButton();
    static void QvpPromotion_ShowHomeScreenPopup(bool show);
    /// Only while the ads settings allow the more-games page.
    static void showMoreAppWeb(std::string_view url);
    static void MoreAppBTNOnClickListener(bool);

    // The games service
    static void signIn();
    static void signOut();
    static void submitScore(int score, std::string_view leaderboardId);
    static void showLeaderboard(std::string_view leaderboardId);

    // The app and privacy
    static bool isNewVersionOfAppInstalled();
    static bool IsShowRevokeConsent();
    static void RevokeConsent();
    static void rateThisApp();
    static void My_LanguageCodeIs(int code);
    static void getInstance();
    static void notifyResumed();

    // Media, the view and sharing
    static float GetSoundDuration(std::string_view path);
    static void setMultiTouchOn(bool on);
    static void saveToGallry(std::string_view path);
    static void Open_Share_Sheet();
    static void OpenCamera();
    /// Squeezes the running scene to leave room for a banner.
    static void ScaleMyView_Global();

    // Places for features that no host is asked for in this version.
    static void showBannerAd() {}
    static void hideBannerAd() {}
    static void loadBannerAdsWhenNeeded() {}
    static void loadAppOpenAds() {}
    static void showAppOpenAds() {}
    static void SetAppOpenAdsNeedToDisplay(float /*seconds*/) {}
    static void Initialize_AdmobBanner() {}
    static bool isAdVisible() { return false; }
    static void ConfigureAdColony() {}
    static bool isValidForAdColonyAd() { return false; }
    static void LoadQvpPromotion() {}
    static void showNotification(std::string_view /*text*/) {}
    static bool CheckInternetConnection() { return false; }
    static bool isGameAvailable(std::string_view /*packageName*/) { return false; }
    static std::string addPath() { return {}; }
    static void CloseCamera() {}
    static void StartAnimation() {}
    static void StopAnimation() {}
};

/// The most requests that wait for an answer, and the most rewards that wait under one flag. A screen asks
/// for a video only while it is open, an answer that finds it open is granted at once, and the screen
/// grants what waits for it as it opens, before it can ask again: so rewards wait only for the requests of
/// one visit that were answered after it, which are a few at most. A larger count, or one below zero, was
/// written by no series of requests but by a damaged save.
inline constexpr int kMostWaitingRewards = 10;

/// The rewards that wait under the flag. A damaged count reads as one at most, as an older game's true did.
int waitingRewards(const Key<int>& rewardKey);
/// Saves the count under the flag as it reads now, before a request or a reservation changes how it reads.
void settleWaitingRewards(const Key<int>& rewardKey);
/// The requests under the flag that `showVideoAd` named last that no reward has answered yet.
int unansweredVideos();
/// Whether a request under the flag waits for its answer.
bool isAwaited(const Key<int>& rewardKey);
/// For a requester's per-frame step: true, once for each reward that waits under the flag, which it takes.
bool takeReward(const Key<int>& rewardKey);

}  // namespace fennimore
