// Owns the engine's services and turns the wheel: a frame, a touch, a key, a picture of it all.
// Whoever has the main loop calls in, always from one thread.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Input.h"

namespace fennimore {

class Audio;
class DrawList;
class Shell;

class Engine {
public:
    struct Options {
        std::string title;  ///< of its message boxes
        std::string assetRoot;
        std::string saveFile;
    };

    /// Throws StoreError when the save cannot be used. An engine that has drawn must be destroyed
    /// before its window.
    Engine(const Options& options, std::unique_ptr<Audio> audio, std::unique_ptr<Shell> shell);
    ~Engine();

    /// A sixtieth of a second. While paused it only delivers the mail.
    void frame();
    /// In design points. A paused game takes no input.
    void touch(TouchPhase phase, Vec2 location);
    void backKey();

    bool paused() const;
    bool quitRequested() const;

    /// The frame as batches; needs no GL.
    const DrawList& compose();
    /// Composes the frame and draws it into the current GL context.
    void draw(int widthPixels, int heightPixels);

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace fennimore
