// A fixture that opens the rewards on a bare scene, so that nothing but them moves the balances.
#pragma once

#include "engine/ui/ProgressBar.h"
#include "rewards/AchivementPopup.h"
#include "support/GameTest.h"

namespace fennimore {

// The running scene holds nothing but what a test opens, which is what lets isAnythingOpen judge
// by its children. A subclass that skips this SetUp loses that.
class RewardsTest : public GameTest {
protected:
    void SetUp() override {
        toTitle();
        setDEfDiamond(0);
        scenes().replace(std::make_unique<Scene>());
        // Lets the new scene take over before a test opens anything on it.
        game().frame();
    }

    static Node& holder() { return *scenes().running(); }
    static bool isAnythingOpen() { return !holder().children().empty(); }

    void tapTab(HubTab tab) { tap(Common_PopupNavigator::hintPointOf(tab)); }

    void openHub(HubTab tab = HubTab::Achievements) {
        open<AchivementPopup>(holder(), 100, ModalPopupTag);
        tapTab(tab);
        // A tab takes half a second to replace the page.
        wait(0.6);
    }

    // The default of 10:00 leaves 14 hours until midnight. The month comes last, as few tests
    // change it.
    static void setClock(int day, int hour = 10, int minute = 0, int month = 3) {
        wallClock().set({.year = 2026, .month = month, .day = day, .hour = hour, .minute = minute});
    }

    static std::vector<float> barPercentages(std::string_view picture) {
        std::vector<float> found;
        // The cast throws if the picture is not on a progress bar.
        for (const Shown& bar : allShown(picture))
            found.push_back(dynamic_cast<ProgressBar&>(*bar.node).percentage());
        return found;
    }
};

}  // namespace fennimore
