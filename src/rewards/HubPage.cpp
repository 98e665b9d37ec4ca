/*
 * Builds the parts that the hub's pages share and leads the tutorial from one tab to the next,
 * recording the new lesson before the hint for it appears.
 */
#include "rewards/HubPage.h"

#include "core/screen/Toolkit.h"
#include "core/screen/widgets/HintAnimation.h"

namespace fennimore {
namespace {

constexpr float kSecondsBeforeHint = 2;

}  // namespace

void HubPage::beginPage(std::string_view screenView) {
    beginScreen(screenView, Touches::Swallow);
    open<Common_PopupNavigator>(*this, 100);
}

RowList* HubPage::buildList(int rows, float contentHeight) {
    return RowList::addTo(*this, {.bottom = 220,
                                  .height = kWindow.height - 420,
                                  .contentHeight = contentHeight,
                                  .rows = rows,
                                  .lineAbove = 100});
}

void HubPage::dim(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) node->setOpacity(kDimmed);
}

// Does nothing unless the tutorial is running and stands at thisLesson. The text is kept as a view
// until the pause is over, so its characters must outlive the call, as a literal's do.
void HubPage::teachNextTab(int thisLesson, HubTab next, std::string_view text) {
    if (!globals.IsWalkThroughHint || getWalkThroughHintStep() != thisLesson) return;
    // The next tab must have a lesson, or value() throws.
    goToLesson(Common_PopupNavigator::lessonOf(next).value());
    lockInputFor(kSecondsBeforeHint, [this, target = Common_PopupNavigator::hintPointOf(next), text] {
        if (auto* hud = ancestor<Hud>()) {
            hud->hintLayer().BlinkHint(target, 0.5f, HintAnimation::kForever);
            hud->hintLayer().hand().setRotation(-90);
        }
        if (auto* playArea = ancestor<PlayArea>()) playArea->showWalkThrougHintPopup(target, 1, text);
    });
}

}  // namespace fennimore
