// The play area with its track in view, for the tests of cars, boosters and hints.
#pragma once

#include "parking/lot/Common_CarParkingView.h"
#include "playarea/Car_PlayArea1.h"
#include "support/GameTest.h"

namespace fennimore {

class PlayAreaTest : public GameTest {
protected:
    static constexpr Vec2 kSpeedButton{90, 160};
    static constexpr Vec2 kRainbowButton{270, 160};
    static constexpr Vec2 kTruckButton{450, 160};
    static constexpr double kBannerSeconds = 4;

    void SetUp() override {
        toTitle();
        globals.isRewardAvailable = false;
    }

    static Car_PlayArea1& area() { return *find<Car_PlayArea1>(); }

    void toTrack(int stage = 1) {
        toPlayArea(stage);
        area().parkingView().closeCarParkingView();
        game().frame();
    }

    struct Car {
        int level = 1;
        Coins score = 10;
        int speed = 5;
    };

    /// Saves a car as out on a lane, in the block of the same number, for the next play area to find.
    static void saveRacing(int lane, Car car, int stage = 1) {
        store().save(keys::openLanes(stage), std::max(lane, getTotalCarTrackOpenInStage(stage)));
        setCarNumberAtParkingBlock(lane, car.level, stage);
        setCarParkingBlocksCarRunningOnWhichTrack(lane, lane, stage);
        setStageCarRunningScorePerSecond(car.level, car.score, stage);
        setSpeedOfRunningCarInStage(car.level, car.speed, stage);
    }

    /// How far a lane's car gets in one frame.
    int stride(int lane) {
        const int before = globals.PointToMoveCar[lane];
        game().frame();
        return globals.PointToMoveCar[lane] - before;
    }
};

}  // namespace fennimore
