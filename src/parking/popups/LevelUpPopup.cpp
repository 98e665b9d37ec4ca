/*
 * Opens with confetti, reads the stage's level once and builds the number, the bar and the reward
 * from it. Opening has lasting effects: the bar moves the saved level window, and
 * `grantLevelReward` credits the reward before its icons are drawn. For that reason `init` has to
 * run just once for a level gained. A flag in `globals` is held from `init` until `onClosing`.
 */
#include "parking/popups/LevelUpPopup.h"

#include "core/screen/Toolkit.h"
#include "core/screen/effects/Particles.h"
#include "parking/StageScreen.h"
#include "parking/lot/Common_CarParkingView.h"
#include "parking/popups/Confetti.h"
#include "parking/popups/LevelRewards.h"

namespace fennimore {
namespace {

/// In the order of `kBoosters`.
constexpr std::array<std::string_view, kBoosters.size()> kBoosterIcons{
    "Parking_BoosterOil.png", "Parking_BoosterMagnet.png", "Common_Booster_SpeedDouble.png",
    "Common_Booster_Rainbow.png", "Common_Booster_MoneyTruck.png"};

constexpr float kLoneIconX = 333;
constexpr int kLevelsBetweenMarks = 3;
/// Of the width on the screen, for the text in bold and a margin at the edge.
constexpr float kFittedShare = 0.9f;

/// The marks at the ends of the bar have boxes that reach past the screen's edges. Their text keeps to
/// the part on the screen, in a smaller font where a translation is long.
void keepOnScreen(Label& mark) {
    // The box is centred on the mark, so the distance to the nearer edge counts twice: at x 52
    // there are 104 on the screen, less than the box's 120, and the text is fitted to 93.6.
    const float onScreen = 2 * std::min(mark.position().x, kWindow.width - mark.position().x);
    if (onScreen >= mark.width()) return;
    const TextLayout fitted = TextLayout::fitted(languageFont(kRoundedFont), decodeUtf8(mark.text()),
                                                 mark.fontSize(), {onScreen * kFittedShare, mark.height()});
    mark.setFontSize(fitted.fontSize);
}

}  // namespace

bool LevelUpPopup::init() {
    beginScreen("Zelvora : LevelUpPopup", Touches::Swallow);
    holdFlag(globals.IsLevelUpOpen);
    fireConfetti(*this);
    AddParticle(*this, "LevelUpParticle.plist", {kWindowCentre.x, kWindow.height + 10},
                {.autoRemove = true, .zOrder = 1000});

    buildFrame({.title = "Level Up", .titleSize = 60, .backdropAt = kWindowCentre - Vec2{0, 100}});

    const int level = getStageLevelNumber(stage());
    buildLevelNumber(level);
    buildLevelBar(level);

    const LevelReward reward = grantLevelReward(level, stage());
    showReward(reward);
    if (reward.lane) {
        // The lot is looked up when the half second is over, and nothing happens if the popup does
        // not stand in a stage screen.
        run(after(0.5f, [this] {
            if (auto* playArea = ancestor<StageScreen>()) playArea->parkingView().refreshTrackCount();
        }));
    }
    run(call([] { audio().playEffect("level up.mp3"); }));
    return true;
}

void LevelUpPopup::buildLevelNumber(int level) {
    Sprite* holder = createSprite(*this, "LevelupNumHolder.png", {431, 814}, 5);
    createSprite(*holder, "LevelupNumRay.png", holder->centre(), -1)->run(forever(rotateBy(5, 360)));
    addLabel(*holder, std::to_string(level), {.at = holder->centre(), .size = 65, .box = {200, 75}});
    LabelCreate(*this, "Level", {.at = {354, 816}, .size = 65, .box = {200, 75}, .anchor = {1, 0.5f}});
}

void LevelUpPopup::buildLevelBar(int level) {
    Sprite* back = createSprite(*this, "LevelupProgressBack.png", {324, 703}, 5);
    ProgressBar* bar = createProgress(*back, "LevelupProgress.png", back->centre());
    bar->setPercentage(static_cast<float>(levelBarPercent(level)));
    for (const float x : {218.f, 402.f, 592.f})
        createSprite(*this, "LevelupProgressdiamond.png", {x, 701}, 5);

    // At a tenth level this also saves the start of the next bar, so it is called once per popup.
    // From a start of 1 the marks read 1, 4, 7 and 10; the last three stand at the diamonds, on
    // the milestone levels.
    int mark = advanceLevelWindow(level, stage());
    for (const float x : {52.f, 218.f, 402.f, 588.f}) {
        Label* label = LabelCreate(*this, fmt::format("Lv.{}", mark), {.at = {x, 658}, .box = {120, 75}});
        label->setBold();
        keepOnScreen(*label);
        mark += kLevelsBetweenMarks;
    }
}

// A lane and diamonds can come together and then stand side by side at 163 and 501.
// `grantLevelReward` gives a booster only when there is neither, so the booster can take the lone
// place without a clash.
void LevelUpPopup::showReward(const LevelReward& reward) {
    LabelCreate(*this, "Get new", {.at = {310, 569}, .size = 65, .box = {200, 75}})->setBold();
    const bool pair = reward.lane && reward.diamonds > 0;
    if (reward.lane) addRewardIcon("LevelupUnlocktrack.png", pair ? 163 : kLoneIconX, "+1");
    if (reward.diamonds > 0) {
        addRewardIcon("LevelupUnlockdiamond.png", pair ? 501 : kLoneIconX, std::to_string(reward.diamonds));
    }
    if (reward.booster) {
        // Booster numbers start at 1 and the icons at 0.
        addRewardIcon(kBoosterIcons.at(static_cast<size_t>(numberOf(*reward.booster) - 1)), kLoneIconX, "+1");
    }
}

void LevelUpPopup::addRewardIcon(std::string_view picture, float x, std::string_view amount) {
    Sprite* icon = createSprite(*this, picture, {x, 399}, 5);
    Sprite* badge = createSprite(*icon, "BoosterValueRound.png", {icon->width(), icon->height() - 10});
    addLabel(*badge, amount,
             {.at = badge->centre(),
              .size = 50,
              .box = {badge->width() - 15, badge->height() - 20},
              .color = kBlack});
}

// Ends the hold that `init` took on the flag.
void LevelUpPopup::onClosing() {
    releaseFlag(globals.IsLevelUpOpen);
}

}  // namespace fennimore
