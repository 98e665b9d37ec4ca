// What the tests of the shops share: a game some way in, and ways to look at its lot.
#pragma once

#include "core/screen/Hosts.h"
#include "support/GameTest.h"

namespace fennimore {

class ShopsTest : public GameTest {
protected:
    static constexpr int kStage = 1;

    /// With six levels invented, 1 and 2 sell for coins, 3 for coins or a video, and 4 for diamonds.
    void SetUp() override {
        toTitle();
        inventUpTo(6);
        toPlayArea(kStage);
        setDEfCoin(0, kStage);
        setDEfDiamond(0);
        setDEfGrocery(0);
    }

    static CarLot& lot() { return *find<CarLot>(); }
    static Node& playArea() { return dynamic_cast<Node&>(*find<PlayArea>()); }

    static int parked(int level, int stage = kStage) {
        int count = 0;
        for (int block = 1; block <= kParkingBlockCount; ++block) {
            count += getCarNumberAtParkingBlock(block, stage) == level;
        }
        return count;
    }

    /// With cars of a level that no test buys.
    static void fillLot() {
        while (const int block = lot().getCarParkingEmptyBlock()) lot().showParkingBlockBox(block, 6);
    }

    /// The host's answer to the last video asked for.
    void finishVideo() {
        game().callback("getReward");
        wait(0.1);
    }

    /// In the row of a level, while the shop's list is at its top.
    static Vec2 buttonOfRow(int level) { return {530, 926 - 200 * level}; }

    void openShop() {
        tapOn("CommonScore_Panel_CarPlus.png");
        wait(0.6);
        ASSERT_TRUE(shows("ShopPopup"));
    }

    /// The shop's cars tab, opened until its toss shows the video row.
    void openWithVideoRow() {
        for (int visit = 0; visit < 20; ++visit) {
            openShop();
            if (shows("WATCH AD")) return;
            closePage();
        }
        FAIL() << "the toss never fell on the video";
    }
};

}  // namespace fennimore
