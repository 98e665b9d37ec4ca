/*
 * Reads the stage's counts once, in init, and turns them into labels that are not updated
 * afterwards. The heading and the two totals go into records_, which ShowPopup hands to popIn once
 * the frame has been shown. The list by car belongs to a scroll view and isn't among them.
 */
#include "menus/ingame/Popup_Stats.h"

#include "core/screen/Toolkit.h"
#include "engine/ui/ScrollView.h"
#include "menus/ingame/CarNames.h"

namespace fennimore {
namespace {

constexpr float kTextSize = 36;
constexpr int kRowHeight = 50;
constexpr Size kCell{312, 64};
/// As wide as a caption can be about its centre without running off the screen.
constexpr Size kCaptionBox{244, 54};

}  // namespace

bool Popup_Stats::init() {
    beginScreen("Zelvorar : Popup_Stats", Touches::Swallow);
    buildFrame("Status", Look::FullScreen);
    records_.push_back(LabelCreate(panel(), "Records", {.at = {320, 880}, .size = kTextSize, .box = kCell}));
    addRecord("Merges Done", getTotalCarMergedInStage(stage()), 820);
    addRecord("Car Purchased", getTotalCarPurchasedInStage(stage()), 764);
    buildList();
    return true;
}

void Popup_Stats::addRecord(std::string_view caption, int value, float y) {
    // Caption first, then value: the order of the pushes is the order of appearance.
    records_.push_back(
        LabelCreate(panel(), caption, {.at = {128, y}, .size = kTextSize, .box = kCaptionBox}));
    records_.push_back(
        addLabel(panel(), std::to_string(value), {.at = {561, y}, .size = kTextSize, .box = {304, 40}}));
}

void Popup_Stats::buildList() {
    auto* list = panel().add<ScrollView>(Size{600, 600}, Size{600, kCarLevelCount * kRowHeight + 30});
    list->setPosition({60, 110});
    for (int level = 1; level <= kCarLevelCount; ++level) {
        // y grows upwards, so the lowest level gets the largest value. With 10 levels, say, the
        // content is 530 high, level 1 stands at 500 and level 10 at 50.
        const int y = (kCarLevelCount + 1 - level) * kRowHeight;
        LabelCreate(list->inner(), knownCarName(stage(), level),
                    {.at = {160, y}, .size = kTextSize, .box = kCell, .horizontal = HAlign::Left});
        // Takes level before stage, unlike knownCarName. The count is shown even where the name is
        // still hidden.
        addLabel(list->inner(), std::to_string(getTotalTimesParticularCarMergedInStage(level, stage())),
                 {.at = {500, y}, .size = kTextSize, .box = kCell});
    }
}

void Popup_Stats::ShowPopup() {
    PopupFrame::ShowPopup();
    popIn(records_);
}

}  // namespace fennimore
