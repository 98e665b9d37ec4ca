// The opening stretch of what tools/playthrough plays in full.
#include "bot/Bot.h"
#include "support/GameTest.h"

namespace fennimore {
namespace {

using Pace = GameTest;

TEST_F(Pace, TheTenthCarTakesTenToFortyFiveMinutesWithoutVideos) {
    ASSERT_TRUE(game().launch());
    Bot bot(game());
    bot.playUntil(10, 1);

    EXPECT_THAT(bot.hands().secondsPlayed() / 60, testing::AllOf(testing::Ge(10), testing::Le(45)));
    // It got there as a player does, not by the drop box alone.
    EXPECT_GT(getTotalCarPurchasedInStage(1), 0);
    EXPECT_GT(getCurrentEarningOfCarTrack(1), 1);
    EXPECT_TRUE(GetAchivmentStatus(0, 1));
}

}  // namespace
}  // namespace fennimore
