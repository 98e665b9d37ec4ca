// The screen of a stage: the track with its cars, money truck and boosters, and over it, for its whole
// life, the parking lot, the HUD and the tutorial's bubble.
#pragma once

#include <optional>

#include "core/screen/Screen.h"
#include "playarea/TrackBoosters.h"

namespace fennimore {

class BoughtTrack;
class LaneGauge;
class TutorialBubble;

class Car_PlayArea1 : public ScreenOf<Car_PlayArea1>, public StageScreen {
public:
    /// The large files of a stage's screen, lot included.
    static std::vector<std::string> firstPictures(int stage);
    /// Those, and the stage's own sheet, decoded and on their way to the GPU.
    static void getReady(int stage);

    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;
    void onKeyReleased() override;

    Node& layer() override { return *this; }
    Common_CarParkingView& parkingView() override { return *lot_; }
    CommonPlayArea_ScorePanel& scorePanel() override { return *hud_; }
    CarLot& lot() override;
    Hud& hud() override;

    void addCarToTrack(int slot, int block, int level) override;
    void removeCarToTrack(int slot, int level) override;
    int blockOnSlot(int slot) const override { return lanes_ ? lanes_->blockOn(slot) : 0; }
    void saveCarPlaces() override;
    void refreshEarnings() override;
    void changeCarLight(int slot, int level);
    void carMoveInTrack() {}

    void showWalkThrougHintPopup(Vec2 target, float spotScale, std::string_view text) override;
    void hideWalkThroughHintPopup() override;
    bool isBubbleShown() const override;
    void showBubbleNextButton() override;

private:
    void loadStage();
    void buildTrack();
    void restoreRunningCars();
    void finishBoxLesson();
    void update(float seconds) override;
    void refreshDisplays();
    /// False for the moment that it runs on after a stage switch, when the globals are the next screen's.
    bool isSelected() const;
    bool hasPopupOn(const Node& host) const;

    CommonPlayArea_ScorePanel* hud_ = nullptr;
    Common_CarParkingView* lot_ = nullptr;
    HintAnimation* hint_ = nullptr;
    TutorialBubble* bubble_ = nullptr;
    LaneGauge* gauge_ = nullptr;
    BoughtTrack* boughtTrack_ = nullptr;

    std::optional<Course> course_;
    std::optional<Till> till_;
    std::optional<Lanes> lanes_;
    std::optional<MoneyTruck> truck_;
    std::optional<TrackBoosters> boosters_;
};

}  // namespace fennimore
