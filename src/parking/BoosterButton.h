// A booster's button, on the lot or on the track: its stock badge, its countdown, and the "!" that
// reminds the player of it. It starts hidden; its owner shows it once the booster is unlocked.
#pragma once

#include "core/state/Countdown.h"
#include "engine/scene/Sprite.h"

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
    };

    BoosterButton(const Layout& layout, int stage);

    Booster booster() const { return booster_; }
    /// In stock and not running, as of the last `refresh`.
    bool isReady() const { return opacity() == 255; }
    /// Never true of the oil.
    bool isRunning() const;
    /// Every frame: shows the stock, and dims the button while there is none.
    void refresh();

    /// Every second.
    void countIdleSecond();
    void resetIdleCount() { idleSeconds_ = 0; }
    /// Hides the "!" and counts anew.
    void dismissMark();

    /// Takes one from the stock.
    void spendOne();
    /// All that a tap on a timed booster does alike: ends a first-use hint's hold on the game, counts the
    /// use, spends one and starts the countdown. `onEnd` runs after the saved countdown is cleared.
    void start(std::function<void()> onEnd);
    /// Picks up a countdown from an earlier visit, and ends it at once if its time is over. Returns
    /// whether it still runs.
    bool resume(std::function<void()> onEnd);

private:
    Countdown countdown() const { return Countdown::ofBooster(booster_, stage_); }
    void showStock();
    void runCountdown(std::function<void()> onEnd);
    void tick();

    Booster booster_;
    int stage_;
    int patience_;
    int idleSeconds_ = 0;
    Sprite* mark_;
    Sprite* badge_;
    Label* stock_;
    Label* timer_;
    std::function<void()> onEnd_;
};

}  // namespace fennimore
