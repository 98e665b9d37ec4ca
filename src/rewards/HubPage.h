// What the four pages of the rewards hub share: the tab bar, a list of rows and the tutorial's steps.
#pragma once

#include <initializer_list>

#include "core/screen/widgets/PagePopup.h"
#include "core/screen/widgets/RowList.h"
#include "rewards/Common_PopupNavigator.h"

namespace fennimore {

class Button;

class HubPage : public PagePopup {
protected:
    /// `beginScreen`, and the tab bar.
    void beginPage(std::string_view screenView);

    /// The list between the title and the tab bar.
    RowList* buildList(int rows, float contentHeight);
    static void dim(std::initializer_list<Node*> nodes);

    /// When the tutorial has led to this page, it goes on to point at the next tab.
    void teachNextTab(int thisLesson, HubTab next, std::string_view text);
};

}  // namespace fennimore
