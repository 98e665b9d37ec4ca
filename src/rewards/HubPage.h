// What the four pages of the rewards hub share: the tab bar, a list of rows and the tutorial's steps.
#pragma once

#include <initializer_list>

#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "rewards/Common_PopupNavigator.h"
#include "rewards/RewardsPopup.h"

namespace fennimore {

class Button;

class HubPage : public RewardsPopup {
protected:
    /// `beginScreen`, and the tab bar.
    void beginPage(std::string_view screenView);

    /// The list between the title and the tab bar, with a line around each of its rows.
    ScrollView* buildList(int rows, float contentHeight);
    /// The centre line of a row in the list's content.
    static float rowY(const ScrollView& list, int row);

    static ProgressBar* createProgress(Node& parent, std::string_view frame, Vec2 position,
                                       ProgressBar::Fill fill);
    static void dim(std::initializer_list<Node*> nodes);
    /// The sound and the squash of a claim or a purchase.
    static void acknowledge(Button& button);

    /// When the tutorial has led to this page, it goes on to point at the next tab.
    void teachNextTab(int thisLesson, HubTab next, std::string_view text);
};

}  // namespace fennimore
