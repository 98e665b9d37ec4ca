/*
 * Runs host callbacks from a name and one text argument. `callHostCallback` finds the name in a
 * table, and the entry's `Caller` turns the text into the parameters its callback takes. The
 * overloads of `caller` hold the conversions, chosen at compile time by the callback's signature,
 * so a new kind of parameter list needs an overload of its own.
 */
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <ranges>

#include "core/host/HostCallbacks.h"

namespace fennimore {
namespace {

using Texts = HostCallbacks::Texts;
using Caller = std::function<void(std::string_view argument)>;

// Empty parts between separators are kept, so "a,,b" gives three parts and positions stay aligned.
// An empty text gives no parts at all.
Texts split(std::string_view text, char separator) {
    Texts parts;
    for (const auto part : std::views::split(text, separator)) parts.emplace_back(part.begin(), part.end());
    return parts;
}

// One for each kind of parameter list.
Caller caller(void (*callback)()) {
    return [=](std::string_view) { callback(); };
}

Caller caller(void (*callback)(bool)) {
    // Any other text, "TRUE" and the empty one included, counts as false.
    return [=](std::string_view argument) { callback(argument == "true" || argument == "1"); };
}

Caller caller(void (*callback)(const std::string&)) {
    return [=](std::string_view argument) { callback(std::string(argument)); };
}

Caller caller(void (*callback)(const std::vector<int>&)) {
    return [=](std::string_view argument) {
        std::vector<int> values;
        // `atoi` gives 0 for a part that does not start with a number, so "1,x,3" arrives as 1, 0,
        // 3.
        for (const auto& number : split(argument, ',')) values.push_back(std::atoi(number.c_str()));
        callback(values);
    };
}

Caller caller(void (*callback)(const Texts&, const Texts&)) {
    return [=](std::string_view argument) {
        Texts lists = split(argument, ' ');
        // Makes both indexes below valid: a missing second list becomes empty, and anything after
        // a second space is dropped.
        lists.resize(2);
        callback(split(lists[0], ','), split(lists[1], ','));
    };
}

// For names that are known but need no action: `callHostCallback` still returns true for them,
// unlike for an unknown name.
void noEffect(std::string_view) {}

}  // namespace

bool callHostCallback(std::string_view name, std::string_view argument) {
    using C = HostCallbacks;
    // Built once, at the first call. The keys are views of string literals, which live as long as
    // the program.
    static const std::map<std::string_view, Caller> callers{
        {"FullAdOpenCallBack", caller(C::FullAdOpenCallBack)},
        {"FullAdClosedCallback", caller(C::FullAdClosedCallback)},
        {"getReward", caller(C::getReward)},
        {"isshowFullAdAtLevelScreenFromService", caller(C::isshowFullAdAtLevelScreenFromService)},
        {"isAdLoadFirstTimeAtLevelFromService", caller(C::isAdLoadFirstTimeAtLevelFromService)},
        {"isRewardedVideoAdDisplayFromService", caller(C::isRewardedVideoAdDisplayFromService)},
        {"isAdColonyAdAvailable", caller(C::isAdColonyAdAvailable)},
        {"AdColonyVideoShown", caller(C::AdColonyVideoShown)},
        {"getMorePath", caller(C::getMorePath)},
        {"isMoreAppShowFromService", caller(C::isMoreAppShowFromService)},
        {"getMoreAppImgPath", caller(C::getMoreAppImgPath)},
        {"getMoreAppBtnImgPath", caller(C::getMoreAppBtnImgPath)},
        {"getMoreAppExtras", caller(C::getMoreAppExtras)},
        {"SignInSuccessfully", caller(C::SignInSuccessfully)},
        {"SignOutSuccessfully", caller(C::SignOutSuccessfully)},
        {"PauseView", caller(C::PauseView)},
        {"ResumeView", caller(C::ResumeView)},
        {"ScaleMyView", caller(C::ScaleMyView)},
        {"getMountFilePath", caller(C::getMountFilePath)},
        {"videoFailCallback", noEffect},
        {"GetAccessModifier", noEffect},
        {"CamaraCallback", noEffect},
        {"SingleGalleryCallback", noEffect},
        {"CamaraCloseCallback", noEffect},
        {"saveShareCallback", noEffect},
    };
    const auto found = callers.find(name);
    if (found == callers.end()) return false;
    found->second(argument);
    return true;
}

}  // namespace fennimore
