// What a games service can report. It all goes to the log, and a failed sign-in also to the player.
// No service is connected to it yet.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fennimore {

// One saved game as handed to onLoadGameData. Name and device are owned by the struct, but the
// data is not.
struct SavedGameData {
    std::string name;
    // Only a view: whoever fills it must keep the bytes alive while the struct is in use, and
    // copying the struct doesn't copy them.
    std::span<const std::uint8_t> data;
    std::int64_t timestamp = 0;
    std::string device;
};

// All methods are static and none is virtual, so they are called without an object, and a method
// of the same name in a derived class hides the one here instead of overriding it. Text doesn't
// own its characters; a handler that wants to keep them must copy them.
class GamesServiceListener {
public:
    using Text = std::string_view;

    // The one status that onConnectionStatusChanged also shows to the player.
    static constexpr int kSignInFailed = 1002;

    static void onConnectionStatusChanged(int status);

    static void onScoreSubmitted(Text leaderboard, std::int64_t score, bool allTime, bool weekly, bool daily);
    static void onMyScore(Text leaderboard, int timeSpan, int collection, std::int64_t score);
    static void onMyScoreError(Text leaderboard, int timeSpan, int collection, int code, Text error);
    static void onPlayerCenteredScores(Text leaderboard, int timeSpan, int collection, Text scores);
    static void onPlayerCenteredScoresError(Text leaderboard, int timeSpan, int collection, int code,
                                            Text error);

    static void onIncrementalAchievementUnlocked(Text name);
    // The argument's type picks the overload: an int goes here and a float or double to the next.
    // A 64-bit integer fits neither better and won't compile without a cast.
    static void onIncrementalAchievementStep(Text name, int step);
    static void onIncrementalAchievementStep(Text name, double step);
    static void onIncrementalAchievementStepError(Text name, int step, int code, Text error);
    static void onIncrementalAchievementStepError(Text name, double step, int code, Text error);
    static void onAchievementUnlocked(Text name, bool newly);
    static void onAchievementUnlockError(Text name, int code, Text error);
    static void onAchievementsLoaded(bool reloadForced, Text metadata);
    static void onSetSteps(Text name, int steps);
    static void onSetSteps(Text name, double steps);
    static void onSetStepsError(Text name, int steps, int code, Text error);
    static void onSetStepsError(Text name, double steps, int code, Text error);
    static void onReveal(Text name);
    static void onRevealError(Text name, int code, Text error);

    static void onGameData(Text action, Text name, Text data, Text error);
    static void onSaveGameData(bool success, Text error);
    // saved may be null, in which case only the error is logged.
    static void onLoadGameData(const SavedGameData* saved, Text error);
    static void onGameDataNames(const std::vector<std::string>& /*names*/, Text /*error*/) {}
};

}  // namespace fennimore
