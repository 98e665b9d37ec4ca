/*
 * Shows a gallery of advertised games that a repeating timer leafs through, with a row of dots for
 * the position. current_ ties it together: it indexes the pictures, the dots and the addresses
 * that a tap opens. Pictures and addresses are separate lists in globals that can change while the
 * screen is open, so each use checks the index against the list it reads.
 */
#include "menus/spare/MoreGamesScreen.h"

#include "core/screen/Toolkit.h"
#include "engine/assets/Files.h"
#include "engine/platform/Shell.h"
#include "menus/spare/LoadingScreen.h"

namespace fennimore {
namespace {

constexpr int kDotSpacing = 40;

/// In English and in the system font, whatever the language.
Label* addText(Node& parent, std::string text, Vec2 position, float size, Size box) {
    auto* label = parent.add<Label>(std::move(text), fonts().system(kSystemFont), size);
    label->setPosition(position);
    label->fit(box);
    return label;
}

}  // namespace

bool MoreGamesScreen::init() {
    beginScreen("corvatine : MoreGamesScreen", Touches::Swallow);
    auto* card = add<Layer>();
    // Board, picture and buttons all hang below this layer, so they shrink together.
    card->setScale(0.9f);
    Sprite* board = createSprite(*card, "MGPopupBG.png", kWindowCentre, From::File);
    buildGallery(*board);
    buildControls(*board);

    // A rate of 0 or less becomes one second.
    const int seconds = std::max(1, globals.MoreInterstitialRefreshRate);
    schedule("RefreshMoreInterstital", static_cast<float>(seconds), [this] { RefreshMoreInterstital(); });
    return true;
}

void MoreGamesScreen::buildGallery(Sprite& board) {
    const auto& images = globals.MoreAppImgPath;
    picture_ = createSprite(board, Picture{}, board.centre() + Vec2{0, 18});
    // The emptiness test must come first, since front may not be called on an empty list.
    picture_->setVisible(!images.empty() && files().fullPath(images.front()));
    if (picture_->isVisible()) picture_->setFile(images.front());

    // Signed on purpose: in the offsets below, i - count / 2 goes below zero, and an unsigned
    // value would wrap round.
    const int count = static_cast<int>(images.size());
    for (int i = 0; i < count; ++i) {
        // Three images give offsets of -40, 0 and 40, four give -80, -40, 0 and 40.
        const Vec2 position = Vec2{board.width() / 2, 93} + Vec2{(i - count / 2) * kDotSpacing, 0};
        dots_.push_back(createSprite(board, Picture{}, position, 10));
    }
    markCurrentDot();
}

void MoreGamesScreen::buildControls(Sprite& board) {
    close_ = createSprite(board, "MGClose.png", {610, 471}, From::File);
    Label* mark = addText(board, "AD", {117, 457}, 50, {60, 60});
    mark->setTextColor(kBlack);
    mark->setOutline(kBlack, 1);
    addText(board, "Our New Games", {350, 457}, 70, {380, 70})->setOutline({0, 109, 149}, 4);

    download_ = createSprite(board, "MGDownloadBTN.png", {185, 28}, From::File);
    createSprite(*download_, "MGDownloadSymbol.png", {42, 47}, From::File);
    addText(*download_, "Download", {170, 49}, 70, {190, 80})->setOutline({49, 93, 51}, 2);
    cancel_ = createSprite(board, "MGCancelBTN.png", {475, 25}, From::File);
    addText(*cancel_, "Cancel", {95, 42}, 50, {150, 70})->setOutline(kRed, 2);
}

void MoreGamesScreen::RefreshMoreInterstital() {
    // The host may replace the list at any time, with a shorter one too.
    const auto& images = globals.MoreAppImgPath;
    if (images.empty()) return;
    // Steps on and wraps to 0. It also recovers from a shorter list: at index 4 with 3 images
    // left, 5 is out of range, so it starts again at 0.
    current_ = current_ + 1 < images.size() ? current_ + 1 : 0;
    picture_->setFile(images[current_]);
    markCurrentDot();
    // A single picture has no position to show.
    if (images.size() < 2) {
        for (Sprite* dot : dots_) dot->setVisible(false);
    }
}

void MoreGamesScreen::markCurrentDot() {
    // Runs over the dots, not the images, whose number may have changed since the dots were made.
    for (size_t i = 0; i < dots_.size(); ++i) {
        dots_[i]->setFile(i == current_ ? "MGPopupSlideDot2.png" : "MGPopupSlideDot1.png");
    }
}

bool MoreGamesScreen::onTouchesBegan(const Touch& touch) {
    const auto& addresses = globals.MoreAppImgUrl;
    // Without an address for the current picture, a tap on it or on Download counts as no wish for
    // a game and opens nothing.
    const bool wantsGame =
        (download_->contains(touch) || isTapped(picture_, touch)) && current_ < addresses.size();
    // A large picture may reach under the buttons: it gives way to Close, but not to Cancel.
    if (close_->contains(touch) || (!wantsGame && cancel_->contains(touch))) {
        close();
    } else if (wantsGame) {
        shell().openUrl(addresses[current_]);
    }
    return true;
}

void MoreGamesScreen::close() {
    // The parent is asked before the removal, after which it could no longer be reached. Only a
    // loading screen is told to resume; under any other parent the cast gives null.
    if (auto* loading = dynamic_cast<LoadingScreen*>(parent())) loading->moreAppPageCloseCallback();
    removeFromParent();
}

}  // namespace fennimore
