#include "rewards/HubPage.h"

#include "core/screen/HintAnimation.h"
#include "core/screen/Toolkit.h"

namespace fennimore {
namespace {

constexpr float kRowHeight = 200;
constexpr float kSecondsBeforeHint = 2;

}  // namespace

void HubPage::beginPage(std::string_view screenView) {
    beginScreen(screenView, Touches::Swallow);
    open<Common_PopupNavigator>(*this, 100);
}

ScrollView* HubPage::buildList(int rows, float contentHeight) {
    auto* list = addChild(std::make_unique<ScrollView>(Size{kWindow.width, kWindow.height - 420},
                                                       Size{kWindow.width, contentHeight}),
                          1);
    list->setPosition({0, 220});

    const auto drawLine = [list](float y) {
        createSprite(list->inner(), "Store_ItemSaperator.png", {kWindowCentre.x, y}, 2);
    };
    for (int row = 0; row < rows; ++row) drawLine(rowY(*list, row) + kRowHeight / 2);
    drawLine(rowY(*list, rows - 1) - 110);
    return list;
}

float HubPage::rowY(const ScrollView& list, int row) {
    return list.inner().height() - kRowHeight * (static_cast<float>(row) + 0.5f);
}

ProgressBar* HubPage::createProgress(Node& parent, std::string_view frame, Vec2 position,
                                     ProgressBar::Fill fill) {
    auto* bar = parent.add<ProgressBar>(framePicture(frame), fill);
    bar->setPosition(position);
    return bar;
}

void HubPage::dim(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) node->setOpacity(kDimmed);
}

void HubPage::acknowledge(Button& button) {
    audio().playEffect("car purchase.mp3");
    TapEffect(&button);
}

void HubPage::teachNextTab(int thisLesson, HubTab next, std::string_view text) {
    if (!globals.IsWalkThroughHint || getWalkThroughHintStep() != thisLesson) return;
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
