// Two cars of a level swing round each other and become one of the next.
//
// The merge is one step, once the cars have swung round and, when they invent a level, have waited while
// the new-car popup shows it: the cars, the counts and the new level are saved together. The step comes
// early when the screen is left or the app goes to the background; killed before it, the game keeps both
// cars, has counted nothing and still owes what is left of an oiled car's run. The step ends that run.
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
    void cheer();
    void complete(ParkingBlock& target, ParkingBlock& other, bool invents);

    Screen& lot_;
    LotLessons& lessons_;
    TrackReminder& reminder_;
    MergeFlash* flash_;
    /// The level that a merge under way invents, 0 when none: a pair that merges meanwhile only follows it.
    int inventing_ = 0;
};

}  // namespace fennimore
