/*
 * Builds the title screen, plays its entrance and routes taps to the links, Play, the language
 * button and the title. Actions on the background serve as both lock and timer: while one runs,
 * onTouchesBegan ignores taps, and a delayed step such as opening the picker or starting the game
 * runs at its end. Touches are off from init until the Play button has arrived and PlayIdleEffect
 * turns them on. The back key takes its own path through onKeyReleased, which does not ask about
 * the lock.
 */
#include "menus/MainScreen.h"

#include <utility>

#include "core/Settings.h"
#include "core/host/demoClass.h"
#include "core/screen/Toolkit.h"
#include "core/screen/effects/Particles.h"
#include "core/screen/effects/TransitionRoundFade.h"
#include "engine/assets/TextureCache.h"
#include "engine/platform/Random.h"
#include "engine/platform/Shell.h"
#include "engine/scene/SceneManager.h"
#include "menus/title/ExitPopup.h"
#include "menus/title/LanguageSelection.h"
#include "menus/title/UpdateAppPopup.h"

namespace fennimore {
namespace {

constexpr Vec2 kPlayPosition{512, 563};
// Badge and title are built above their places and fall by this much: the title goes from 1872 to
// 872.
constexpr Vec2 kTitleDrop{0, -1000};
constexpr float kOpeningLockSeconds = 5;
constexpr int kPopupZOrder = 1000;

void installOnce() {
    if (store().get(keys::installed)) return;
    // A flag saved without the defaults would leave a game with no car and no coins for good.
    const Store::Transaction allOrNothing;
    store().save(keys::installed, true);
    store().save(keys::language, globals.LanguageID);  // English, or that of a save set aside
    defineAllTheThingsWhenGameInstall();
    store().save(keys::jackpotNeedsVideo, true);
}

std::string titlePicture() {
    // A language without a title picture of its own falls back to the English one.
    if (globals.LanguageID == kEnglish) return "Ms_Title_English.png";
    const std::string name = fmt::format("Ms_Title_Language_{}.png", globals.LanguageID);
    return spriteFrames().has(name) ? name : "Ms_Title_English.png";
}

Label* addLink(Node& parent, std::string_view text, Vec2 position, Vec2 anchor) {
    Label* link = createLabelSystem(parent, text, kSystemFont, position, 40, kWhite);
    link->setZOrder(10);
    link->setAnchor(anchor);
    link->setBold();
    return link;
}

}  // namespace

bool MainScreen::init() {
    beginScreen("Ostrovanta : MainScreen", Touches::Share);
    DisableTouch();
    globals.isMainScreen = true;
    demoClass::Show_Banner();
    textures().clear();
    // The back key can cut a stage switch short after it began to decode the other stage's sheet.
    schedule("letGoOfSheets", 0.1f, [this] {
        if (spriteFrames().letGoOfUnchosen()) unschedule("letGoOfSheets");
    });
    run(after(1, [] {
        demoClass::QvpPromotion_ShowHomeScreenPopup(true);
        globals.isFirstTime = true;
        demoClass::QvpPromotion_ShowMoreButton();
    }));
    PlayBackGroundMusic("main screen music.mp3");
    if (!globals.isIphone5) setScale(0.75f, 1);

    background_ = createSprite(*this, kBackground, kWindowCentre, From::File);
    // Locks out taps for the opening. The title, the later of the two to drop, settles about 3.4
    // seconds in: 1 before the entrance, 1 of waiting, 1 of falling and 0.4 of scaling.
    background_->run(delay(kOpeningLockSeconds));
    buildTitle();
    buildCar();
    buildButtons();
    // Before buildLinks, which reads the store to place the link to more apps.
    installOnce();
    buildLinks();

    scheduleOnce("MainScreenEntryEffect", 1, [this] { MainScreenEntryEffect(); });
    scheduleUpdate();
    return true;
}

void MainScreen::buildTitle() {
    badge_ = createSprite(*this, "MsTitle_Round.png", {315, 1871});
    badge_->run(
        forever(animate({framePicture("MsTitle_Round2.png"), framePicture("MsTitle_Round.png")}, 0.2f)));
    // A child of the badge, as the lights below are, so it falls along with it. The title is not,
    // and falls on its own a second later.
    createSprite(*badge_, "Ms_TitleLightPillor.png", {317, 212});

    std::vector<Picture> lights;
    for (int i = 1; i <= 4; ++i) lights.push_back(framePicture(fmt::format("MS_LightAnim{}.png", i)));
    createSprite(*badge_, lights.front(), {312, 237})->run(forever(animate(lights, 0.1f)));

    title_ = createSprite(*this, titlePicture(), {316, 1872});
}

void MainScreen::buildCar() {
    Sprite* car = createSprite(*this, "Ms_Car.png", {320, 300});
    AddParticle(*car, "Ms_CarSmoke.plist", car->centre(), {.zOrder = -1});
    // Down 2 and up 2, so the car shakes without drifting away.
    car->run(forever(moveBy(0.05f, {0, -2}), moveBy(0.05f, {0, 2})));
}

void MainScreen::buildButtons() {
    play_ = createSprite(*this, "Ms_Play.png", kPlayPosition);
    // Waits unseen at five times its size; the entrance shows it and shrinks it into place.
    play_->setScale(5);
    play_->setOpacity(0);
    language_ = createSprite(*this, "MS_MultiButton.png", {70, 1065});
    language_->setScale(0);
}

void MainScreen::buildLinks() {
    privacy_ = addLink(*this, "Privacy Policy", {kWindow.width, kWindow.height - 10}, {1, 1});
    // Keeps its last letter, whose bold outline reaches past its advance, 12 points off the edge.
    privacy_->setBox({privacy_->width() + 16, 0});
    revoke_ = addLink(*this, "Revoke Consent", {20, 100}, {0, 0.5f});
    revoke_->setVisible(demoClass::IsShowRevokeConsent());
    moreApps_ = createSprite(*this, "NMoreAppBTN.png", {kWindow.width - 80, 100}, 500, From::File);
    // Moved away and not left out, because tapLinks tests this sprite on each tap and needs it to
    // exist.
    if (!store().get(keys::moreAppsEnabled)) moreApps_->setPosition(kHiddenPosition);
}

void MainScreen::MainScreenEntryEffect() {
    audio().playEffect(" ");
    badge_->run(easeBackInOut(moveBy(1, kTitleDrop)));
    title_->run(
        sequence(delay(1), easeBackInOut(moveBy(1, kTitleDrop)), scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1)));
    // The fade takes no time, so Play appears at full size 5 after the delay and then bounces
    // through 0.9 and 1.1 to 1. The call comes last, so touches and the idle hops start only when
    // it is in place.
    play_->run(sequence(delay(1.2f), fadeIn(0), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1),
                        call([this] { PlayIdleEffect(); })));
    PopupObjectEntryEffect(language_, 1);
}

void MainScreen::PlayIdleEffect() {
    EnableTouch();
    // Drawn once, so the rhythm stays the same for as long as the loop runs. With 0.5 for both
    // draws, the first hop comes after 1.5 seconds and later ones have 4 seconds between them.
    const float before = 1 + rng().fraction();
    const float between = 2 + rng().fraction();
    play_->run(forever(delay(before), jumpBy(0.5f, {}, 20, 3), delay(between)));
}

void MainScreen::Start_Vocal() {
    // The flag is in the globals, so it outlives this screen. It is set only when the prompt
    // opens, so finding no new version leaves a later call free to ask again.
    if (!demoClass::isNewVersionOfAppInstalled() || globals.isUpdateDisplay) return;
    globals.isUpdateDisplay = true;
    open<UpdateAppPopup>(*this, kPopupZOrder);
}

void MainScreen::Tap_Sound() {
    audio().playEffect("Other button.mp3");
}

void MainScreen::update(float) {
    demoClass::Show_Banner();
}

bool MainScreen::onTouchesBegan(const Touch& touch) {
    // The links come first, so a tap where one overlaps a button goes to the link. They do not
    // lock the background themselves.
    if (background_->isBusy() || tapLinks(touch)) return true;

    if (play_->contains(touch)) {
        tapPlay();
    } else if (language_->contains(touch) && !language_->isBusy()) {
        TapSound();
        TapEffect(language_);
        // The half second lets the tap effect show, and keeps a second tap from opening another
        // picker.
        background_->run(
            after(0.5f, [this] { open<LanguageSelection>(*this, kPopupZOrder, LanguageSelectionTag); }));
    } else if (title_->contains(touch)) {
        audio().playEffect(" ");
        background_->run(delay(2));
        ItemEffect1(title_);
    }
    return true;
}

bool MainScreen::tapLinks(const Touch& touch) {
    if (isTapped(privacy_, touch)) {
        TapSound();
        shell().openUrl(settings().urls.privacyPolicy);
    } else if (isTapped(moreApps_, touch)) {
        // These links can be tapped again at once, so the effect is not started on top of one
        // still running. The sound and the page follow either way.
        if (!isReshaping(*moreApps_)) TapEffect(moreApps_);
        TapButtonSound();
        demoClass::showMoreAppWeb(settings().urls.promotionPage);
    } else if (isTapped(revoke_, touch)) {
        if (!isReshaping(*revoke_)) TapEffect(revoke_);
        TapButtonSound();
        // The wait runs on the link and not on the background, so other taps still count
        // meanwhile.
        revoke_->run(after(0.2f, [] {
            demoClass::SetAppOpenAdsNeedToDisplay(2.5f);
            demoClass::RevokeConsent();
        }));
    } else {
        return false;
    }
    return true;
}

void MainScreen::tapPlay() {
    globals.IsPlayTap = true;
    // The idle loop may be stopped in the middle of a hop, so Play is put back by hand before the
    // tap effect.
    play_->stopAllActions();
    play_->setPosition(kPlayPosition);
    TapEffect(play_);
    PlayParticleToolComplete(*this, kPlayPosition, true);
    // Locks out further taps, so startGame runs once for a tap on Play.
    background_->run(after(0.5f, [this] { startGame(); }));
}

void MainScreen::startGame() {
    // First, because update shows the banner again on each frame and would undo the hiding.
    unscheduleUpdate();
    demoClass::Hide_Banner();
    // Reads the request for an ad and clears it in one step, so one request shows one ad. That way
    // in uses a short fade in place of the round one.
    if (std::exchange(globals.isshowFullAdAtLevelScreenFromService, false)) {
        demoClass::ShowFullScreenAd();
        scenes().replace(std::make_unique<FadeTransition>(0.1f, sceneFactories.playArea()));
    } else {
        scenes().replace(TransitionRoundFade::create(1, sceneFactories.playArea()));
    }
}

void MainScreen::onKeyReleased() {
    // One press closes one thing, the picker before the exit prompt. With neither open it asks
    // about leaving, so a second press takes that question back. The tags must match those given
    // to open.
    if (Node* picker = childByTag(LanguageSelectionTag)) {
        picker->removeFromParent();
    } else if (Node* prompt = childByTag(ExitPopupTag)) {
        prompt->removeFromParent();
    } else {
        open<ExitPopup>(*this, kPopupZOrder, ExitPopupTag);
    }
}

}  // namespace fennimore
