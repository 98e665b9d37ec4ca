#pragma once

#include "core/screen/HintAnimation.h"
#include "core/screen/Hosts.h"
#include "core/screen/Screen.h"

namespace fennimore {

class Common_CarParkingView : public ScreenOf<Common_CarParkingView>, public CarLot {
public:
    bool init() override { return true; }

    int getCarParkingEmptyBlock() override { return 0; }
    bool isBlockFree(int) const override { return false; }
    void showParkingBlockBox(int, int) override {}
    void createLabelNoSpace(std::string_view, Vec2, float) override {}
    void scheduleRobotCar() override {}
    void CarUpdateAd() override {}

    bool isOpen() const { return scaleX() > 0; }
    void openCarParkingView() { setScale(1); }
    void closeCarParkingView() { setScale(0); }

    /// The level of the car shown in a block; 0 when it shows none.
    int carLevelAt(int) const { return 0; }
    int carCount() const { return 0; }
    /// Where the first car stands that is out on the track.
    std::optional<Vec2> firstCarOnTrack() const { return {}; }
    /// Rewrites the go-to-track label from the running cars and the open lanes.
    void refreshTrackCount() {}

    HintAnimation& hintLayer() { return *hint_; }
    Node& goToTrackButton() { return *goToTrack_; }
    Node& shopButton() { return *shop_; }
    /// What the Next button of the tutorial does: resets the box and drops its car into block 2.
    void dropTutorialCar() {}

private:
    HintAnimation* hint_ = HintAnimation::addTo(*this, 1050);
    Node* goToTrack_ = add<Node>();
    Node* shop_ = add<Node>();
};

}  // namespace fennimore
