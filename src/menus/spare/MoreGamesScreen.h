// A turning gallery of the games that the host promotes.
#pragma once

#include <vector>

#include "core/screen/Screen.h"
#include "menus/Pausing.h"

namespace fennimore {

class Sprite;

class MoreGamesScreen : public ScreenOf<MoreGamesScreen> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;

    // Both calls dereference the parent, so the screen must already be attached to one. Only the
    // flag tells pausing from resuming.
    void PauseAllActivity() { pauseRecursive(*parent(), true); }
    void ResumeAllActivity() { pauseRecursive(*parent(), false); }

private:
    void buildGallery(Sprite& board);
    void buildControls(Sprite& board);
    void RefreshMoreInterstital();
    void markCurrentDot();
    void close();

    Sprite* picture_ = nullptr;
    Sprite* close_ = nullptr;
    Sprite* download_ = nullptr;
    Sprite* cancel_ = nullptr;
    std::vector<Sprite*> dots_;
    // Unsigned: stepping back from 0 gives a huge number rather than -1, so wrap before
    // subtracting.
    size_t current_ = 0;
};

}  // namespace fennimore
