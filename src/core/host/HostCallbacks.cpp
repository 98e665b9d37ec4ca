/*
 * Takes in what the host reports and leaves it where the game will look. Passing state goes into
 * `globals`, while what must outlast the run, such as rewards and advert availability, is saved in
 * the store. Rewards depend on `demoClass::showVideoAd`, which records the flag and the number of
 * requests that `getReward` then answers. Pausing and resuming act directly on the scene manager.
 */
#include "core/host/HostCallbacks.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/Globals.h"
#include "core/host/demoClass.h"
#include "core/state/Counters.h"
#include "core/state/Keys.h"
#include "engine/assets/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Shell.h"
#include "engine/platform/Store.h"
#include "engine/scene/SceneManager.h"

namespace fennimore {
namespace {

// Replaces the whole target list, so entries from an earlier report do not linger.
template <class T>
void copyLogged(const std::vector<T>& from, std::vector<T>& to, std::string_view label) {
    to = from;
    for (const T& entry : to) logDebug("{} : {}", label, entry);
}

// `demoClass::isAdcolonyAdAvailable` reads the value saved here.
void announceAdColony(std::string_view message, bool available) {
    shell().showMessage(message, message);
    store().save(keys::adColonyAvailable, available);
}

}  // namespace

void HostCallbacks::FullAdOpenCallBack() {
    globals.isInterStialAdDisplay = true;
}

void HostCallbacks::FullAdClosedCallback(bool closed) {
    globals.isInterStialAdDisplay = false;
    globals.FullAdClosed = closed;
}

// With two requests unanswered and one reward waiting, a call leaves one unanswered and two
// waiting.
void HostCallbacks::getReward() {
    // Lives to the end of the method, so the added reward, the lowered count and the video total
    // belong to one transaction.
    const Store::Transaction together;
    // Each request is answered once: a repeated or stray reward finds none unanswered and pays nothing.
    if (const int unanswered = unansweredVideos(); unanswered > 0) {
        const std::string name = store().get(keys::pendingReward);
        const Key<int> flag(name);
        // Must come before the unanswered count is lowered: for the shop car's flag,
        // `waitingRewards` may cap its result at 1 once no video is awaited. The upper limit
        // matters too, because `readCount` takes a larger number for an older game's bool and
        // reads it as 1.
        store().save(flag, std::min(waitingRewards(flag) + 1, kMostWaitingRewards));
        store().save(keys::unansweredVideos, unanswered - 1);
    } else {
        logDebug("A reward for no video asked for");
    }
    DC_setTotalVideoWatched(globals.WhichStageSelected);
}

void HostCallbacks::isshowFullAdAtLevelScreenFromService(bool show) {
    globals.isshowFullAdAtLevelScreenFromService = show;
}

void HostCallbacks::isAdLoadFirstTimeAtLevelFromService(bool load) {
    store().save(keys::adLoadedAtLevel, load);
}

void HostCallbacks::isRewardedVideoAdDisplayFromService(bool display) {
    store().save(keys::rewardedVideoShown, display);
}

void HostCallbacks::isAdColonyAdAvailable() {
    announceAdColony("AdColony ad Available", true);
}

void HostCallbacks::AdColonyVideoShown() {
    announceAdColony("AdColony Video Compelte", false);
}

void HostCallbacks::getMorePath(const std::string& path) {
    globals.MoreAppPath = path;
    logDebug("MoreAppBTNImgPath : {}", path);
    logDebug("img Path 1");
}

void HostCallbacks::isMoreAppShowFromService(bool show) {
    globals.isMoreAppShowFromService = show;
}

void HostCallbacks::getMoreAppImgPath(const Texts& paths, const Texts& urls) {
    logDebug("img Path");
    copyLogged(paths, globals.MoreAppImgPath, "MoreAppImgPath");
    logDebug("img Path 1");
    copyLogged(urls, globals.MoreAppImgUrl, "MoreAppImgPath");
    logDebug("img Path over");
}

void HostCallbacks::getMoreAppBtnImgPath(const Texts& paths, const Texts& urls) {
    logDebug("img Path");
    copyLogged(paths, globals.MoreAppBTNImgPath, "MoreAppBTNImgPath");
    logDebug("img Path 1");
    copyLogged(urls, globals.MoreAppBTNImgUrl, "MoreAppBTNImgUrl");
    logDebug("img Path 2");
    logDebug("img Path over");
}

// The values go by position, and a short list leaves the remaining rates unchanged: with two
// values, `MoreBTNRefreshRate` keeps its old one.
void HostCallbacks::getMoreAppExtras(const std::vector<int>& values) {
    logDebug("img Path");
    copyLogged(values, globals.MoreAppExtras, "MoreAppExtras");
    if (!values.empty()) globals.MoreInterstitialDisplayRate = values[0];
    if (values.size() > 1) globals.MoreInterstitialRefreshRate = values[1];
    if (values.size() > 2) globals.MoreBTNRefreshRate = values[2];
    logDebug("img Path 2");
    logDebug("img Path over");
}

void HostCallbacks::SignInSuccessfully() {
    globals.isSignIn = true;
}

void HostCallbacks::SignOutSuccessfully() {
    globals.isSignIn = false;
}

void HostCallbacks::PauseView() {
    scenes().pause();
}

void HostCallbacks::ResumeView() {
    scenes().resume();
}

void HostCallbacks::ScaleMyView(const std::string& text) {
    globals.IsScaleWithAnimation = true;
    // `demoClass::ScaleMyView_Global` compares a hundredth of this with the running scene's
    // vertical scale.
    globals.ScalePixels = viewScaleOf(text);
}

void HostCallbacks::getMountFilePath(const std::string& mountPath) {
    // The assets are looked for in the Qvp folder under the mount path: "/data/x" gives
    // "/data/x/Qvp".
    files().setSearchPaths({mountPath + "/Qvp"});
    // `SplashScreen::CheckOBB` waits for this flag, clears it and hands over half a second later,
    // so the search path has to be in place by then.
    store().save(keys::obbLoaded, true);
}

// "91px" gives 92; a text without a leading number gives 1, as `strtoll` then returns 0.
float viewScaleOf(const std::string& text) {
    const long long leading = std::strtoll(text.c_str(), nullptr, 10);
    // The clamp keeps the number within int's range, and the 1 is added as a long long, so even
    // `INT_MAX` does not overflow.
    return static_cast<float>(std::clamp<long long>(leading, INT_MIN, INT_MAX) + 1);
}

}  // namespace fennimore
