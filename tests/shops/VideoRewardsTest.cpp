/*
 * Plays the same reward scenarios against every screen that gives something for a rewarded video.
 * Each row of a table says how one screen asks, counts what it paid, opens again and, where
 * possible, is left, and the fixture lends those rows its taps and waits. The tests report the
 * video's end themselves through the host's "getReward" callback, so they choose whether it comes
 * twice, before a kill or after the screen has gone. A reward with no taker must wait until its
 * requester is opened again.
 */
#include "core/host/demoClass.h"
#include "shops/GiftShopPopup.h"
#include "shops/ShopsTest.h"

namespace fennimore {
namespace {

// Declared early because the two types need each other: the table's functions take the fixture,
// and the fixture has the table's row as its parameter.
class VideoRewards;

/// A screen that sells something for a rewarded video.
struct Requester {
    std::string_view name;
    /// Opens the screen and taps its video button.
    void (*ask)(VideoRewards&);
    /// How many rewards it has paid so far.
    int (*paid)(VideoRewards&);
    /// Opens the screen again, without asking for a video.
    void (*reopen)(VideoRewards&);
    /// Closes it while the video is still playing; null where closing buys something else.
    void (*leave)(VideoRewards&) = nullptr;
};

// The using declarations make the inherited helpers public. The table's lambdas are not members,
// so they could not call protected ones.
class VideoRewards : public ShopsTest, public testing::WithParamInterface<Requester> {
public:
    using GameTest::closePage;
    using GameTest::restart;
    using GameTest::tapAndWait;
    using GameTest::tapOn;
    using GameTest::toPlayArea;
    using GameTest::wait;
    using ShopsTest::buttonOfRow;
    using ShopsTest::openShop;
    using ShopsTest::openWithVideoRow;
    using ShopsTest::parked;

    /// A waiting reward takes it at once, and it slides away.
    void reopenExchangeOffer() {
        // Written again on every call, so a reopening starts from the same purchases and coins as
        // the first opening.
        store().save(keys::purchases(kStage), 10);
        setDEfCoin(getStageCarPrice(2, kStage), kStage);
        openShop();
        tapAndWait(buttonOfRow(2), 4.1);
    }

    // Only for asking, when no reward waits yet and the popup must stay. A failed assertion leaves
    // this function alone; the caller goes on.
    void openExchangeOffer() {
        reopenExchangeOffer();
        ASSERT_TRUE(shows("ExchangeOffer_Popup"));
    }

    void visitGiftShop() {
        open<GiftShopPopup>(playArea(), 99999, kGiftShopTag);
        wait(0.7);
    }

    void openDiamondShop() {
        // Taps only when the shop is not on screen yet, so it serves both to open the shop and to
        // return to it.
        if (!shows("DIAMOND SHOP")) tapAndWait({509, 1103});
    }

    void openFreeDiamonds() {
        openDiamondShop();
        tapAndWait({530, 828}, 0.7);
        tapOn("Sure");
        wait(0.4);
    }

protected:
    const Requester& requester() const { return GetParam(); }
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure, in
// place of its raw bytes.
void PrintTo(const Requester& requester, std::ostream* out) {
    *out << requester.name;
}

// What `paid` returns is a number of rewards, not an amount, so that the tests can expect 0 or 1
// of every row. A gift box with 50,000 coins gives 1 + 0, one with 10 diamonds gives 0 + 1.
const Requester kRequesters[] = {
    {.name = "ShopCar",
     .ask =
         [](VideoRewards& test) {
             test.openWithVideoRow();
             test.tapAndWait(VideoRewards::buttonOfRow(3));
         },
     .paid = [](VideoRewards&) { return VideoRewards::parked(3); },
     .reopen = [](VideoRewards& test) { test.openShop(); },
     .leave = [](VideoRewards& test) { test.closePage(); }},
    {.name = "ExchangeOffer",
     .ask =
         [](VideoRewards& test) {
             test.openExchangeOffer();
             test.tapAndWait({175, 277});
         },
     .paid = [](VideoRewards&) { return VideoRewards::parked(4); },
     .reopen = [](VideoRewards& test) { test.reopenExchangeOffer(); }},
    {.name = "GiftShop",
     .ask =
         [](VideoRewards& test) {
             test.visitGiftShop();
             test.tapAndWait({320, 344}, 1.1);
         },
     // A silver box holds 50K coins or 10 diamonds, six levels in.
     .paid = [](VideoRewards&) { return static_cast<int>(coinBalance(1) / 50'000) + getDiamond() / 10; },
     .reopen = [](VideoRewards& test) { test.visitGiftShop(); },
     .leave =
         [](VideoRewards& test) {
             test.tapAndWait({578, 880}, 0.6);
         }},
    {.name = "FreeDiamonds",
     .ask = [](VideoRewards& test) { test.openFreeDiamonds(); },
     .paid = [](VideoRewards&) { return getDiamond() / 10; },
     .reopen = [](VideoRewards& test) { test.openDiamondShop(); },
     // The store grants what its popup asked for.
     .leave =
         [](VideoRewards& test) {
             // The popup may be gone by the time of leaving, as after a paid reward, so it is
             // dismissed only if shown.
             if (shows("Not now")) {
                 test.tapOn("Not now");
                 test.wait(0.6);
             }
             test.closePage();
         }},
};

TEST_P(VideoRewards, ARepeatedRewardPaysNothingMore) {
    requester().ask(*this);
    // Proves that the taps reached the video button; without a request the callbacks below would
    // test nothing.
    ASSERT_EQ(unansweredVideos(), 1);
    game().callback("getReward");
    wait(0.5);
    game().callback("getReward");
    wait(3);
    EXPECT_EQ(requester().paid(*this), 1);
    EXPECT_EQ(unansweredVideos(), 0) << "the request is answered";
    EXPECT_EQ(store().get(keys::dailyVideos(kStage)), 2) << "each video the host reports is counted";
}

TEST_P(VideoRewards, ARewardThatComesInTheBackgroundIsPaidAfterAKill) {
    requester().ask(*this);
    game().background();
    // Comes after the game went to the background and before the kill, so only the save can carry
    // it over.
    game().callback("getReward");
    restart();
    toPlayArea();
    // Reaching the play area pays nothing; the requester has to be opened.
    EXPECT_EQ(requester().paid(*this), 0);

    requester().reopen(*this);
    wait(3);
    EXPECT_EQ(requester().paid(*this), 1);
}

/// Those that can be closed while their video plays.
class GoneRequester : public VideoRewards {};

TEST_P(GoneRequester, ItsLateRewardWaitsForTheNextOpeningAndIsPaidOnce) {
    requester().ask(*this);
    requester().leave(*this);
    game().callback("getReward");
    wait(3);
    EXPECT_EQ(requester().paid(*this), 0);

    requester().reopen(*this);
    wait(3);
    EXPECT_EQ(requester().paid(*this), 1) << "at once, without a video of its own";
    // A second round shows that the payment used up the waiting reward: were it still there, the
    // count would be 2.
    requester().leave(*this);
    requester().reopen(*this);
    wait(3);
    EXPECT_EQ(requester().paid(*this), 1);
}

// A row joins the GoneRequester tests by having a `leave`; ExchangeOffer has none and stays out.
std::vector<Requester> closable() {
    std::vector<Requester> found;
    for (const Requester& requester : kRequesters) {
        if (requester.leave) found.push_back(requester);
    }
    return found;
}

// Becomes the end of the test's name, so each row's name must be unique and made of letters and
// digits.
std::string nameOf(const testing::TestParamInfo<Requester>& test) {
    return std::string(test.param.name);
}

INSTANTIATE_TEST_SUITE_P(, VideoRewards, testing::ValuesIn(kRequesters), nameOf);
INSTANTIATE_TEST_SUITE_P(, GoneRequester, testing::ValuesIn(closable()), nameOf);

}  // namespace
}  // namespace fennimore
