#include "app/DesktopGame.h"

#include "app/HostInbox.h"
#include "app/Scenes.h"
#include "core/Launch.h"
#include "engine/audio/MixerAudio.h"
#include "engine/desktop/DesktopLoop.h"
#include "engine/desktop/DesktopShell.h"
#include "engine/platform/Store.h"
#include "engine/render/Window.h"

namespace fennimore {
namespace {

/// When the display goes away, as at a logout, Xlib calls `exit` from inside the loop. No local is
/// destroyed then, but the thread's own objects are, before anything else is taken down.
class OnSuddenExit {
public:
    explicit OnSuddenExit(std::function<void()> step) { pending().step = std::move(step); }
    ~OnSuddenExit() { pending().step = nullptr; }

private:
    struct Pending {
        std::function<void()> step;
        ~Pending() {
            if (step) step();
        }
    };
    static Pending& pending() {
        thread_local Pending ofThisThread;
        return ofThisThread;
    }
};

}  // namespace

bool playInWindow(AppDelegate& app, const std::string& assetRoot, const std::string& saveFile) {
    Window window(Window::Kind::Desktop, AppDelegate::kViewName, AppDelegate::glContextAttributes());
    auto ownedShell = std::make_unique<DesktopShell>();
    DesktopShell& desktop = *ownedShell;
    Engine engine({.title = AppDelegate::kViewName, .assetRoot = assetRoot, .saveFile = saveFile},
                  std::make_unique<MixerAudio>(), std::move(ownedShell));
    DesktopLoop loop(window, engine, desktop,
                     {.enterBackground = [&] { app.enterBackground(); },
                      .enterForeground = [&] { app.enterForeground(); }});
    installScenes();

    // The first turn brings what the host has said so far, and starts the renderer, so that sprite
    // sheets are uploaded as they load.
    std::optional<HostInbox::Forwarding> forwarding(hostInbox());
    if (!loop.turn()) return true;

    // Whatever ends the game, a reward that has just come in is saved with the rest.
    const auto lastSave = [&] {
        forwarding.reset();
        const Store::Transaction together;
        mainThread().deliver();
        app.enterBackground();
    };
    const OnSuddenExit displayLost(lastSave);

    // A failed launch lasts until the player has read why.
    const bool launched = app.launch();
    while ((launched || desktop.overlay()) && loop.turn()) continue;
    lastSave();
    return launched;
}

}  // namespace fennimore
