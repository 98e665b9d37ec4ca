// Two cars of a level swing round each other and become one of the next.
//
// The save changes in one step at the very end, which comes early when the screen is left or the app goes
// to the background. A merge that invents a level can end only once its popup has booked that level, so
// no car is ever saved above the invented levels. Cut short before that, or killed, it leaves both cars.
#pragma once

#include "core/screen/Screen.h"
#include "parking/lot/cars/ParkingBlock.h"

namespace fennimore {

class LotLessons;
class MergeFlash;
class TrackReminder;

class CarMerge {
public:
    CarMerge(Screen& lot, Node& deck, LotLessons& lessons, TrackReminder& reminder);

    /// `other` takes `approachSeconds` to reach `target`, which keeps the new car. A merge that would
    /// open the new-car popup does not begin while another popup is open.
    void mergerCarEffect(ParkingBlock& target, ParkingBlock& other, float approachSeconds);
    void openNewCarPopup(int level);

private:
    bool isPopupOpen() const;
    void countAndCheer(int level);
    void completeAfter(float seconds, ParkingBlock& target, ParkingBlock& other);
    void complete(ParkingBlock& target, ParkingBlock& other);

    Screen& lot_;
    LotLessons& lessons_;
    TrackReminder& reminder_;
    MergeFlash* flash_;
};

}  // namespace fennimore
