// The game's life cycle: the launch, and going to and from the background.
#pragma once

#include "engine/render/Window.h"

namespace fennimore {

class AppDelegate {
public:
    static constexpr const char* kViewName = "Fennimore";
    static constexpr GLAttributes glContextAttributes() { return {}; }

    /// Loads what every screen needs and runs the splash screen. A bad configuration is logged and
    /// shown to the player instead: the result is then false, and the save is untouched.
    bool launch();

    // Both do nothing unless the launch has succeeded.
    void enterBackground();
    void enterForeground();

private:
    bool launched_ = false;
};

}  // namespace fennimore
