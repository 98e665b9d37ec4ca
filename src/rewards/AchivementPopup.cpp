/*
 * Lists the achievements with their progress and pays out diamonds for the completed ones.
 * Progress and completion are read once as the page opens, and the rows are built from them.
 * Whether a reward has been claimed is read from the save instead, both when a row is built and
 * when its button is pressed. A claim changes its row in place, without rebuilding the list.
 */
#include "rewards/AchivementPopup.h"

#include "core/screen/Toolkit.h"
#include "core/screen/effects/Flights.h"

namespace fennimore {

bool AchivementPopup::init() {
    globals.PopupCurrentNavigation = static_cast<int>(HubTab::Achievements);
    beginPage("Zelvora : AchivementPopup");
    buildFrame({.title = "Achievement", .titleSize = 60, .titleShift = -10});
    // The percentages and completion flags must be filled in before createAchievement(), because
    // buildRow() reads them to decide what a row shows.
    setValue();
    SetTaskCmplt();
    createAchievement();
    teachNextTab(lesson::kOpenAchievements, HubTab::Jackpot, "Here, You Will Get Free Rewards!");
    return true;
}

void AchivementPopup::setValue() {
    for (int index = 0; index < kAchievementCount; ++index)
        rows_[index].percent = kAchievements[index].percent(stage());
}

void AchivementPopup::SetTaskCmplt() {
    for (int index = 0; index < kAchievementCount; ++index)
        rows_[index].complete = isAchievementReached(index, stage());
}

void AchivementPopup::createAchievement() {
    list_ = buildList(kAchievementCount, kWindow.height + 9100);
    for (int index = 0; index < kAchievementCount; ++index) buildRow(index);
}

void AchivementPopup::buildRow(int index) {
    const Achievement& achievement = kAchievements[index];
    Row& row = rows_[index];
    Node& list = list_->inner();
    const float y = list_->rowY(index);

    Sprite* trophy = createSprite(list, "AchivementTrophy.png", {70, y}, 2);
    Label* title = LabelCreate(list, achievement.title, {.at = {270, y + 40}, .size = 60, .box = {250, 40}});
    Label* description = LabelCreate(list, achievement.description(stage()),
                                     {.at = {270, y - 30}, .size = 30, .box = {280, 150}, .color = kGreen});

    row.diamond = createSprite(list, "AchivementDiamond.png", {440, y + 25}, 2);
    addLabel(*row.diamond, fmt::format("x{}", achievement.diamonds),
             {.at = {row.diamond->width() / 2, -30}, .size = 40, .box = {150, 70}});

    row.button = createButton(list, "AchivementClaimButton.png", {550, y},
                              [this, index] { AchievementActionPressed(index); });
    row.button->setVisible(row.complete);
    row.buttonLabel = LabelCreate(
        *row.button, "Claim", {.at = row.button->centre(), .size = 40, .box = {150, 70}, .color = kBlack});

    // A row takes one of three forms: claimed, dimmed and without its diamond; complete, with the
    // Claim button showing; or unfinished, with a gauge in the button's place.
    if (GetAchivmentStatus(index, stage())) {
        dim({trophy, title, description});
        showAchieved(row);
    } else if (!row.complete) {
        buildGauge(row.percent, {550, y - 10});
    }
}

void AchivementPopup::buildGauge(int percent, Vec2 position) {
    Sprite* gauge = createSprite(list_->inner(), "AchivementProgressBack.png", position, 2);
    createProgress(*gauge, "AchivementProgress.png", gauge->centre(), ProgressBar::Fill::Upwards)
        ->setPercentage(static_cast<float>(percent));
    createLabelSystem(*gauge, fmt::format("{}%", percent), "Arial", {gauge->width() / 2 - 5, 0}, 30, kWhite,
                      1);
}

void AchivementPopup::showAchieved(const Row& row) {
    row.diamond->setVisible(false);
    row.buttonLabel->setText(MultiLanguage("Achieved"));
    dim({row.button, row.buttonLabel});
}

void AchivementPopup::AchievementActionPressed(int index) {
    // The saved status is what stops a second claim, since the button stays in place after the
    // first one.
    if (globals.IsWalkThroughHint || GetAchivmentStatus(index, stage())) return;
    Button* button = rows_[index].button;
    PurchaseEffect(button);
    // Saved before the diamonds are sent off, so that another press during their flight finds the
    // reward already claimed.
    SetAchivmentStatus(index, stage());
    DC_setTotalAchievementComplete(stage());
    showAchieved(rows_[index]);

    // The list holds still until the diamonds have left the button, and the page stays for their flight.
    list_->setTouchEnabled(false);
    // The page cannot be closed for 2.5 seconds, since mayClose() asks isHeldOff(), while the list
    // scrolls again after 0.5.
    holdOffFor(2.5f);
    AddDimondToPanel(*this, button->positionIn(*this), kAchievements[index].diamonds, 0.5f);
    run(after(0.5f, [this] { list_->setTouchEnabled(true); }));
}

bool AchivementPopup::mayClose() const {
    // During the tutorial the page stays open, so the player can only go on through the lesson.
    return !globals.IsWalkThroughHint && !isHeldOff();
}

}  // namespace fennimore
