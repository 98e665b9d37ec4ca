#include "core/Launch.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/Settings.h"
#include "core/SplashScreen.h"
#include "core/Text.h"
#include "core/host/AdsSettings.h"
#include "core/host/GoogleAnalytics.h"
#include "core/host/demoClass.h"
#include "core/screen/effects/Flights.h"
#include "core/state/State.h"
#include "engine/assets/Files.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Shell.h"
#include "engine/platform/Store.h"
#include "engine/scene/SceneManager.h"

namespace fennimore {
namespace {

constexpr int kFirstSpineName = 1000;

/// The numbers from the first up to `last` under which the store holds a name, written as the launch reads
/// them.
std::vector<int> listedSpineNames(int last) {
    std::vector<int> listed;
    for (const std::string& key : store().names()) {
        int number = 0;
        // Read back, the number must spell the key: "01000" or "1000x" is not a number the launch reads.
        const bool isNumber =
            std::from_chars(key.data(), key.data() + key.size(), number).ec == std::errc{} &&
            key == std::to_string(number);
        if (isNumber && number >= kFirstSpineName && number <= last) listed.push_back(number);
    }
    std::ranges::sort(listed);
    return listed;
}

/// The host lists the names of its flags under the numbers from 1000 up to "SpineResetData", each name a
/// value of its own, and each number clears the flag it names. A number under which nothing is stored names
/// the empty flag, so only the numbers listed need a look, and the empty flag one: a damaged count or listing
/// costs nothing.
void resetSpineFlags() {
    const int last = store().get(keys::spineResetData);
    const auto clear = [](const std::string& name) {
        store().set(Key<bool>(std::string(keys::kSpineFlagPrefix) + name), false);
    };
    const std::vector<int> listed = listedSpineNames(last);
    for (const int number : listed) clear(store().get(keys::spineFlagName(number)));
    if (last >= kFirstSpineName && std::cmp_less(listed.size(), std::int64_t{last} - kFirstSpineName + 1))
        clear("");
    store().set(keys::spineIndex, 1);
    store().set(keys::spineFirstOpen, false);
    store().save(keys::spineResetData, kFirstSpineName);
}

void saveAdLayout() {
    store().set(keys::adScaleRatio, 1.0f);
    store().set(keys::scaleRatio, 1.0f);
    store().save(keys::adGravityBottom, true);
}

/// Every launch marks the tutorial and the boosters' hints as seen, on purpose. Drop the call to let
/// new players have them.
void skipTutorial() {
    for (const auto& hint : {keys::magnetHintDone, keys::oilHintDone, keys::speed2xHintDone,
                             keys::rainbowHintDone, keys::moneyTruckHintDone}) {
        store().set(hint, true);
    }
    goToLesson(lesson::kFinished);
}

void applySettings() {
    globals.LeaderboardId.assign(settings().leaderboards.begin(), settings().leaderboards.end());
    GoogleAnalytics::setTrackerWithTrackingId(settings().trackingId);
    for (int index = 0; const auto part : settings().archiveKey)
        spriteFrames().setArchiveKeyPart(index++, part);
}

void saveLanePositions() {
    const int lanes = std::min(globals.TotalCar_CanRunOnTrack, kLaneCount);
    for (int lane = 1; lane <= lanes; ++lane) {
        setControlPointOfCarRunning(lane, globals.PointToMoveCar[lane], globals.WhichStageSelected);
    }
}

/// The store set aside a save that it could not use. The player is told in the language of that game
/// where it can still be read, and the new game keeps it.
void tellOfSetAsideSave() {
    const std::string& keptAs = store().setAsideAs();
    if (keptAs.empty()) return;
    if (const auto language = store().salvage(keys::language)) {
        globals.LanguageID = *language;
        store().save(keys::language, *language);
    }
    // The name on a line of its own, so that a long folder never breaks it.
    const std::filesystem::path kept(keptAs);
    shell().showMessage(
        fmt::format("{}\n{}/\n{}",
                    MultiLanguage("Your saved game could not be read, so a new game begins. The old file is "
                                  "kept here:"),
                    kept.parent_path().string(), kept.filename().string()),
        AppDelegate::kViewName);
}

}  // namespace

bool AppDelegate::launch() {
    // First, so that the player is told even when the game cannot start.
    loadTextTable();
    tellOfSetAsideSave();
    try {
        loadConfiguration();
    } catch (const FileError& error) {
        const std::string message = fmt::format("The game cannot start. {}", error.what());
        logError("{}", message);
        shell().showMessage(message, kViewName);
        return false;
    }

    const Store::Transaction wholeLaunch;
    // An absence that ended in a kill ends here.
    noteReturn();
    Iou::honourSaved();
    resetSpineFlags();
    saveAdLayout();
    skipTutorial();
    const int step = getWalkThroughHintStep();
    globals.IsWalkThroughHint = step == lesson::kNotStarted || step == lesson::kWaitForBox;
    globals.isIphone5 = true;

    applySettings();
    setDC_DefValue();
    setNumberLowerValue();
    DownloadAdsDataFromJson();
    // The day's challenges are renewed here alone: now, and after a midnight before anything of the new
    // day counts, claims or shows. Before the splash notes the day, since saves from before the set's
    // date was kept read it from there.
    store().keepUpToDate([] { renewDailyChallenges(wallClock().now()); });

    scenes().replace(SplashScreen::createScene());
    scenes().settle();
    launched_ = true;
    return true;
}

void AppDelegate::enterBackground() {
    if (!launched_) return;
    // The process may never be woken again, so all that is owed is paid and saved now.
    const Store::Transaction wholeStep;
    settleFlights();
    scenes().pause();
    saveLanePositions();
    noteLeaving();

    audio().pauseAllEffects();
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void AppDelegate::enterForeground() {
    if (!launched_) return;
    noteReturn();
    demoClass::showAppOpenAds();
    scenes().resume();

    audio().resumeAllEffects();
    if (globals.music == 1) audio().setMusicVolume(1);
    if (globals.effects == 1) audio().setEffectsVolume(1);
}

}  // namespace fennimore
