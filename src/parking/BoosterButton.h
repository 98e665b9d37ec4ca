// A booster's button, on the lot or on the track: its stock badge, its countdown, and the "!" that
// reminds the player of it. It starts hidden; its owner shows it once the booster is unlocked.
#pragma once

#include "core/state/Countdown.h"
#include "parking/ReminderMark.h"

namespace fennimore {

class Label;

class BoosterButton : public Sprite {
public:
    struct Layout {
        Booster booster;
        std::string_view picture;
        Vec2 position;
        Vec2 badge;  ///< from the bottom right corner
        Vec2 mark;   ///< from the top right corner
        /// Ready seconds before the "!" shows.
        int idleSeconds;
        /// The name of the timer that counts it down; the oil has none.
        std::string_view timer;
    };

    BoosterButton(const Layout& layout, int stage);

    Booster booster() const { return booster_; }
    /// In stock and not running, as of the last `refresh`.
    bool isReady() const { return opacity() == 255; }
    /// Every frame: shows the stock, and dims the button while there is none.
    void refresh();

    /// Every second.
    void countIdleSecond();
    ReminderMark& mark() { return *mark_; }

    /// Takes one from the stock.
    void spendOne();
    /// All that a tap on a timed booster does alike: counts the use, spends one and starts the countdown.
    /// `onEnd` runs after the saved countdown is cleared.
    void start(std::function<void()> onEnd);
    /// Picks up a countdown from an earlier visit, and ends it at once if its time is over. Returns
    /// whether it still runs.
    bool resume(std::function<void()> onEnd);

private:
    Countdown countdown() const { return Countdown::ofBooster(booster_, stage_); }
    /// Never true of the oil.
    bool isRunning() const;
    void showStock();
    void runCountdown(std::function<void()> onEnd);
    void tick();

    Booster booster_;
    int stage_;
    std::string_view timer_;
    ReminderMark* mark_;
    Sprite* badge_;
    Label* stock_;
    Label* timeLeft_;
    std::function<void()> onEnd_;
};

}  // namespace fennimore
