// The lot's share of the tutorial. The lot reports what the player did; when that is what the present
// lesson waits for, the next one begins. Also the hints at a booster that is new to the player.
#pragma once

#include "core/screen/Screen.h"
#include "core/screen/widgets/HintAnimation.h"
#include "parking/lot/cars/ParkingBlocks.h"

namespace fennimore {

class DropBox;
class StageScreen;

/// Whether the tutorial is running, and at this lesson.
bool isTeaching(int lesson);

class LotLessons {
public:
    struct Buttons {
        Node& sell;
        Node& shop;
        Node& goToTrack;
    };

    LotLessons(Screen& lot, HintAnimation& hint, ParkingBlocks& blocks, Buttons buttons);

    /// When the lot has been built: begins the tutorial if it is due, or takes up the saved lesson.
    void begin(DropBox& box);

    void boxIsFull();
    void carArrived(const ParkingBlock& block);
    void carIsMoving();
    void carPutDown(const ParkingBlock& block, bool whereDropped);
    void carsMerged(const ParkingBlock& block);
    void carSentToTrack();
    void leavingForTrack();
    void carRecalled(const ParkingBlock& block);
    void carSold();

    /// Each shows once an install, and is asked every frame while its booster is on offer.
    void introduceMagnet(const Node& button);
    void introduceOil(const Node& button);
    void boosterUsed();

private:
    void dimWaysOut();
    void resume(int step, const DropBox& box);
    void teachWaiting(const DropBox& box);
    void teachMerge(const ParkingBlock& dragged, const ParkingBlock& target);
    void teachSendToTrack(const ParkingBlock& block);
    void teachGoToTrack();
    void teachRecall(const ParkingBlock& block);
    void teachSell(const ParkingBlock& block, std::string_view text);
    void teachShop();
    void teachCharacter();

    bool beginIntroduction(const Key<bool>& given);
    const ParkingBlock* firstCar(const ParkingBlock* except = nullptr) const;
    void showWayToSale(Vec2 car);
    void say(Vec2 target, float spotScale, std::string_view text);

    Screen& lot_;
    StageScreen* area_;
    HintAnimation& hint_;
    ParkingBlocks& blocks_;
    Buttons buttons_;
};

}  // namespace fennimore
