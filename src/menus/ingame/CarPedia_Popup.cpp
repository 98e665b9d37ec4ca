/*
 * Lays out one card per level in a scrolling row and lets the scroll position alone decide what is
 * described. Every frame update looks for the card near the middle of the window, enlarges it and,
 * when it is a new one, has describe fill the two value labels. init creates those labels before
 * it starts the updates, since describe writes to them unchecked. The stage is the screen's own,
 * and a car not yet invented gets a silhouette and placeholder text.
 */
#include "menus/ingame/CarPedia_Popup.h"

#include "core/screen/CarPictures.h"
#include "core/screen/Toolkit.h"
#include "engine/ui/ScrollView.h"
#include "menus/ingame/CarNames.h"

namespace fennimore {
namespace {

constexpr Size kCarouselView{kWindow.width, 500};
/// A card's width and a gap of 30.
constexpr float kCardSpacing = 350;
/// Less than half the spacing, so at most one card is in the middle.
constexpr float kMiddleReach = 170;

std::string carPicture(int stage, int level) {
    // The picture functions take level before stage, the reverse of isInvented; all are plain
    // numbers, so a swap would still compile.
    return isInvented(stage, level) ? showcaseFrame(level, stage) : silhouetteFrame(level, stage);
}

}  // namespace

bool CarPedia_Popup::init() {
    beginScreen("Zelvorar : CarPedia_Popup", Touches::Swallow);
    createSprite(*this, fmt::format("PlayArea{}_IpadBg.png", stage()), kWindowCentre, From::File);
    Sprite* header = createSprite(*this, "DailyGiftTitlebox.png", {kWindowCentre.x, 980}, From::File);
    LabelCreate(*header, "Carpedia",
                {.at = header->centre() + Vec2{0, 20}, .size = 200, .box = {500, 80}, .font = kTitleFont})
        ->setOutline(kBlack, 2);
    createSprite(*this, "CarPedia_Line.png", {kWindowCentre.x, 350});

    name_ = addFact("Car Name:", 279);
    earnings_ = addFact("Coin Per Second:", 179);
    buildCarousel();
    close_ = createSprite(*this, "Common_Popup_Close.png", {kWindow.width - 62, 1005});
    scheduleUpdate();
    return true;
}

// The value starts as a blank and stays so until describe first runs.
Label* CarPedia_Popup::addFact(std::string_view caption, float y) {
    LabelCreate(
        *this, caption,
        {.at = {175, y}, .size = 200, .box = {300, 60}, .font = kTitleFont, .horizontal = HAlign::Left});
    return addLabel(*this, " ", {.at = {500, y}, .size = 200, .box = {250, 60}, .font = kTitleFont});
}

void CarPedia_Popup::buildCarousel() {
    // A card's room more than the cards take, so that either end card rests near the middle. The view
    // raises the height to its own.
    const Size content{kCardSpacing * (kCarLevelCount + 1), 400};
    carousel_ =
        addChild(std::make_unique<ScrollView>(kCarouselView, content, ScrollView::Direction::Horizontal), 1);
    carousel_->setPosition({0, kWindowCentre.y - 200});

    for (int level = 1; level <= kCarLevelCount; ++level) {
        // Level 1 stands at 350, level 2 at 700 and so on, which leaves one spacing free before
        // the first card.
        const Vec2 position{kCardSpacing * static_cast<float>(level), kCarouselView.height / 2};
        Sprite* card = createSprite(carousel_->inner(), "CarPedia_CarBackPopup.png", position);
        createSprite(*card, carPicture(stage(), level), card->centre())->setScale(0.7f);
        cards_.push_back(card);
    }

    // It opens with a sweep past everything there is to invent.
    carousel_->jumpToShare(1);
    run(after(0.1f, [this] { carousel_->scrollToShare(0, 3); }));
}

void CarPedia_Popup::update(float) {
    for (int level = 1; Node * card : cards_) {
        // A card's x is relative to the scrolled inner node, so the node's own x is added to
        // compare it with the window. The reach covers 340 of every 350, so there are moments
        // between two cards when none is in the middle and the last description stays.
        const bool inMiddle = std::abs(card->x() + carousel_->inner().x() - kWindowCentre.x) < kMiddleReach;
        card->setScale(inMiddle ? 1.2f : 0.8f);
        card->setZOrder(inMiddle ? 2 : 1);
        // describedLevel_ starts at 0, which is no card's level, so the first card to reach the
        // middle is described too; after that the texts are set only on a change.
        if (inMiddle && level != describedLevel_) describe(level);
        ++level;
    }
}

void CarPedia_Popup::describe(int level) {
    describedLevel_ = level;
    name_->setText(knownCarName(stage(), level));
    earnings_->setText(isInvented(stage(), level)
                           ? fmt::format("{:.0f}", getStageCarRunningScorePerSecond(level, stage()))
                           : "?");
}

bool CarPedia_Popup::onTouchesBegan(const Touch& touch) {
    if (close_->contains(touch)) {
        TapEffect(close_);
        closeAfter(0.3f);
    }
    return true;
}

}  // namespace fennimore
