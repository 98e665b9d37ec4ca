// Plays at random, and checks the game's promises after every step. It only looks, and acts through the
// driver's commands alone, so that `tools/drive` can replay whatever it did.
#pragma once

#include <fmt/core.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "monkey/Glance.h"
#include "monkey/Invariants.h"
#include "monkey/Saves.h"

namespace fennimore {

class Driver;

class Monkey {
public:
    /// The game must be a fresh install, not yet launched.
    Monkey(Driver& game, Save save, std::uint32_t seed);

    /// Gives at least this many inputs. Throws BrokenPromise, or what the game throws.
    void play(long inputs);

    /// One command a line, up to the one that is running.
    const std::string& script() const { return script_; }
    /// Touches, keys, callbacks, clock jumps and life-cycle steps; a whole tap or drag counts as one.
    long inputs() const { return inputs_; }
    /// How often each screen and popup has come up, by class name.
    const std::map<std::string, long>& visits() const { return visits_; }

private:
    void command(const std::string& line);
    template <class... Args>
    void input(fmt::format_string<Args...> line, Args&&... args) {
        ++inputs_;
        command(fmt::format(line, std::forward<Args>(args)...));
    }
    void wait(double seconds) { command(fmt::format("wait {}", seconds)); }
    void tap(Vec2 point) { input("tap {:.0f} {:.0f}", point.x, point.y); }
    const Glance& glance();
    Vec2 anywhere();
    /// Each picture is as likely as any other, however many copies of it show.
    Vec2 aimAtOneOf(const std::vector<Shown>& targets);

    void begin();
    void launch();
    void act();
    void pause();

    void tapSomething();
    /// A target whose picture has this in its name; false when there is none.
    bool tapAny(std::string_view part);
    void dragSomething();
    void drag(Vec2 from, Vec2 to);
    void workTheLot();
    void visitTheTrack();
    void pressBack();
    void hearFromHost();
    void jumpClock();
    void goAway();
    void relaunch();

    /// Closes what is open, as a patient player would, and has a button of the play area answer.
    void proveInputComesBack();
    void endInterruptions();
    void stepTowards(std::string_view button);

    Driver& game_;
    Save save_;
    Dice dice_;
    Invariants invariants_;
    std::optional<Glance> glance_;
    std::vector<std::string> lastScreens_;
    bool adIsUp_ = false;

    std::string script_;
    long inputs_ = 0;
    std::map<std::string, long> visits_;
    std::string complaint_;
    LogTap log_;
};

}  // namespace fennimore
