// What the host reports, under the names of its native methods. These run on the main thread; the JNI
// exports bring them there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fennimore {

struct HostCallbacks {
    using Texts = std::vector<std::string>;

    HostCallbacks() = delete;

    // Adverts and rewards
    static void FullAdOpenCallBack();
    static void FullAdClosedCallback(bool closed);
    /// Answers a request of the video asked for last, if one is still unanswered, by adding a reward to
    /// its flag; counts the video in any case.
    static void getReward();
    static void isshowFullAdAtLevelScreenFromService(bool show);
    static void isAdLoadFirstTimeAtLevelFromService(bool load);
    static void isRewardedVideoAdDisplayFromService(bool display);
    static void isAdColonyAdAvailable();
    static void AdColonyVideoShown();

    // Cross-promotion
    static void getMorePath(const std::string& path);
    static void isMoreAppShowFromService(bool show);
    static void getMoreAppImgPath(const Texts& paths, const Texts& urls);
    static void getMoreAppBtnImgPath(const Texts& paths, const Texts& urls);
    static void getMoreAppExtras(const std::vector<int>& values);

    // The games service
    static void SignInSuccessfully();
    static void SignOutSuccessfully();

    // The app
    static void PauseView();
    static void ResumeView();
    static void ScaleMyView(const std::string& text);
    static void getMountFilePath(const std::string& mountPath);
};

/// What the host's `ScaleMyView` returns: the text's leading integer plus 1. Any thread may ask.
float viewScaleOf(const std::string& text);

/// Runs a callback by its Java name; false when there is none. The argument is "true" or "false" for a
/// boolean, "1,2,3" for an array and "a.png,b.png urlA,urlB" for two arrays.
bool callHostCallback(std::string_view name, std::string_view argument = {});

}  // namespace fennimore
