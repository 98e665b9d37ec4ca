/*
 * Turns each report of a games service into log lines. The methods keep nothing and don't call one
 * another, so they may be called in any order. Only the connection status can lead to more than a
 * log line, a message to the player. The game-data reports check for an error or a missing save
 * before they use the rest.
 */
#include "menus/ingame/GamesServiceListener.h"

#include "core/Text.h"
#include "engine/platform/Log.h"
#include "engine/platform/Shell.h"

namespace fennimore {

void GamesServiceListener::onConnectionStatusChanged(int status) {
    logInfo("connection status change: {}", status);
    // Any other status, a successful one included, ends with the log line above.
    if (status == kSignInFailed) {
        // The message is looked up in the player's language, while the title is passed as it
        // stands.
        shell().showMessage(
            MultiLanguage("Failed to sign in. Please check your internet connection and try again!"),
            "Alert");
    }
}

void GamesServiceListener::onScoreSubmitted(Text leaderboard, std::int64_t score, bool allTime, bool weekly,
                                            bool daily) {
    logInfo("on score {} submitted to leaderboard:{}", score, leaderboard);
    // The d format prints a bool as 1 or 0 instead of true or false, here and in the other reports
    // with flags.
    logInfo("all time hi {:d}", allTime);
    logInfo("weekly hi {:d}", weekly);
    logInfo("daily hi {:d}", daily);
}

void GamesServiceListener::onMyScore(Text leaderboard, int timeSpan, int collection, std::int64_t score) {
    logInfo("get my score in leaderboard {} time scope {} collection scope {} = {}", leaderboard, timeSpan,
            collection, score);
}

// Leaderboard, time span and collection are left unnamed because only the code and the error text
// are logged.
void GamesServiceListener::onMyScoreError(Text, int, int, int code, Text error) {
    logInfo("get my score error {}:{}", code, error);
}

void GamesServiceListener::onPlayerCenteredScores(Text, int, int, Text scores) {
    logInfo("{}", scores);
}

// Not even the code or the error reaches the log, only the fact that the request failed.
void GamesServiceListener::onPlayerCenteredScoresError(Text, int, int, int, Text) {
    logInfo("error retriving user centered score");
}

void GamesServiceListener::onIncrementalAchievementUnlocked(Text name) {
    logInfo("incremental achievement {} unlocked.", name);
}

void GamesServiceListener::onIncrementalAchievementStep(Text name, int step) {
    logInfo("incremental achievent {} step: {}", name, step);
}

// One decimal keeps fractional steps apart from the whole-number overload: 3 is logged here as
// 3.0.
void GamesServiceListener::onIncrementalAchievementStep(Text name, double step) {
    logInfo("incremental achievent {} step: {:.1f}", name, step);
}

void GamesServiceListener::onIncrementalAchievementStepError(Text name, int step, int code, Text error) {
    logInfo("incremental achievent step error: {} step: {}. {}:{}", name, step, code, error);
}

void GamesServiceListener::onIncrementalAchievementStepError(Text name, double step, int code, Text error) {
    logInfo("incremental achievent step error: {} step: {:.1f}. {}:{}", name, step, code, error);
}

void GamesServiceListener::onAchievementUnlocked(Text name, bool newly) {
    logInfo("achievement {} unlocked (new {:d})", name, newly);
}

void GamesServiceListener::onAchievementUnlockError(Text name, int code, Text error) {
    logInfo("achievement {} unlock error. {}:{}", name, code, error);
}

// In the log line, fr stands for the reloadForced flag.
void GamesServiceListener::onAchievementsLoaded(bool reloadForced, Text metadata) {
    logInfo("load achievements fr: {:d}, metadata: {}", reloadForced, metadata);
}

void GamesServiceListener::onSetSteps(Text name, int steps) {
    logInfo("achievement set steps: {}, steps: {}", name, steps);
}

void GamesServiceListener::onSetSteps(Text name, double steps) {
    logInfo("achievement set steps: {}, steps: {:.1f}", name, steps);
}

void GamesServiceListener::onSetStepsError(Text name, int steps, int code, Text error) {
    logInfo("achievement set steps error: {}, steps: {}. {}:{}", name, steps, code, error);
}

void GamesServiceListener::onSetStepsError(Text name, double steps, int code, Text error) {
    logInfo("achievement set steps error: {}, steps: {:.1f}. {}:{}", name, steps, code, error);
}

void GamesServiceListener::onReveal(Text name) {
    logInfo("achievement revealed: {}", name);
}

void GamesServiceListener::onRevealError(Text name, int code, Text error) {
    logInfo("achievement reveal error: {}. {}:{}", name, code, error);
}

void GamesServiceListener::onGameData(Text action, Text name, Text data, Text error) {
    // An error outranks the action: a "load" with the error "timeout" logs only "game data
    // failed:timeout", without action or name. Only with an empty error is the action looked at.
    if (!error.empty()) {
        logInfo("game data failed:{}", error);
    } else if (action == "load" || action == "save") {
        logInfo("{} game data, {} : {}", action, name, data);
    } else {
        logInfo("unknow game data action: {}", action);
    }
}

void GamesServiceListener::onSaveGameData(bool success, Text error) {
    logInfo("onSaveGameData suc:{:d}, e:{}", success, error);
}

void GamesServiceListener::onLoadGameData(const SavedGameData* saved, Text error) {
    // Nothing of the save may be read before this check; the error text is logged on both paths.
    if (!saved) {
        logInfo("saved data is null, e:{}", error);
        return;
    }
    logInfo("onLoadGameData, name:{}, device:{}, timestamp:{}, e:{}", saved->name, saved->device,
            saved->timestamp, error);
    logInfo("data length:{} and dump:", saved->data.size());
    // Each byte gets a log line of its own, as a number: the letter A appears as 65. A save of
    // 1000 bytes thus adds 1000 lines, and an empty one adds none.
    for (const std::uint8_t byte : saved->data) logInfo("{}", byte);
}

}  // namespace fennimore
