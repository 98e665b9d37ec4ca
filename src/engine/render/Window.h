// An SDL window with a current OpenGL ES 2 context.
#pragma once

#include <string>

#include "engine/platform/Handle.h"

struct SDL_Window;

namespace fennimore {

/// Bits of each kind, and samples.
struct GLAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
    int multisampling = 0;
};

class Window {
public:
    enum class Kind {
        Desktop,    ///< resizable, and at first of a size that fits the screen
        Offscreen,  ///< at the design size; needs no display
    };
    struct Pixels {
        int width = 0;
        int height = 0;
    };

    /// Throws std::runtime_error, with a message for the player, when there is no display or no context.
    Window(Kind kind, const std::string& title, const GLAttributes& attributes = {});

    SDL_Window* handle() const { return window_.get(); }
    Pixels drawableSize() const;
    void present() const;

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };
    static void destroyWindow(SDL_Window* window);
    static void destroyContext(void* context);

    Video video_;
    Handle<SDL_Window, destroyWindow> window_;
    Handle<void, destroyContext> context_;
};

}  // namespace fennimore
