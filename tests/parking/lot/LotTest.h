// The fixture for playing on the lot: a save with chosen cars, and drags between them.
#pragma once

#include <map>

#include "parking/lot/Common_CarParkingView.h"
#include "support/GameTest.h"

namespace fennimore {

class LotTest : public GameTest {
protected:
    /// Levels by block.
    using Cars = std::map<int, int>;

    static constexpr Vec2 kTrack{581, 998};
    static constexpr Vec2 kBin{50, 280};
    static constexpr Vec2 kOilButton{52, 158};
    static constexpr Vec2 kMagnetButton{171, 160};
    static constexpr Vec2 kOpenSpace{540, 700};

    /// A first stage with these cars, a box too slow to interfere, and a level bar that stays empty.
    void prepare(const Cars& cars, int invented = 10) {
        toTitle();
        inventUpTo(invented);
        setSpeedOfBoxProgress(100'000, 1);
        store().save(keys::playerLevel(1), 99);
        DelCarNumberAtParkingBlock(1, 1);
        for (const auto& [block, level] : cars) setCarNumberAtParkingBlock(block, level, 1);
    }
    void begin(const Cars& cars, int invented = 10) {
        prepare(cars, invented);
        toPlayArea();
    }

    static Common_CarParkingView& lot() { return *find<Common_CarParkingView>(); }
    static Cars saved(int stage = 1) {
        Cars cars;
        for (int block = 1; block <= kParkingBlockCount; ++block) {
            if (const int level = getCarNumberAtParkingBlock(block, stage)) cars[block] = level;
        }
        return cars;
    }
    static int laneOf(int block) { return getCarParkingBlocksCarRunningOnWhichTrack(block, 1); }

    /// The lot's cars of a level, in the order of their blocks; one that is being dragged comes last.
    static std::vector<Node*> carsOf(int level) {
        std::vector<Node*> cars;
        for (const Shown& car : allShown("CarSprite")) {
            if (car.node->ancestor<CarLot>() && car.node->tag() == level) cars.push_back(car.node);
        }
        return cars;
    }
    static Vec2 at(int level, size_t index = 0) { return carsOf(level).at(index)->position(); }

    void drag(Vec2 from, Vec2 to) { game().drag(from, to); }
    /// The second car of the level onto the first.
    void merge(int level) { drag(at(level, 1), at(level, 0)); }
    void hold(Vec2 from, Vec2 to) {
        game().down(from);
        game().move(to);
    }
    void killAndReturn() {
        restart();
        toPlayArea();
    }
};

}  // namespace fennimore
