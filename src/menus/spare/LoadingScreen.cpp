/*
 * Stops the music, drops cached textures and shows a loading animation, then moves on by timer.
 * Redirect may ask for an ad first and replaces the scene 0.2 seconds later, about 4 seconds after
 * init.
 */
#include "menus/spare/LoadingScreen.h"

#include "core/host/demoClass.h"
#include "core/screen/Toolkit.h"
#include "core/screen/widgets/LoadingOverlay.h"
#include "engine/assets/TextureCache.h"
#include "engine/scene/SceneManager.h"

namespace fennimore {

std::unique_ptr<Scene> LoadingScreen::createScene(int target) {
    auto scene = std::make_unique<Scene>();
    // Set only once the screen is open, which is early enough because nothing reads it before
    // Redirect's timer fires.
    open<LoadingScreen>(*scene)->target_ = target;
    return scene;
}

bool LoadingScreen::init() {
    beginScreen("Zelvora : LoadingScreen", Touches::Share);
    audio().stopMusic();
    run(after(0.3f, [] { audio().playEffect("car skid 1.mp3"); }));
    // Done before the overlay is built, so that it doesn't drop the overlay's own pictures.
    textures().clear();

    auto* overlay = add<LoadingOverlay>(kWindowCentre.x);
    overlay->run(forever(overlay->dotCycle()));
    scheduleOnce("Redirect", 3.85f, [this] { Redirect(); });

    globals.isMainScreen = false;
    if (!globals.isIphone5) setScale(0.75f, 1);
    return true;
}

void LoadingScreen::Redirect() {
    if (!globals.isMainScreen && !globals.IsPlayTap) demoClass::ShowFullScreenAd();
    run(after(0.2f, [this] {
        if (target_ == kToTitle) scenes().replace(sceneFactories.title());
        if (target_ == kToPlayArea) scenes().replace(sceneFactories.playArea());
    }));
}

}  // namespace fennimore
