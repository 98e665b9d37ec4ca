/*
 * Lets the player pick a language from a board of flags, saves the choice and replaces the scene
 * with a new title screen. The language table, the numbered pictures and flags_ share one order,
 * so a tapped flag's index also finds its language. The board is built at scale 0 and stays
 * invisible until Start_Vocal grows it. The background's running actions serve as a lock on taps,
 * both during its fade-in and when Touch_Method asks for a pause.
 */
#include "menus/title/LanguageSelection.h"

#include "core/screen/Toolkit.h"
#include "engine/scene/SceneManager.h"
#include "menus/MainScreen.h"

namespace fennimore {
namespace {

struct Language {
    int id;  ///< its column in the text table
    Vec2 flag;
};

/// In the order of the flag pictures.
constexpr std::array<Language, 8> kLanguages{{
    {.id = kEnglish, .flag = {120, 750}},  // English
    {.id = 19, .flag = {321, 529}},        // German
    {.id = 10, .flag = {522, 750}},        // French
    {.id = 34, .flag = {320, 750}},        // Portuguese
    {.id = 54, .flag = {519, 533}},        // Spanish
    {.id = 25, .flag = {121, 533}},        // Italian
    {.id = 24, .flag = {215, 321}},        // Turkish
    {.id = 29, .flag = {433, 309}},        // Russian
}};

/// English for a language that is not on offer.
const Language& currentLanguage() {
    // Searches by id: 19 finds the second entry. An id that is not in the table falls back to the
    // first, so the reference is always valid.
    const auto found = std::ranges::find(kLanguages, globals.LanguageID, &Language::id);
    return found == kLanguages.end() ? kLanguages.front() : *found;
}

}  // namespace

bool LanguageSelection::init() {
    beginScreen("Zelvora  : LanguageSelection", Touches::Swallow);
    background_ = createSprite(*this, "PlayArea1_IpadBg.png", kWindowCentre, From::File);

    Sprite* header = createSprite(*this, "DailyGiftTitlebox.png", {320, 1075}, 2, From::File);
    Label* title = createLabel(*header, MultiLanguage("Language Selection"), kRoundedFont,
                               header->centre() + Vec2{0, 20}, 40, 1);
    title->fit({300, 70}, HAlign::Centre, VAlign::Top);
    title->setShadow(kBlack, {2, -2});
    close_ = createSprite(*this, "Common_Popup_Close.png", {578, 1081}, 100);
    close_->setTag(0);

    board_ = addChild(std::make_unique<Layer>(), 4);
    board_->setScale(0);
    Create_PlayArea();
    return true;
}

// Meant to run once, because the picture numbers continue from the size of flags_. The first flag
// gets number 1 and index 0, so flags_[2] shows LS_Flag_3.png and stands for kLanguages[2].
void LanguageSelection::Create_PlayArea() {
    for (const Language& language : kLanguages) {
        const size_t number = flags_.size() + 1;
        Sprite* flag = createSprite(*board_, fmt::format("LS_Flag_{}.png", number), language.flag);
        createSprite(*flag, fmt::format("Lang_FlagText_{}.png", number), {flag->width() / 2, -30},
                     From::File);
        flags_.push_back(flag);
    }
    // At z-order -1 it lies behind the flags.
    highlight_ = createSprite(*board_, "Language_selection_Effect.png", currentLanguage().flag, -1);
    highlight_->setScale(1.3f);
}

void LanguageSelection::Start_Vocal() {
    // Taps are ignored for these 0.7 seconds, as the background is busy. The hops below last 1.5,
    // so the flags can be tapped before they settle.
    background_->run(fadeIn(0.7f));
    board_->setAnchor({0.5f, 0.25f});
    board_->run(easeBackOut(scaleTo(0.5f, 1)));
    // A jump with no displacement: every flag, and the highlight, lands where it started.
    for (const auto& child : board_->children()) child->run(easeBackInOut(jumpBy(1.5f, {}, 20)));
}

void LanguageSelection::Touch_Method(float seconds) {
    // Drops an earlier delay, so the newest request alone sets how long taps are ignored.
    background_->stopAllActions();
    // The delay does nothing but keep the background busy.
    background_->run(delay(seconds));
}

bool LanguageSelection::onTouchesBegan(const Touch& touch) {
    if (background_->isBusy()) return true;
    if (close_->contains(touch)) {
        close();
        return true;
    }
    // The flags count where they will stand, even before the board has grown.
    const Vec2 point = toLocal(touch.location);
    // The boxes are in the board's space and the point is in the screen's. The two agree only
    // while the board is meant to stand unshifted at full size, so moving it would need a
    // conversion here.
    const auto flag =
        std::ranges::find_if(flags_, [&](Sprite* each) { return each->boundingBox().contains(point); });
    if (flag != flags_.end()) choose(static_cast<size_t>(flag - flags_.begin()));
    return true;
}

void LanguageSelection::choose(size_t index) {
    beginClosing();
    TapEffect(flags_[index]);
    TapSound();
    highlight_->stopAllActions();
    highlight_->setPosition(kLanguages[index].flag);

    // Set before the title screen is created in the callback below, so that screen is built with
    // the new id.
    globals.LanguageID = kLanguages[index].id;
    store().save(keys::language, globals.LanguageID);
    // The scene changes after 0.8 seconds: 0.4 for the tap effect to show, then 0.4 while the
    // board shrinks.
    board_->run(sequence(delay(0.4f), easeBackIn(scaleTo(0.4f, 0)), call([this] {
                             scenes().replace(MainScreen::createScene());
                             removeFromParent();
                         })));
}

void LanguageSelection::close() {
    audio().stopAllEffects();
    // Clears old actions and timers before the tap effect and the closing start; done later, it
    // could cancel them.
    stopAllActions();
    unscheduleAll();
    TapEffect(close_);
    closeAfter(0.4f);
}

}  // namespace fennimore
