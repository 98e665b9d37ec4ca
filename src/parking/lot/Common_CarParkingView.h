// The parking lot: a stage's merge board. It lies over the track, and keeps running while it is closed.
// This class puts the lot's parts together, hands them their touches and frames, and speaks for them to
// the other screens.
#pragma once

#include <memory>
#include <optional>

#include "core/screen/Hosts.h"
#include "core/screen/Screen.h"
#include "core/screen/widgets/HintAnimation.h"

namespace fennimore {

class RedMessage;

class Common_CarParkingView : public ScreenOf<Common_CarParkingView>, public CarLot {
public:
    Common_CarParkingView();
    ~Common_CarParkingView() override;

    bool init() override;

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onTouchesCancelled(const Touch& touch) override;

    int getCarParkingEmptyBlock() override;
    bool isBlockFree(int block) const override;
    /// When that block has been taken meanwhile, the car goes to another.
    void showParkingBlockBox(int block, int level) override;
    void createLabelNoSpace(std::string_view text, Vec2 position, float seconds) override;
    void scheduleRobotCar() override;
    /// An interstitial, and then the new-car popup for the remembered block's next level.
    void CarUpdateAd() override;
    void rememberBlock(int block) { rememberedBlock_ = block; }
    /// Buys a box car for coins. The caller tests the balance.
    void addCarInParkingBlock();

    bool isOpen() const { return scaleX() > 0; }
    void openCarParkingView();
    void closeCarParkingView();
    void changeTextureOfView(int) {}

    /// The level of the car that stands in a block, or is flying there from the box; 0 when there is none.
    int carLevelAt(int block) const;
    /// Those that stand in their blocks.
    int carCount() const;
    /// Where the first car stands that is out on the track.
    std::optional<Vec2> firstCarOnTrack() const;
    /// Rewrites the go-to-track label from the running cars and the open lanes.
    void refreshTrackCount();

    HintAnimation& hintLayer() { return *hint_; }
    Node& goToTrackButton();
    Node& shopButton();
    /// What the Next button of the tutorial does: resets the box and drops its car into block 2.
    void dropTutorialCar();

private:
    struct Parts;

    void createCarParkingLayer();
    void update(float seconds) override;
    void offerBoosters();
    void showGoToTrackHintIdle();

    void setOpen(bool open);
    void pressButtonAt(Vec2 finger);
    void goToTrack();
    void recallCarAt(Vec2 finger);
    void emptyHands();

    HintAnimation* hint_ = nullptr;
    RedMessage* message_ = nullptr;
    std::unique_ptr<Parts> parts_;
    int rememberedBlock_ = 0;
};

}  // namespace fennimore
