/*
 * Switches between the four pages of the hub from a bar of buttons that is itself a child of the
 * open page. A tap marks the new tab at once, and half a second later the new page is opened
 * beside the old one, which is then removed together with this bar. The number of the open tab
 * lives in the globals, so it outlasts the bar. During the tutorial only the tab of the current
 * lesson answers.
 */
#include "rewards/Common_PopupNavigator.h"

#include "core/screen/Toolkit.h"
#include "core/screen/widgets/HintAnimation.h"
#include "rewards/AchivementPopup.h"
#include "rewards/DailyChallange.h"
#include "rewards/Jackpot_Popup.h"
#include "rewards/UpgradePopup.h"

namespace fennimore {
namespace {

// One button of the bar: its picture, its x on the panel, the lesson that allows it during the
// tutorial, and the function that opens its page.
struct Tab {
    std::string_view picture;
    float x;
    std::optional<int> lesson;
    void (*openPage)(Node& holder);
};

// Gives every page type a plain function of the same signature, whose address can stand in the
// table.
template <class Page>
void openPage(Node& holder) {
    open<Page>(holder, 100, ModalPopupTag);
}

// In the order of the HubTab values, which index it. Achievements has no lesson, so its tab does
// not open during the tutorial.
constexpr std::array<Tab, 4> kTabTable{{
    {"AchivementTrophyBtn.png", 95, std::nullopt, openPage<AchivementPopup>},
    {"AchivementJackpotBtn.png", 245, lesson::kOpenJackpot, openPage<Jackpot_Popup>},
    {"AchivementSpeed2xBtn.png", 395, lesson::kOpenUpgrades, openPage<UpgradePopup>},
    {"AchivementDailyChallangeBtn.png", 545, lesson::kFinished, openPage<DailyChallange>},
}};

constexpr Color kOpenTabTint{180, 180, 180};
constexpr int kMarkTag = 10;

constexpr size_t indexOf(HubTab tab) {
    // The tabs are numbered from 1 and the table from 0, so tab 1 reads entry 0.
    return static_cast<size_t>(tab) - 1;
}

bool isOpen(HubTab tab) {
    return globals.PopupCurrentNavigation == static_cast<int>(tab);
}

}  // namespace

std::optional<int> Common_PopupNavigator::lessonOf(HubTab tab) {
    return kTabTable[indexOf(tab)].lesson;
}

Vec2 Common_PopupNavigator::hintPointOf(HubTab tab) {
    return {kTabTable[indexOf(tab)].x, 160};
}

bool Common_PopupNavigator::init() {
    beginScreen("Zelvora : Common_PopupNavigator", Touches::Share);
    Sprite* panel = createSprite(*this, "AchivementBottomPanel.png", {kWindowCentre.x, 110}, 5);
    panel->setAnchor({0.5f, 0});
    for (size_t index = 0; index < buttons_.size(); ++index)
        buttons_[index] = createSprite(*panel, kTabTable[index].picture, {kTabTable[index].x, 56}, 5);
    tintOpenTab();

    achievementMark_ = addMark(HubTab::Achievements);
    challengeMark_ = addMark(HubTab::Challenges);
    scheduleUpdate();
    return true;
}

Sprite& Common_PopupNavigator::buttonOf(HubTab tab) const {
    return *buttons_[indexOf(tab)];
}

Sprite* Common_PopupNavigator::addMark(HubTab tab) const {
    Sprite& button = buttonOf(tab);
    Sprite* mark =
        createSprite(button, "Common_ExclamationMark.png", {button.width() - 10, button.height() - 30});
    mark->setTag(kMarkTag);
    mark->setVisible(false);
    ScaleInOutEffect(mark);
    return mark;
}

void Common_PopupNavigator::tintOpenTab() const {
    for (const HubTab tab : kTabs) buttonOf(tab).setColor(isOpen(tab) ? kOpenTabTint : kWhite);
}

// Asked anew every frame, so a mark disappears as soon as its last reward is claimed, without a
// message from the page.
void Common_PopupNavigator::update(float) {
    achievementMark_->setVisible(isAchivmentAvailable(stage()));
    challengeMark_->setVisible(isDailyChallangeCompleted(stage()));
}

bool Common_PopupNavigator::onTouchesBegan(const Touch& touch) {
    if (globals.isInterStialAdDisplay) return false;
    for (const HubTab tab : kTabs) {
        if (isOpen(tab) || !buttonOf(tab).contains(touch)) continue;
        if (globals.IsWalkThroughHint) {
            // An empty lesson equals no step. Leaving the loop here gives the same result as a
            // touch that hit no tab.
            if (lessonOf(tab) != getWalkThroughHintStep()) break;
            hideTutorialHint();
        }
        select(tab);
        return false;
    }
    return true;
}

void Common_PopupNavigator::hideTutorialHint() const {
    // Either ancestor may be absent, in which case there is nothing of its kind to hide.
    if (auto* playArea = ancestor<PlayArea>()) playArea->hideWalkThroughHintPopup();
    if (auto* hud = ancestor<Hud>()) hud->hintLayer().HideHint();
}

void Common_PopupNavigator::select(HubTab tab) {
    // Stops a second tab from being chosen in the half second before the page is replaced.
    DisableTouch();
    PurchaseEffect(&buttonOf(tab));
    // Set before the tint, which reads it to find the open tab.
    globals.PopupCurrentNavigation = static_cast<int>(tab);
    tintOpenTab();
    run(after(0.5f, [this, tab] { replacePage(tab); }));
}

void Common_PopupNavigator::replacePage(HubTab tab) const {
    Node* page = parent();
    // A page that the player closed in the meantime takes the hub with it.
    if (isClosing() || !page->parent()) return;
    // The new page goes to the old one's parent, so that it is not removed along with the old one.
    kTabTable[indexOf(tab)].openPage(*page->parent());
    // Comes last because this bar is a child of the page and goes with it.
    page->removeFromParent();
}

}  // namespace fennimore
