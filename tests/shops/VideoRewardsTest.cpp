#include "shops/GiftShopPopup.h"
#include "shops/ShopsTest.h"

namespace fennimore {
namespace {

class VideoRewards;

/// A screen that sells something for a rewarded video.
struct Requester {
    std::string_view name;
    /// Opens the screen and taps its video button.
    void (*ask)(VideoRewards&);
    /// How many rewards it has paid so far.
    int (*paid)(VideoRewards&);
    /// Closes it while the video is still playing; null where closing buys something else.
    void (*leave)(VideoRewards&) = nullptr;
};

class VideoRewards : public ShopsTest, public testing::WithParamInterface<Requester> {
public:
    using GameTest::closePage;
    using GameTest::tapAndWait;
    using GameTest::tapOn;
    using GameTest::wait;
    using ShopsTest::buttonOfRow;
    using ShopsTest::openWithVideoRow;
    using ShopsTest::parked;

    void openExchangeOffer() {
        store().save(keys::purchases(kStage), 10);
        setDEfCoin(getStageCarPrice(2, kStage), kStage);
        openShop();
        tapAndWait(buttonOfRow(2), 4.1);
        ASSERT_TRUE(shows("ExchangeOffer_Popup"));
    }

    void visitGiftShop() {
        open<GiftShopPopup>(playArea(), 99999, kGiftShopTag);
        wait(0.7);
    }

    void openFreeDiamonds() {
        if (!shows("DIAMOND SHOP")) tapAndWait({509, 1103});
        tapAndWait({530, 828}, 0.7);
        tapOn("Sure");
        wait(0.4);
    }

protected:
    const Requester& requester() const { return GetParam(); }
};

const Requester kRequesters[] = {
    {.name = "ShopCar",
     .ask =
         [](VideoRewards& test) {
             test.openWithVideoRow();
             test.tapAndWait(VideoRewards::buttonOfRow(3));
         },
     .paid = [](VideoRewards&) { return VideoRewards::parked(3); },
     .leave = [](VideoRewards& test) { test.closePage(); }},
    {.name = "ExchangeOffer",
     .ask =
         [](VideoRewards& test) {
             test.openExchangeOffer();
             test.tapAndWait({175, 277});
         },
     .paid = [](VideoRewards&) { return VideoRewards::parked(4); }},
    {.name = "GiftShop",
     .ask =
         [](VideoRewards& test) {
             test.visitGiftShop();
             test.tapAndWait({320, 344}, 1.1);
         },
     // A silver box holds 50K coins or 10 diamonds, six levels in.
     .paid = [](VideoRewards&) { return static_cast<int>(coinBalance(1) / 50'000) + getDiamond() / 10; },
     .leave =
         [](VideoRewards& test) {
             test.tapAndWait({578, 880}, 0.6);
         }},
    {.name = "FreeDiamonds",
     .ask = [](VideoRewards& test) { test.openFreeDiamonds(); },
     .paid = [](VideoRewards&) { return getDiamond() / 10; },
     .leave =
         [](VideoRewards& test) {
             test.tapOn("Not now");
             test.wait(0.6);
         }},
};

TEST_P(VideoRewards, ARepeatedRewardPaysNothingMore) {
    requester().ask(*this);
    ASSERT_FALSE(store().get(keys::pendingReward).empty());
    game().callback("getReward");
    wait(0.5);
    game().callback("getReward");
    wait(3);
    EXPECT_EQ(requester().paid(*this), 1);
    EXPECT_EQ(store().get(keys::pendingReward), "") << "the request is answered";
    EXPECT_EQ(store().get(keys::dailyVideos(kStage)), 2) << "each video the host reports is counted";
}

/// Those that can be closed while their video plays.
class GoneRequester : public VideoRewards {};

TEST_P(GoneRequester, ItsLateRewardMakesNothingFreeOrLost) {
    requester().ask(*this);
    requester().leave(*this);
    EXPECT_EQ(store().get(keys::pendingReward), "") << "the request is given up";
    game().callback("getReward");
    wait(3);

    requester().ask(*this);
    wait(3);
    EXPECT_EQ(requester().paid(*this), 0) << "nothing comes before its own video";
    EXPECT_EQ(getTotalCarPurchasedInStage(kStage), 0);
    game().callback("getReward");
    wait(3);
    EXPECT_EQ(requester().paid(*this), 1);
}

std::vector<Requester> closable() {
    std::vector<Requester> found;
    for (const Requester& requester : kRequesters) {
        if (requester.leave) found.push_back(requester);
    }
    return found;
}

std::string nameOf(const testing::TestParamInfo<Requester>& test) {
    return std::string(test.param.name);
}

INSTANTIATE_TEST_SUITE_P(, VideoRewards, testing::ValuesIn(kRequesters), nameOf);
INSTANTIATE_TEST_SUITE_P(, GoneRequester, testing::ValuesIn(closable()), nameOf);

}  // namespace
}  // namespace fennimore
