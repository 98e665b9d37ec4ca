/*
 * Starts SDL's video, then opens a window, then a context in it, each step needing the one before.
 * The members are declared in that order, so they are torn down in reverse, also when the
 * constructor throws halfway. Every failure comes out as a std::runtime_error.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/Geometry.h"

namespace fennimore {
namespace {

constexpr const char* kNoDisplay = "there is no display to open a window on";

/// Leaves room for a title bar.
float scaleThatFitsTheScreen() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return 1;
    // Only ever shrinks: on a screen with 1000 usable units of height, the window gets at most
    // 920.
    return std::min(1.f, 0.92f * static_cast<float>(screen.h) / kWindow.height);
}

}  // namespace

Window::Video::Video(Kind kind) {
    // The override priority beats a driver named in the environment. It must be set before the
    // video starts, which is when SDL picks the driver.
    if (kind == Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise catch the interrupt and terminate signals and turn them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("{} ({})", kNoDisplay, SDL_GetError()));

    // Left to itself, SDL falls back to a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    // A hint that is set means the driver was asked for, as it is for `Kind::Offscreen` above, so
    // only an unrequested fallback is refused.
    if (invisible && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run for an object whose constructor throws, so the subsystem is
        // closed by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(kNoDisplay);
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind, const std::string& title, const GLAttributes& attributes) : video_(kind) {
    // SDL reads these attributes when it creates the window and the context, so they have to come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisampling);

    const bool desktop = kind == Kind::Desktop;
    const float scale = desktop ? scaleThatFitsTheScreen() : 1;
    window_.reset(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        static_cast<int>(kWindow.width * scale), static_cast<int>(kWindow.height * scale),
        SDL_WINDOW_OPENGL | (desktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0)));
    // Without a window `context_` stays empty, so the one check below covers both failures.
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_)
        throw std::runtime_error(fmt::format("cannot open an OpenGL ES 2 window ({})", SDL_GetError()));
}

Window::Pixels Window::drawableSize() const {
    Pixels size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

void Window::present() const {
    SDL_GL_SwapWindow(window_.get());
}

void Window::destroyWindow(SDL_Window* window) {
    SDL_DestroyWindow(window);
}

void Window::destroyContext(void* context) {
    SDL_GL_DeleteContext(context);
}

}  // namespace fennimore
