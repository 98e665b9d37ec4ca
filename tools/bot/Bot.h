// A player for the driver. It looks at the screen and the save, changes nothing except by touch, and
// never watches a video. It has no plan to fall out of: each move is chosen from what it sees.
#pragma once

#include "bot/Hands.h"
#include "bot/Sight.h"

namespace fennimore {

class Bot {
public:
    /// The game has been launched.
    explicit Bot(Driver& game) : hands_(game) {}

    /// Plays until the stage has invented the car level. Throws when it gets nowhere.
    void playUntil(int level, int stage);

    const Hands& hands() const { return hands_; }

private:
    // Those that return a bool say whether they found something to do.
    bool move(const Sight& sight);

    bool playLot(const Sight& sight);
    bool changeStage(const Sight& sight);
    bool merge(const std::vector<SeenCar>& cars);
    bool uncover(const SeenCar& car, const std::vector<SeenCar>& cars);
    bool makeRoom(const Sight& sight, const std::vector<SeenCar>& cars);
    bool raceTheBest(const std::vector<SeenCar>& cars);
    bool useLotBoosters(const Sight& sight, const std::vector<SeenCar>& cars);
    bool runErrand(const Sight& sight);
    bool playTrack(const Sight& sight);

    bool answerPopup(const Sight& sight);
    bool shop(const Sight& sight);
    bool buyCar(const Sight& sight);
    bool visitHub(const Sight& sight);

    bool tap(std::optional<Vec2> point);
    bool drag(std::optional<Vec2> from, std::optional<Vec2> to);
    /// Taps the picture in a row of the list, or scrolls towards it.
    bool pressInRow(const Sight& sight, std::optional<int> row, std::string_view picture);
    /// Whether so long has passed since `last`, which then becomes now.
    bool isTimeAgain(double& last, double seconds) const;

    Hands hands_;
    int stage_ = 1;
    /// For its newest car, on this visit; remembered while that row is scrolled out of sight.
    bool shopWantsVideo_ = false;
    double lastShopVisit_ = 0;
    double lastHubVisit_ = 0;
};

}  // namespace fennimore
