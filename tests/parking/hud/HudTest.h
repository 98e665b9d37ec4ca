// The fixture of the HUD and of the popups that it opens.
#pragma once

#include "core/screen/Screen.h"
#include "parking/hud/CommonPlayArea_ScorePanel.h"
#include "support/GameTest.h"

namespace fennimore {

/// Starts on the title of a fresh install, with the day's gift out of the way.
class HudTest : public GameTest {
protected:
    HudTest() {
        toTitle();
        globals.isRewardAvailable = false;
    }

    static CommonPlayArea_ScorePanel& hud() { return *find<CommonPlayArea_ScorePanel>(); }

    /// Fills the level bar and waits for its popup.
    void levelUp() {
        setLevelProgress(kFullLevelProgress, hud().stage());
        wait(0.3);
    }
};

}  // namespace fennimore
