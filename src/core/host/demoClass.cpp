#include "core/host/demoClass.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/host/Host.h"
#include "core/state/Keys.h"
#include "core/state/VideoCar.h"
#include "engine/platform/Log.h"
#include "engine/platform/Store.h"
#include "engine/scene/SceneManager.h"

namespace fennimore {
namespace {

using enum HostRole;

/// How long an app-open advert should hold back when something else takes over the screen.
constexpr float kAppOpenAdPause = 2.5f;

void tell(HostRole role, std::string_view method) {
    host().call({role, method});
}

void tell(HostRole role, std::string_view method, std::string_view text) {
    host().call({role, method, "(Ljava/lang/String;)V", {std::string(text)}});
}

template <class T>
std::optional<T> ask(const HostCall& call) {
    const auto answer = host().call(call);
    if (!answer || !std::holds_alternative<T>(*answer)) return std::nullopt;
    return std::get<T>(*answer);
}

/// A count that the game cannot have saved reads as an older game's bool: one, or none below zero.
int readCount(const Key<int>& key) {
    const int saved = store().get(key);
    if (saved < 0) return 0;
    return saved > kMostWaitingRewards ? 1 : saved;
}

/// The flag of the last request of a game that kept no count of its requests; empty when there is none.
std::string flagOfAnOlderRequest() {
    return store().contains(keys::unansweredVideos) ? std::string() : store().get(keys::pendingReward);
}

}  // namespace

void demoClass::ShowFullScreenAd() {
    SetAppOpenAdsNeedToDisplay(kAppOpenAdPause);
    tell(Ads, "showInterstitialAd");
}

void demoClass::Show_Banner() {
    tell(Activity, "adshow");
}

void demoClass::Hide_Banner() {
    tell(Activity, "adhide");
}

void demoClass::Show_Small_Ad() {
    tell(Ads, "showRectAd");
}

void demoClass::Hide_Small_Ad() {
    tell(Ads, "hideRectAd");
}

bool demoClass::Is_Small_Ad_Loaded() {
    const HostCall call{
        .role = Activity, .method = "isBoxLoaded", .signature = "()I", .instanceFrom = "getAd"};
    return ask<int>(call).value_or(0) > 0;
}

void demoClass::ShowAdColonyAd() {
    tell(SecondAdNetwork, "showAdColonyVideoAd");
}

bool demoClass::isAdcolonyAdAvailable() {
    return store().get(keys::adColonyAvailable);
}

void demoClass::showVideoAd(const Key<int>& rewardKey) {
    SetAppOpenAdsNeedToDisplay(kAppOpenAdPause);
    {
        // Requests under one flag add up, each to be answered by a reward of its own. One under another
        // flag gives the earlier ones up, since the host's next reward answers the last request.
        const Store::Transaction together;
        const bool sameFlag = store().get(keys::pendingReward) == rewardKey.name();
        store().set(keys::unansweredVideos,
                    sameFlag ? std::min(unansweredVideos() + 1, kMostWaitingRewards) : 1);
        store().save(keys::pendingReward, rewardKey.name());
    }
    tell(Ads, "showVideoAd");
}

bool demoClass::isItemUnlock(const Key<int>& rewardKey) {
    return waitingRewards(rewardKey) > 0;
}

int waitingRewards(const Key<int>& rewardKey) {
    const int waiting = readCount(rewardKey);
    // The shop's car and the daily gift share a flag. With no car reserved and no video asked for under
    // it, what waits there is a reward that an older game left, a true: more was written by no game.
    if (rewardKey.name() == keys::shopCarReward.name() && !reservedVideoCar() && !isAwaited(rewardKey))
        return std::min(waiting, 1);
    return waiting;
}

void settleWaitingRewards(const Key<int>& rewardKey) {
    if (const int waiting = waitingRewards(rewardKey); waiting != store().get(rewardKey))
        store().save(rewardKey, waiting);
}

int unansweredVideos() {
    if (store().contains(keys::unansweredVideos)) return readCount(keys::unansweredVideos);
    // A game that kept no count emptied the name, or set the flag, once the request was answered.
    const std::string older = flagOfAnOlderRequest();
    return !older.empty() && readCount(Key<int>(older)) == 0 ? 1 : 0;
}

bool isAwaited(const Key<int>& rewardKey) {
    return store().get(keys::pendingReward) == rewardKey.name() && unansweredVideos() > 0;
}

bool takeReward(const Key<int>& rewardKey) {
    const int waiting = waitingRewards(rewardKey);
    if (waiting == 0) return false;
    const Store::Transaction together;
    // Once the reward of an older game's request is taken, its flag no longer tells that it was answered.
    if (flagOfAnOlderRequest() == rewardKey.name()) store().set(keys::unansweredVideos, 0);
    store().save(rewardKey, waiting - 1);
    return true;
}

void demoClass::QvpPromotion_ShowMoreButton() {
    tell(Activity, "showMore");
}

void demoClass::QvpPromotion_HideMoreButton() {
    tell(Activity, "hideMore");
}

void demoClass::QvpPromotion_ShowHomeScreenPopup(bool show) {
    tell(Activity, show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::showMoreAppWeb(std::string_view url) {
    if (!store().get(keys::moreAppsEnabled)) return;
    SetAppOpenAdsNeedToDisplay(kAppOpenAdPause);
    tell(Ads, "openMoreAppUrl", url);
}

void demoClass::MoreAppBTNOnClickListener(bool) {
    tell(Activity, "MoreAppBTNOnClickListenerF");
}

void demoClass::signIn() {
    tell(Activity, "signin");
}

void demoClass::signOut() {
    tell(Activity, "signout");
}

void demoClass::submitScore(int score, std::string_view leaderboardId) {
    host().call({Activity, "submitScore", "(Ljava/lang/String;I)V", {std::string(leaderboardId), score}});
}

void demoClass::showLeaderboard(std::string_view leaderboardId) {
    tell(Activity, "showLeaderboard", leaderboardId);
}

bool demoClass::isNewVersionOfAppInstalled() {
    const auto answer = ask<bool>({Activity, "CheckInstalledAppVersion", "()Z"});
    if (answer) logDebug("CheckInstalledAppVersion=========={:d}", *answer);
    return answer.value_or(false);
}

bool demoClass::IsShowRevokeConsent() {
    return ask<bool>({Activity, "isShowRevokeConsentPrivacy", "()Z"}).value_or(false);
}

void demoClass::RevokeConsent() {
    tell(Activity, "showRevokeConsentMSG");
}

void demoClass::rateThisApp() {
    tell(Bridge, "rateThisApp");
}

void demoClass::My_LanguageCodeIs(int code) {
    tell(Activity, "call_multilang", std::to_string(code));
}

void demoClass::getInstance() {
    tell(Activity, "getInstance");
}

void demoClass::notifyResumed() {
    tell(Bridge, "onGameResumed");
}

float demoClass::GetSoundDuration(std::string_view path) {
    return ask<float>({Media, "getTotalDuration", "(Ljava/lang/String;)F", {std::string(path)}}).value_or(0);
}

void demoClass::setMultiTouchOn(bool on) {
    tell(View, on ? "multitouchon" : "multitouchoff");
}

void demoClass::saveToGallry(std::string_view path) {
    tell(Bridge, "SaveImageToGallery", path);
}

void demoClass::Open_Share_Sheet() {
    SetAppOpenAdsNeedToDisplay(kAppOpenAdPause);
    tell(Bridge, "SaveImageAndroidJNI", "Image_Save.png");
}

void demoClass::OpenCamera() {
    const std::string picture = "Camera_Screen_Full_main.png";
    host().call({Activity, "OpenCamaraFullScreen", "(Ljava/lang/String;)L{};", {picture}});
}

void demoClass::ScaleMyView_Global() {
    constexpr float kShareLeftByBanner = 0.91f;
    if (Scene* scene = scenes().running()) {
        scene->setAnchor({0.5f, store().get(keys::adGravityBottom) ? 1 : 0});
        if (globals.ScalePixels / 100 != scene->scaleY())
            scene->setScale(scene->scaleX(), kShareLeftByBanner);
    }
    store().save(keys::scaleRatio, kShareLeftByBanner);
}

}  // namespace fennimore
