// The fixture for playing the real game with taps and drags. Every test starts from a fresh install on
// 14 March 2026 at 10:00, with the same dice, and fails if the game logs an error or misses an asset.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/state/State.h"
#include "driver/Driver.h"
#include "driver/Staging.h"
#include "driver/TempFolder.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

namespace fennimore {

class GameTest : public testing::Test {
protected:
    static constexpr Vec2 kPageClose{578, 1005};

    GameTest();
    ~GameTest() override;

    Driver& game() { return *game_; }

    /// Launches and waits out the splash. The first install has then run.
    void toTitle();
    /// From the title, or through it, to the open lot, ready for touches. Alter the save between
    /// `toTitle` and this to begin later in the game.
    void toPlayArea(int stage = 1);
    /// Kills the game and starts a new one on the same save, not yet launched. The clock goes on.
    void restart();

    void wait(double seconds) { game().wait(seconds); }
    void tap(Vec2 point) { game().tap(point); }
    void tapAndWait(Vec2 point, double seconds = 0.4) {
        tap(point);
        wait(seconds);
    }
    /// Closes a full-screen popup, and waits until it has left.
    void closePage() { tapAndWait(kPageClose, 0.6); }
    /// Taps the frontmost thing on screen with this picture or text; the test fails when there is none.
    void tapOn(std::string_view name);

    /// The texts on screen, back to front.
    static std::vector<std::string> texts();

    /// The first T in the running scene, shown or not; null when there is none.
    template <class T>
    static T* find(Node* from = scenes().running()) {
        if (auto* found = dynamic_cast<T*>(from)) return found;
        for (const auto& child : from->children()) {
            if (T* found = find<T>(child.get())) return found;
        }
        return nullptr;
    }

    /// The errors and missing assets logged so far, which then no longer fail the test.
    std::vector<std::string> takeComplaints() { return std::exchange(complaints_, {}); }

    std::string saveFile() const;

private:
    TempFolder folder_;
    std::vector<std::string> complaints_;
    LogTap log_;
    std::optional<Driver> game_;
};

}  // namespace fennimore
