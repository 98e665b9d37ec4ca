// The game in the desktop game's own loop, with the real mixer and a save of its own, started as a new
// process starts it.
#pragma once

#include <SDL.h>

#include "core/Launch.h"
#include "driver/RecordingHost.h"
#include "driver/TempFolder.h"
#include "engine/Engine.h"
#include "engine/desktop/DesktopLoop.h"
#include "engine/render/Window.h"

namespace fennimore {

class LoopGame {
public:
    LoopGame(Window::Kind kind, LoopClock clock);

    /// False when the launch failed.
    bool launch() { return app_.launch(); }

protected:
    /// A mouse button's event at a point in design points, for the loop's next turn.
    void push(Uint32 type, Vec2 point) const;

    TempFolder folder_;
    Window window_;
    Engine engine_;
    DesktopLoop loop_;
    RecordingHost host_;  // what it notes is not the game's: take it after each turn
    AppDelegate app_;
};

}  // namespace fennimore
