#include "playarea/PlayAreaTest.h"

namespace fennimore {
namespace {

class InstalmentsTest : public PlayAreaTest, public testing::WithParamInterface<std::string_view> {};

/// Cut short a quarter of a second after a car has passed the gate: as good as a kill.
TEST_P(InstalmentsTest, ALeftOrKilledTrackPaysWhatIsStillDueExactlyOnce) {
    saveRacing(1, {.score = 1000});
    toTrack();
    area().removeCarToTrack(1, 1);
    wait(1.4);
    area().addCarToTrack(1, 1, 1);
    game().frame();  // it starts in the gate, so its five instalments of 800 are now due
    const Coins before = coinBalance(1);

    if (GetParam() == "BackToTheTitle") {
        game().back();
    } else if (GetParam() == "ToTheBackground") {
        game().background();
    }
    restart();
    toTitle();
    EXPECT_EQ(coinBalance(1), before + 4000);

    restart();
    toTitle();
    EXPECT_EQ(coinBalance(1), before + 4000);
}

INSTANTIATE_TEST_SUITE_P(, InstalmentsTest, testing::Values("Killed", "BackToTheTitle", "ToTheBackground"),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
}  // namespace fennimore
