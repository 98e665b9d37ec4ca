#include "core/SplashScreen.h"

#include <fmt/format.h>

#include "core/Launch.h"
#include "core/Text.h"
#include "core/host/demoClass.h"
#include "core/screen/CarPictures.h"
#include "core/screen/Factories.h"
#include "core/screen/Hosts.h"
#include "core/screen/effects/TransitionRoundFade.h"
#include "core/state/State.h"
#include "engine/assets/TextureCache.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/platform/Shell.h"
#include "engine/scene/SceneManager.h"

namespace fennimore {
namespace {

constexpr int kSheetCount = 13;
constexpr std::string_view kHandOver = "RunMyScene";
constexpr std::string_view kLoadAhead = "LoadSheetAhead";
// Each sheet's decryption, and its upload when decoded, then have frames of their own.
constexpr float kSheetInterval = 0.25f;

constexpr std::array kReminders{
    "Visit Daily To Gain Coins From Car Robot!",
    "Upgrade Box Timer To Get Cars Fast!",
    "Get Ultimate Boosters For Interesting Gameplay!",
    "Purchase Tracks For Better Earnings!",
};

void restoreChoices() {
    if (store().get(keys::installed)) {
        globals.LanguageID = store().get(keys::language);
    } else {
        store().save(keys::notification, 1);
    }
    globals.Notification = store().get(keys::notification);
}

void beginNewDay(const LocalTime& today) {
    // No gift on the day of the install.
    if (store().get(keys::installed)) makeDailyGiftDue(today);
    noteStartDay(today);

    if (today.day % 2 == 0 && globals.Notification == 1) {
        demoClass::showNotification(MultiLanguage(kReminders[rng().below(kReminders.size())]));
    }
}

}  // namespace

bool SplashScreen::init() {
    demoClass::QvpPromotion_HideMoreButton();
    createSprite(*this, globals.isIphone5 ? "Splash_Android.png" : "Splash.png", centre(), From::File);
    if (!globals.isIphone5) setScale(0.75f, 1);

    restoreChoices();
    const LocalTime now = wallClock().now();
    if (isNewDay(now)) beginNewDay(now);
    // A gift left unclaimed by a kill or a quit is still due.
    globals.isRewardAvailable = isDailyGiftDue();
    // The backdrops of the title, of the way into the lot and of the lot, got ready while the splash waits.
    const int stage = globals.WhichStageSelected;
    textures().loadAhead(TransitionRoundFade::kCircle);
    for (const auto& pictures : {sceneFactories.titlePictures, sceneFactories.playAreaPictures}) {
        if (!pictures) continue;
        for (const std::string& file : pictures(stage)) textures().loadAhead(file);
    }
    handOverAfter(kSeconds);
    schedule(kLoadAhead, kSheetInterval, [this] { loadNextSheet(); });
    return true;
}

void SplashScreen::loadNextSheet() {
    if (sheetsLoaded_ == kSheetCount) return unschedule(kLoadAhead);
    const std::string sheet = fmt::format("DuvessaPack-{}", sheetsLoaded_++);
    if (!spriteFrames().addSheet(sheet + ".plist")) unusable_.push_back(sheet);
    // The stage's own sheet, which the lot chooses too, then goes to the GPU while the splash waits.
    if (sheetsLoaded_ == kSheetCount)
        spriteFrames().chooseSheetOf(showcaseFrame(1, globals.WhichStageSelected));
}

void SplashScreen::RunMyScene() {
    globals.cache = &spriteFrames();
    while (sheetsLoaded_ < kSheetCount) loadNextSheet();
    unschedule(kLoadAhead);
    // The game plays on without a sheet, so the player must be told why it looks wrong.
    if (!unusable_.empty()) {
        shell().showMessage(
            fmt::format("Some pictures are missing or damaged ({}). Please install the game again; "
                        "your progress is safe.",
                        fmt::join(unusable_, ", ")),
            AppDelegate::kViewName);
    }
    if (store().get(keys::appOpenAdOnStart)) demoClass::showAppOpenAds();
    scenes().replace(sceneFactories.title());
}

void SplashScreen::CheckOBB() {
    if (!store().get(keys::obbLoaded)) return;
    store().save(keys::obbLoaded, false);
    unschedule(kExpansionCheck);
    handOverAfter(0.5f);
}

void SplashScreen::handOverAfter(float seconds) {
    unschedule(kHandOver);
    scheduleOnce(kHandOver, seconds, [this] { RunMyScene(); });
}

}  // namespace fennimore
