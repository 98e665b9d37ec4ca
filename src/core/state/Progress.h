// How far the player has come: the first install, the unlocked stages and the tutorial.
#pragma once

namespace fennimore {

/// Writes what a new player starts with. It needs the configuration, and runs once an install.
void defineAllTheThingsWhenGameInstall();

int getTotalUnlockGameStage();
/// Unlocks the next stage, if there is one.
void setTotalUnlockGameStage();

/// The tutorial's lessons in order, each named for what it waits for. The numbers are saved.
namespace lesson {
inline constexpr int kNotStarted = 0;
inline constexpr int kWaitForBox = 1;
inline constexpr int kMerge = 2;
inline constexpr int kSendToTrack = 3;
inline constexpr int kGoToTrack = 4;
inline constexpr int kRecall = 5;
inline constexpr int kSell = 6;
inline constexpr int kShop = 7;
inline constexpr int kCloseShop = -1;
inline constexpr int kTapCharacter = -2;
inline constexpr int kOpenAchievements = -3;
inline constexpr int kOpenJackpot = -4;
inline constexpr int kOpenUpgrades = -5;
inline constexpr int kFinished = -6;
}  // namespace lesson

int getWalkThroughHintStep();
/// Adds one, which leads from `kNotStarted` to `kShop`.
void setWalkThroughHintStep();
void goToLesson(int step);

}  // namespace fennimore
