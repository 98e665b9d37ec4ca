// The looping sound of engines, which falls silent while a popup is open.
#pragma once

namespace fennimore {

/// Replaces the loop by the one for the lot, or for the track when the lot is closed; an empty track is
/// silent.
void restartCarSound(int stage);

class CarSound {
public:
    /// Starts the loop that suits the view, unless that was done since the last `mute`.
    void resume(int stage);
    /// Stops the loop that `resume` started.
    void mute();
    /// Stops the loop, whoever started it: the lot and the track start it too.
    void stop();

private:
    bool resumed_ = false;
};

}  // namespace fennimore
