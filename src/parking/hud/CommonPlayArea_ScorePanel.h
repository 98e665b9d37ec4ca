#pragma once

#include "core/screen/HintAnimation.h"
#include "core/screen/Hosts.h"
#include "core/screen/Screen.h"
#include "core/state/Terms.h"

namespace fennimore {

class CommonPlayArea_ScorePanel : public ScreenOf<CommonPlayArea_ScorePanel>, public Hud {
public:
    bool init() override { return true; }

    HintAnimation& hintLayer() override { return *hint_; }
    Node& character() override { return *node_; }
    Node& menuButton() override { return *node_; }

    void hideMapButton() {}
    /// With the parking icon, as when the lot has been closed.
    void showMapButton() {}
    Vec2 coinIconPosition() const { return {185, 1015}; }
    void showEarningsPerSecond(Coins) {}

    /// While a first-use hint points at a booster: the buttons of the HUD and of the lot.
    void dimButtonsForHint() {}
    void restoreButtonsAfterHint() {}
    /// The character, menu, leaderboard, energy and diamond buttons, at the end of the shop lessons.
    void restoreButtonsAfterTutorial() {}

private:
    HintAnimation* hint_ = HintAnimation::addTo(*this, 2000);
    Node* node_ = add<Node>();
};

}  // namespace fennimore
