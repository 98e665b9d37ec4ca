// The first scene of every launch. It restores the player's choices, does what is due once a day, and
// hands over to the title screen.
#pragma once

#include <string>
#include <vector>

#include "core/screen/Screen.h"

namespace fennimore {

class SplashScreen : public ScreenOf<SplashScreen> {
public:
    static constexpr float kSeconds = 10;

    bool init() override;

    /// Loads the sprite sheets, before which no frame of them can be shown, and starts the title screen.
    void RunMyScene();
    /// For a host that mounts the assets from an expansion file: scheduled under `kExpansionCheck`, it
    /// hands over as soon as they are there.
    void CheckOBB();
    static constexpr std::string_view kExpansionCheck = "CheckOBB";

private:
    void handOverAfter(float seconds);
    /// The sheets are loaded one by one during the wait, so that the hand-over has nothing left to do.
    void loadNextSheet();

    int sheetsLoaded_ = 0;
    std::vector<std::string> unusable_;
};

}  // namespace fennimore
