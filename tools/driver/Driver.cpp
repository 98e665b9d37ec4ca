/*
 * Runs the game's engine in this process and moves its time on frame by frame. Input goes to the
 * engine or the app, then the listener is told; touches, the back key and host callbacks also run
 * a frame, after which it is told again. Building and restarting share start, which makes a new
 * engine and resets the app state, the globals and the settings. The listener, the recorded host
 * and the window outlive a restart.
 */
#include "driver/Driver.h"

#include "app/Scenes.h"
#include "core/Globals.h"
#include "core/Settings.h"
#include "core/host/HostCallbacks.h"
#include "engine/audio/MixerAudio.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Store.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"

namespace fennimore {
namespace {

constexpr int kWidth = static_cast<int>(kWindow.width);
constexpr int kHeight = static_cast<int>(kWindow.height);
constexpr int kMovesPerDrag = 6;

}  // namespace

Driver::Driver(const std::string& saveFile, const std::string& assetRoot, Sound sound)
    : options_{.title = AppDelegate::kViewName,
               .assetRoot = assetRoot,
               .saveFile = saveFile.empty() ? temporaryFolder_.emplace() / "save.db" : saveFile},
      sound_(sound) {
    start();
}

void Driver::start() {
    std::unique_ptr<Audio> audio;
    if (sound_ == Sound::Heard) {
        audio = std::make_unique<MixerAudio>();
    } else {
        auto recorder = std::make_unique<RecordingAudio>();
        // The engine owns the recorder and the shell; these pointers are borrowed and change with
        // each start. When the sound is heard, audio_ stays null.
        audio_ = recorder.get();
        audio = std::move(recorder);
    }
    auto shell = std::make_unique<RecordingShell>();
    shell_ = shell.get();
    engine_ = std::make_unique<Engine>(options_, std::move(audio), std::move(shell));

    wallClock().set(wallClock().now());  // from now on it follows the frames

    // What a new process would start with.
    app_ = {};
    globals = {};
    settings() = Settings::load();
    installScenes();
}

bool Driver::launch() {
    const bool launched = app_.launch();
    scenes().settle();
    afterStep_();
    return launched;
}

void Driver::background() {
    app_.enterBackground();
    afterStep_();
}

void Driver::foreground() {
    app_.enterForeground();
    afterStep_();
}

void Driver::restart() {
    const LocalTime now = wallClock().now();
    // Must come before start. Assigning a new engine there would destroy the old one only after
    // the new one was built, and both would be alive on the same save.
    engine_.reset();
    start();
    // Puts back the time from before the restart, as start sets the clock itself.
    wallClock().set(now);
}

void Driver::frame() {
    engine_->frame();
    afterStep_();
}

void Driver::wait(double seconds) {
    // Rounds to whole frames, so a wait shorter than half a frame runs none.
    for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames) frame();
}

void Driver::touch(TouchPhase phase, Vec2 point) {
    engine_->touch(phase, point);
    afterStep_();
    frame();
}

void Driver::back() {
    engine_->backKey();
    afterStep_();
    frame();
}

bool Driver::callback(std::string_view name, std::string_view argument) {
    bool known = false;
    {
        // The block ends the transaction before the listener is told and the frame runs.
        const Store::Transaction transaction;
        known = callHostCallback(name, argument);
    }
    afterStep_();
    frame();
    return known;
}

void Driver::tap(Vec2 point) {
    down(point);
    up(point);
}

void Driver::drag(Vec2 from, Vec2 to) {
    down(from);
    // The sixth move lands exactly on `to`, so the finger is already there when it lifts. A drag
    // takes eight frames in all.
    for (int step = 1; step <= kMovesPerDrag; ++step)
        move(mix(from, to, static_cast<float>(step) / kMovesPerDrag));
    up(to);
}

void Driver::draw() {
    if (!window_) window_.emplace(Window::Kind::Offscreen, AppDelegate::kViewName);
    engine_->draw(kWidth, kHeight);
}

Image Driver::screenshot() {
    draw();
    return Renderer::readPixels(kWidth, kHeight);
}

}  // namespace fennimore
