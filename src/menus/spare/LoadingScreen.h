// A scene to stand between the title screen and the play area, with room for a full-screen ad.
#pragma once

#include "core/screen/Screen.h"
#include "menus/Pausing.h"

namespace fennimore {

class LoadingScreen : public ScreenOf<LoadingScreen> {
public:
    static constexpr int kToTitle = 0;
    static constexpr int kToPlayArea = 1;

    /// With any other target it never moves on.
    static std::unique_ptr<Scene> createScene(int target = kToTitle);

    bool init() override;

    void PauseAllActivity() { pauseSurroundings(*this, true); }
    void ResumeAllActivity() { pauseSurroundings(*this, false); }
    void ResumeActivity() { ResumeAllActivity(); }
    void moreAppPageCloseCallback() { ResumeAllActivity(); }

private:
    void Redirect();

    int target_ = kToTitle;
};

}  // namespace fennimore
