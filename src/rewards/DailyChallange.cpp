#include "rewards/DailyChallange.h"

#include "core/screen/Toolkit.h"
#include "core/screen/effects/Flights.h"
#include "engine/platform/Log.h"

namespace fennimore {
namespace {

constexpr std::string_view kTimer = "dailyChallengeTimer";
/// It always holds the challenge to watch videos.
constexpr int kVideoSlot = 0;

}  // namespace

bool DailyChallange::init() {
    beginPage("Zelvora : DailyChallange");
    shownSet_ = dateOfDailyChallenges();
    logDebug("DC_setTotalVideoWatched()=={}", DC_getTotalVideoWatched(stage()));
    buildFrame({.title = "Daily Challange"});
    createDailyChallange();

    countdown_ = addChild(std::make_unique<Label>(" ", fonts().file(kRoundedFont), 100), 10);
    countdown_->setPosition({kWindowCentre.x, 275});
    countdown_->fit({600, 40});
    countdown_->setBold();
    schedule(kTimer, 1, [this] { dailyChallengeTimer(); });
    dailyChallengeTimer();

    // This page is the tutorial's last stop.
    globals.IsWalkThroughHint = false;
    return true;
}

void DailyChallange::createDailyChallange() {
    RowList* list = buildList(kChallengeSlotCount, kWindow.height + 10390);
    list->setTouchEnabled(false);
    for (int slot = 0; slot < kChallengeSlotCount; ++slot) {
        rows_[slot] = buildRow(list->inner(), slot, list->rowY(slot));
        if (GetChallangeStatus(slot)) showClaimed(rows_[slot]);
    }
}

DailyChallange::Row DailyChallange::buildRow(Node& list, int slot, float y) {
    const int type = challengeTypeInSlot(slot);
    // A slot may have been claimed in another stage, whose counters are its own.
    const bool finished = isSlotComplete(slot, stage()) || GetChallangeStatus(slot);
    Row row{.challenge = &kChallenges[type]};

    row.icon = slot == kVideoSlot
                   ? createSprite(list, "DC_ChallangeIcon0.png", {80, y}, 2, From::File)
                   : createSprite(list, fmt::format("DC_ChallangeIcon{}.png", type), {80, y}, 2);
    row.description = LabelCreate(list, row.challenge->text, {.at = {290, y}, .size = 25, .box = {280, 100}});
    row.barBack = createSprite(list, "DC_ProgressBack.png", {290, y - 65}, 2);
    row.bar = createProgress(*row.barBack, "DC_Progress.png", row.barBack->centre());
    // A slot of a type that the game does not know looks like the video challenge, but counts nothing.
    const int percent = holdsKnownChallenge(slot) ? row.challenge->percent(stage()) : 0;
    row.bar->setPercentage(static_cast<float>(percent));

    row.diamond = createSprite(list, "AchivementDiamond.png", finished ? Vec2{540, y + 65} : Vec2{510, y}, 2);
    row.diamond->setScale(finished ? 0.6f : 1);
    row.reward = addLabel(
        *row.diamond, fmt::format("x{}", row.challenge->diamonds),
        {.at = {row.diamond->width() + 30, row.diamond->height() / 2}, .size = 40, .box = {150, 70}});

    row.button = createButton(list, "DC_ClaimButton.png", {540, slot == kVideoSlot ? y - 30 : y},
                              [this, slot] { DailyChallangeActionPressed(slot); });
    row.button->setVisible(finished);
    row.buttonLabel = LabelCreate(
        *row.button, "Claim", {.at = row.button->centre(), .size = 40, .box = {150, 70}, .color = kBlack});
    return row;
}

void DailyChallange::showClaimed(const Row& row) {
    dim({row.icon, row.description, row.barBack, row.bar, row.diamond, row.reward, row.button});
    row.buttonLabel->setText(MultiLanguage("Claimed"));
}

void DailyChallange::DailyChallangeActionPressed(int slot) {
    // A row of a set that has given way to the next day's claims nothing: its slot is today's.
    if (giveWayToNewSet() || GetChallangeStatus(slot)) return;
    const Row& row = rows_[slot];
    PurchaseEffect(row.button);
    SetChallangeStatus(slot);
    AddDimondToPanel(*this, row.diamond->positionIn(*this), row.challenge->diamonds, 0.5f);
    run(after(0.5f, [&row] { showClaimed(row); }));
}

bool DailyChallange::giveWayToNewSet() {
    if (dateOfDailyChallenges() == shownSet_ || !parent() || isClosing()) return false;
    open<DailyChallange>(*parent(), 100, ModalPopupTag);
    removeFromParent();
    return true;
}

void DailyChallange::dailyChallengeTimer() {
    // After midnight the page gives way to one of the new set.
    if (giveWayToNewSet()) return;
    countdown_->setText(fmt::format("{} : {}", MultiLanguage("New Challenges in"),
                                    Countdown::dailyChallenges(stage()).text()));
}

}  // namespace fennimore
