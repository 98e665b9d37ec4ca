// The game's life cycle: the launch, and going to and from the background.
#pragma once

namespace fennimore {

struct GLContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int samples = 0;
};

class AppDelegate {
public:
    static constexpr const char* kViewName = "Fennimore";
    static constexpr GLContextAttributes glContextAttributes() { return {}; }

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
