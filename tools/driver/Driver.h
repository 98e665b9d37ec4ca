// The real game with its real assets and store, but no display, sound card or host, and with time
// that passes only when asked. `tools/drive`, the tests and the benchmark all play through this class.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Launch.h"
#include "driver/RecordingHost.h"
#include "driver/ScreenTree.h"
#include "driver/TempFolder.h"
#include "engine/Engine.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/platform/RecordingShell.h"
#include "engine/render/Image.h"
#include "engine/render/Window.h"

namespace fennimore {

/// One launch of the game. Destroying it is as good as a kill: no background step runs.
class Driver {
public:
    /// Heard plays the sound through the real mixer, to whatever device SDL is given, instead of noting it.
    enum class Sound { Recorded, Heard };

    /// Without a file the save is a fresh temporary one.
    explicit Driver(const std::string& saveFile = {}, const std::string& assetRoot = FENNIMORE_ASSETS,
                    Sound sound = Sound::Recorded);

    /// Runs the launch step; false when it refuses the configuration.
    bool launch();
    void background();
    void foreground();
    /// Kills the game and starts a new one on the same save, not yet launched. The clock goes on.
    void restart();

    void frame();
    void wait(double seconds);

    // Each is one event and then one frame.
    void down(Vec2 point) { touch(TouchPhase::Began, point); }
    void move(Vec2 point) { touch(TouchPhase::Moved, point); }
    void up(Vec2 point) { touch(TouchPhase::Ended, point); }
    void back();
    /// A host callback by its Java name; false when there is none.
    bool callback(std::string_view name, std::string_view argument = {});

    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to);

    /// Draws the frame. Only the first call opens a GL context.
    Image screenshot();
    void draw();

    /// Hears of the end of every frame and every event: the moments at which the save may change.
    void afterEachStep(std::function<void()> listener) { afterStep_ = std::move(listener); }

    const std::string& saveFile() const { return options_.saveFile; }
    Engine& engine() { return *engine_; }
    RecordingHost& host() { return host_; }
    /// While the sound is recorded.
    RecordingAudio& sound() { return *audio_; }
    RecordingShell& desktop() { return *shell_; }

private:
    void start();
    void touch(TouchPhase phase, Vec2 point);

    std::optional<TempFolder> temporaryFolder_;
    Engine::Options options_;
    Sound sound_;
    std::function<void()> afterStep_ = [] {};
    std::optional<Window> window_;
    RecordingHost host_;
    RecordingAudio* audio_ = nullptr;
    RecordingShell* shell_ = nullptr;
    std::unique_ptr<Engine> engine_;
    AppDelegate app_;
};

}  // namespace fennimore
