/*
 * Shows and hides the bubble and its spotlight together by scaling the whole layer between 0 and
 * 1. Both are built once, hidden, and pointing at a new target moves them, changes the text and
 * starts the pop-in. A tap on Next is answered at once with sound and effect, while the callback
 * and the hiding follow 0.2 seconds later.
 */
#include "playarea/TutorialBubble.h"

#include "core/screen/Toolkit.h"

namespace fennimore {
namespace {

// The Next button's tag is its latch: 10 from a tap until its action has run, then 1.
constexpr int kNextArmed = 1;
constexpr int kNextTapped = 10;

/// On the side of the target that has more room. The selling lesson lights the whole lot, so there it
/// stands higher.
Vec2 bubblePosition(Vec2 target, int step) {
    float rise = target.y > kWindowCentre.y ? -200 : 200;
    // Replaces the rise chosen above for targets in either half: a target at y 300 puts the bubble
    // at y 700.
    if (step == lesson::kSell) rise = 400;
    return {kWindowCentre.x + 50, target.y + rise};
}

}  // namespace

TutorialBubble::TutorialBubble(std::function<void()> onNext) : onNext_(std::move(onNext)) {
    spotlight_ = createSprite(*this, "WalkThroughHint_Transparent.png", kWindowCentre, From::File);
    bubble_ = createSprite(*this, "WalkThroughHint_TextPopup1.png", kWindowCentre, From::File);
    createSprite(*bubble_, "NoSpace_Char.png", {-50, bubble_->height() / 2}, From::File)->setScale(0.8f);
    text_ = addLabel(*bubble_, "Tap on the box",
                     {.at = bubble_->centre() + Vec2{5, 0},
                      .size = 100,
                      .box = {bubble_->width() - 50, 75},
                      .color = kBlack});
    text_->setBold();

    next_ = createSprite(*bubble_, "WalkThroughHint_TextPopup_Next.png", {bubble_->width() - 50, 0}, 10,
                         From::File);
    next_->setVisible(false);
    ScaleInOutEffect(next_);
    addLabel(*next_, "Next",
             {.at = next_->centre() + Vec2{5, 0}, .size = 100, .box = {next_->width() - 10, 30}})
        ->setBold();
    dismiss();
}

void TutorialBubble::pointAt(Vec2 target, float spotScale, std::string_view text) {
    // Stops a pop-in that is still running and returns to scale 0, so that the new one starts from
    // nothing.
    dismiss();
    spotlight_->setPosition(target);
    spotlight_->setScale(spotScale);
    text_->setText(MultiLanguage(text));
    bubble_->setPosition(bubblePosition(target, getWalkThroughHintStep()));
    run(easeBackInOut(scaleTo(0.5f, 1)));
}

void TutorialBubble::dismiss() {
    stopAllActions();
    setScale(0);
}

bool TutorialBubble::tapNext(const Touch& touch) {
    // The tag is tested first, so a second tap within the 0.2 seconds is refused and the callback
    // runs once.
    if (next_->tag() == kNextTapped || !isTapped(next_, touch)) return false;
    audio().playEffect("tool tap common.mp3");
    next_->setTag(kNextTapped);
    TapEffect(next_);
    next_->run(after(0.2f, [this] {
        // The callback runs before the hiding, so a bubble that it showed with pointAt() at once
        // would be dismissed again two lines on.
        onNext_();
        next_->setVisible(false);
        dismiss();
        next_->setTag(kNextArmed);
    }));
    return true;
}

}  // namespace fennimore
