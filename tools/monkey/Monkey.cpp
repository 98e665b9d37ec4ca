/*
 * Plays the game at random through text commands and stops with an exception at the first broken
 * promise. play() stages the save, then alternates an action drawn by weight with a pause,
 * relaunches when the game asks to quit, and ends with proof that a button still answers. Each
 * command passes through command(), which writes the script, drops the cached glance and checks
 * the game. An action that goes on after a command therefore has to look again, or work from
 * copies taken before it.
 */
#include "monkey/Monkey.h"

#include <algorithm>
#include <chrono>

#include "core/Globals.h"
#include "core/SplashScreen.h"
#include "driver/Driver.h"
#include "driver/Script.h"
#include "engine/platform/Clock.h"

namespace fennimore {
namespace {

constexpr Vec2 kTrackGate{595, 1002};
constexpr std::string_view kMapButton = "Common_MapButton";
constexpr int kMostStepsToAButton = 300;

/// A button of the play area, and the popup that shows that it has answered.
struct Errand {
    std::string_view button;
    std::string_view popup;
};

constexpr std::array kErrands{
    Errand{.button = "CommonScore_Panel_CarPlus.png", .popup = "ShopPopup"},
    Errand{.button = "CommonScore_Panel_Setting.png", .popup = "Popup_Menu"},
    Errand{.button = "CommonScore_Panel_DiamondBack.png", .popup = "PurchaseStore"},
};

}  // namespace

Monkey::Monkey(Driver& game, Save save, std::uint32_t seed)
    : game_(game), save_(save), dice_(seed), log_([this](LogLevel level, std::string_view line) {
          // The tap only notes the line, and command() throws once the game has returned. It holds
          // this, so the Monkey must stay where it was built.
          if (level == LogLevel::Error || line.starts_with("missing ")) complaint_ = line;
      }) {}

void Monkey::play(long inputs) {
    begin();
    // An action may give several inputs, and those of begin() count too, so the total can pass the
    // number asked for.
    while (inputs_ < inputs) {
        act();
        pause();
        if (game_.engine().quitRequested()) relaunch();
    }
    proveInputComesBack();
}

void Monkey::command(const std::string& line) {
    // The line is written before it runs, so the script ends with the command that failed. The
    // glance is dropped beforehand too, since its nodes may not outlive the command.
    script_ += line + '\n';
    glance_.reset();
    runCommand(game_, line);
    if (!complaint_.empty()) throw BrokenPromise("the game logged: " + complaint_);
    if (save_ != Save::Absurd) invariants_.check();
}

const Glance& Monkey::glance() {
    if (glance_) return *glance_;
    for (const std::string& screen : glance_.emplace().screens()) {
        // A screen counts when it was absent from the look before, so a popup seen in ten looks in
        // a row is one visit.
        if (std::ranges::count(lastScreens_, screen) == 0) ++visits_[screen];
    }
    lastScreens_ = glance_->screens();
    return *glance_;
}

Vec2 Monkey::anywhere() {
    return {dice_.between(0, static_cast<int>(kWindow.width)),
            dice_.between(0, static_cast<int>(kWindow.height))};
}

Vec2 Monkey::aimAtOneOf(const std::vector<Shown>& targets) {
    std::map<std::string_view, std::vector<Vec2>> copies;
    // Copies are grouped before the draw: with nine equal cars and one button, each of the two
    // pictures gets half the chance.
    for (const Shown& target : targets) copies[target.picture].push_back(target.centre());
    if (copies.empty()) return anywhere();
    const int picture = dice_.between(0, static_cast<int>(copies.size()) - 1);
    return dice_.pick(std::next(copies.begin(), picture)->second);
}

void Monkey::begin() {
    command("clock 2026-03-14 10:00:00");
    launch();
    for (const std::string& line : stagingOf(save_, dice_)) command(line);
    proveInputComesBack();
}

void Monkey::launch() {
    // The seed and the answer are set before the launch, so that the game starts with them and a
    // replay does too.
    command(fmt::format("seed {}", dice_.between(0, 999'999)));
    command(fmt::format("answer CheckInstalledAppVersion {}", dice_.oneIn(4)));
    input("launch");
    if (dice_.oneIn(4)) goAway();
    endInterruptions();
    wait(SplashScreen::kSeconds + 0.1);
}

void Monkey::act() {
    struct Whim {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr std::array<Whim, 10> kWhims{{
        {675, &Monkey::tapSomething},
        {190, &Monkey::dragSomething},
        {15, &Monkey::workTheLot},
        {10, &Monkey::visitTheTrack},
        {60, &Monkey::hearFromHost},
        {15, &Monkey::pressBack},
        {12, &Monkey::goAway},
        {12, &Monkey::jumpClock},
        {8, &Monkey::proveInputComesBack},
        {3, &Monkey::relaunch},
    }};
    int roll = dice_.between(1, 1000);
    // The weights add up to 1000, the top of the roll, so a whim is always found; a change to one
    // must be balanced by another. A roll of 870 falls to 195, to 5 and to -10, which picks
    // workTheLot.
    const auto chosen =
        std::ranges::find_if(kWhims, [&](const Whim& whim) { return (roll -= whim.weight) <= 0; });
    (this->*chosen->act)();
}

// Mostly faster than any hand, since that is where races are.
void Monkey::pause() {
    if (dice_.oneIn(3)) endInterruptions();
    if (dice_.oneIn(20)) command("compose");
    if (dice_.oneIn(2)) return;
    // The longest wait is 30 seconds once in 400 times, otherwise 2.5 seconds once in 12, and half
    // a second for the rest.
    const int tenths = dice_.oneIn(400) ? 300 : dice_.oneIn(12) ? 25 : 5;
    wait(dice_.between(1, tenths) / 10.0);
}

void Monkey::tapSomething() {
    const std::vector<Shown> buttons = glance().buttons();
    const bool careful = !buttons.empty() && dice_.oneIn(2);
    const Vec2 point = dice_.oneIn(12) ? anywhere() : aimAtOneOf(careful ? buttons : glance().targets());
    tap(point);
    while (dice_.oneIn(6)) tap(point);
}

bool Monkey::tapAny(std::string_view part) {
    // This must be a copy, because tap() resets the glance it came from. An empty part matches any
    // target.
    const std::vector<Shown> targets = glance().targets(part);
    if (!targets.empty()) tap(aimAtOneOf(targets));
    return !targets.empty();
}

void Monkey::dragSomething() {
    const std::vector<Shown> cars = glance().cars();
    if (cars.empty() || glance().showsPopup() || dice_.oneIn(6)) {
        if (dice_.oneIn(2)) return tapSomething();
        // Scrolls a list, or takes the oil can to a car.
        const Vec2 from = aimAtOneOf(glance().targets());
        return drag(from, dice_.oneIn(2) ? anywhere() : aimAtOneOf(cars));
    }

    const Shown car = dice_.pick(cars);
    // Equal pictures mean equal levels; two times in three the car is dragged onto such a twin.
    const auto twin = std::ranges::find_if(
        cars, [&](const Shown& other) { return other.node != car.node && other.picture == car.picture; });
    if (twin != cars.end() && !dice_.oneIn(3)) return drag(car.centre(), twin->centre());
    drag(car.centre(), dice_.oneIn(2) ? kTrackGate : aimAtOneOf(glance().targets()));
}

void Monkey::drag(Vec2 from, Vec2 to) {
    if (!dice_.oneIn(5)) return input("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y);

    // Anything may happen while the finger is down, and it may never be lifted.
    input("down {:.0f} {:.0f}", from.x, from.y);
    input("move {:.0f} {:.0f}", to.x, to.y);
    pause();
    if (dice_.oneIn(3))
        (this->*dice_.pick(std::array{&Monkey::hearFromHost, &Monkey::goAway, &Monkey::pressBack}))();
    if (!dice_.oneIn(4)) input("up {:.0f} {:.0f}", to.x, to.y);
}

// Left to chance alone, the monkey would spend its life in popups and never get far in the game.
void Monkey::workTheLot() {
    for (int moves = dice_.between(10, 60); moves > 0; --moves) {
        if (glance().showsPopup() || glance().cars().empty()) {
            stepTowards(kMapButton);
            continue;
        }
        if (tapAny("PlayArea_ParkingRobot.png")) return;
        if (dice_.oneIn(30)) tapAny("Parking_Booster");
        dragSomething();
        pause();
    }
}

void Monkey::visitTheTrack() {
    for (int moves = dice_.between(3, 12); moves > 0; --moves) {
        if (glance().showsPopup() || !tapAny("Common_Booster")) stepTowards("GoToTrackButton");
        pause();
    }
}

void Monkey::pressBack() {
    input("back");
}

void Monkey::hearFromHost() {
    if (dice_.oneIn(2)) return input("callback getReward");
    constexpr std::array kCallbacks{"FullAdOpenCallBack",
                                    "FullAdClosedCallback true",
                                    "videoFailCallback",
                                    "PauseView",
                                    "ResumeView",
                                    "SignInSuccessfully",
                                    "SignOutSuccessfully",
                                    "isshowFullAdAtLevelScreenFromService true",
                                    "isRewardedVideoAdDisplayFromService true"};
    const std::string_view callback = dice_.pick(kCallbacks);
    // The flag stays set until endInterruptions() or relaunch() clears it. The callback that opens
    // the ad must stay first in the array.
    adIsUp_ |= callback == kCallbacks.front();
    input("callback {}", callback);
}

void Monkey::jumpClock() {
    using namespace std::chrono;
    const LocalTime now = wallClock().now();
    const year_month thisMonth = year(now.year) / now.month;
    const sys_days today = thisMonth / now.day;
    const sys_seconds moment = today + seconds(now.secondsOfDay());
    const seconds justBefore(-dice_.between(0, 5));

    // From 10:00:00 on 14 March, with justBefore at -3 seconds, the last two choices give 23:59:57
    // on 14 March and on 31 March; at 0 they give midnight itself.
    const sys_seconds then =
        dice_.pick(std::array{moment + minutes(dice_.between(1, 6)), moment + hours(dice_.between(1, 50)),
                              moment - minutes(dice_.between(1, 2000)), today + days(1) + justBefore,
                              sys_days(thisMonth / last) + days(1) + justBefore});
    const year_month_day date = floor<days>(then);
    const hh_mm_ss time(then - sys_days(date));
    input("clock {}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
          unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

void Monkey::goAway() {
    input("background");
    if (dice_.oneIn(2)) jumpClock();
    if (dice_.oneIn(4)) hearFromHost();
    // One time in five the game is left in the background for a later step to bring back.
    if (!dice_.oneIn(5)) input("foreground");
}

void Monkey::relaunch() {
    if (dice_.oneIn(2)) input("background");
    input("restart");
    adIsUp_ = false;
    if (dice_.oneIn(2)) jumpClock();
    // These lines run between restart and launch, so that the launch meets what they did.
    if (save_ == Save::Absurd) {
        for (const std::string& line : nonsenseFor(game_.saveFile(), dice_)) command(line);
    }
    launch();
    wait(dice_.between(1, 5));
}

// Only what the monkey began: closing an ad that was never up would hide a flag that the game left set.
void Monkey::endInterruptions() {
    if (game_.engine().paused()) input("foreground");
    // exchange clears the flag as it reads it, so an ad is closed here once.
    if (std::exchange(adIsUp_, false)) input("callback FullAdClosedCallback true");
}

void Monkey::proveInputComesBack() {
    endInterruptions();
    const Errand errand = dice_.pick(kErrands);
    bool wasClosed = false;
    for (int step = 0; step < kMostStepsToAButton; ++step) {
        const bool isOpen = glance().shows(errand.popup);
        // The popup must be seen closed at one look and open at the next. One that is open at the
        // start proves nothing and has to be closed first; a request to quit ends the attempt
        // without a breach.
        if ((isOpen && wasClosed) || game_.engine().quitRequested()) return;
        wasClosed = !isOpen;
        stepTowards(errand.button);
    }
    throw BrokenPromise(fmt::format("input never came back: {} cannot be opened", errand.popup));
}

void Monkey::stepTowards(std::string_view button) {
    if (glance().showsPopup()) {
        // Some popups have no close button, only answers.
        if (dice_.oneIn(4) || !tapAny("Close")) tapAny("");
    } else if (!runningPlayArea()) {
        tapAny("Ms_Play.png");
    } else if (!tapAny(button)) {
        tapAny(kMapButton);
    }
    // A call gives at most one tap; the wait leaves the game time to answer before the caller
    // looks again.
    wait(0.6);
}

}  // namespace fennimore
