/*
 * Runs the game in separate calls: `frame` moves time on, `touch` and `backKey` pass on input, and
 * `draw` turns the scenes into batches and renders them. Each call that may change the game wraps
 * its work in a store frame and settles scene changes before closing it. The services live
 * together in one struct, whose member order decides which is built first and destroyed last.
 */
#include "engine/Engine.h"

#include "engine/EngineWork.h"

#include "engine/assets/Files.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/Audio.h"
#include "engine/effects/ParticleRecipe.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"
#include "engine/platform/Mailbox.h"
#include "engine/platform/Random.h"
#include "engine/platform/Shell.h"
#include "engine/platform/Store.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Font.h"

namespace fennimore {

// Each may use those above it, also while it is destroyed.
struct Engine::Services {
    Services(const Options& options, std::unique_ptr<Audio> audio, std::unique_ptr<Shell> shell)
        : audio(std::move(audio)),
          shell(std::move(shell)),
          files(options.assetRoot),
          store(options.saveFile, [this, title = options.title](const std::string& message) {
              // The constructor's parameter of the same name has been moved from, so the message
              // goes through the member. That member is declared above the store and is therefore
              // ready even while the store is being constructed.
              this->shell->showMessage(message, title);
          }) {}

    std::unique_ptr<Audio> audio;
    std::unique_ptr<Shell> shell;
    Mailbox mailbox;
    Http http;
    Clock clock;
    Random random;
    Files files;
    Store store;
    // Empty until the first `draw`, so that an engine which only composes needs no GL.
    std::optional<Renderer> renderer;
    TextureCache textures;
    SpriteFrameCache spriteFrames;
    FontCache fonts;
    ParticleRecipes particleRecipes;
    Input input;
    Scheduler scheduler;
    SceneManager scenes;
    DrawList drawList;
};

Engine::Engine(const Options& options, std::unique_ptr<Audio> audio, std::unique_ptr<Shell> shell)
    : services_(std::make_unique<Services>(options, std::move(audio), std::move(shell))) {}

Engine::~Engine() = default;

void Engine::frame() {
    // First, so that the store's upkeep sees the moment of the frame.
    wallClock().advance(kFrameSeconds);
    store().beginFrame();
    // Mail is delivered inside the store frame and before the pause test, so it arrives in a
    // paused game too.
    mainThread().deliver();
    if (!paused()) {
        {
            // The inner braces end each `NamedWork` together with its step, so that each step is
            // timed alone.
            const NamedWork work("scene change");
            scenes().settle();
        }
        {
            const NamedWork work("actions and timers");
            services_->scheduler.tick(kFrameSeconds);
        }
        const NamedWork work("scene change");
        // Settles again for the scene changes that actions and timers have just asked for.
        scenes().settle();
    }
    store().endFrame();
}

// To the store an event is a frame: saved whole or not at all, and never waiting long for another writer.
void Engine::touch(TouchPhase phase, Vec2 location) {
    const NamedWork work("touch");
    store().beginFrame();
    // A paused game turns every phase into a cancellation, so a press begun before the pause
    // cannot end as a tap.
    input().touch(paused() ? TouchPhase::Cancelled : phase, location);
    scenes().settle();
    store().endFrame();
}

void Engine::backKey() {
    if (paused()) return;
    const NamedWork work("back key");
    store().beginFrame();
    input().backKey();
    scenes().settle();
    store().endFrame();
}

bool Engine::paused() const {
    return services_->scenes.isPaused();
}

bool Engine::quitRequested() const {
    return services_->scenes.quitRequested();
}

const DrawList& Engine::compose() {
    const NamedWork work("composing");
    // The list is kept between calls, so the reference returned holds this picture only until the
    // next `compose`.
    DrawList& list = services_->drawList;
    list.clear();
    for (const Scene* scene : scenes().onScreen()) scene->visit(list, {});
    if (const Node* overlay = shell().overlay()) overlay->visit(list, {});
    list.finish();
    return list;
}

void Engine::draw(int widthPixels, int heightPixels) {
    // Made here because a GL context is current by now, which the constructor does not ask for.
    if (!services_->renderer) services_->renderer.emplace();
    const DrawList& list = compose();
    const NamedWork work("GL");
    services_->renderer->draw(list, widthPixels, heightPixels);
}

}  // namespace fennimore
