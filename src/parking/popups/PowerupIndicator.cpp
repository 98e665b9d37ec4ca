/*
 * Announces a power-up by sending a line and a picture across the screen in opposite directions.
 * `init` prepares the line beyond the upper left, with sparks and glitter switched off.
 * `PowerAction` then slides it to the centre while the picture and its caption come from the lower
 * right. Both rest for three seconds and leave by the far side, and the banner removes itself, so
 * each announcement needs a new one.
 */
#include "parking/popups/PowerupIndicator.h"

#include "core/screen/Toolkit.h"
#include "core/screen/effects/Particles.h"

namespace fennimore {
namespace {

constexpr float kSweepSeconds = 0.4f;
constexpr float kStaySeconds = 3;
// A whole window width from the centre puts each point half a width past the edge, which hides a
// picture no wider than the window.
constexpr Vec2 kUpperLeft = kWindowCentre + Vec2{-kWindow.width, 300};
constexpr Vec2 kLowerRight = kWindowCentre + Vec2{kWindow.width, -300};

// `captionAt` is measured within the picture, `restsAt` on the banner. The caption turns with its
// picture, so the money truck's 15 and 10 add up to the 25 of the others.
struct Announcement {
    Banner type;
    std::string_view picture;
    std::string_view caption;
    Vec2 captionAt;
    Vec2 restsAt{317, 552};
    float captionSize = 50;
    float tilt = 0;
    float captionTilt = 25;
};

constexpr auto kAnnouncements = std::to_array<Announcement>({
    {.type = Banner::Speed2X,
     .picture = "Powerspeed2x.png",
     .caption = "Speed 2X",
     .captionAt = {266, 487},
     .restsAt = {404, 438},
     .captionSize = 60},
    {.type = Banner::BoosterUnlocked,
     .picture = "PowerBoostClock.png",
     .caption = "Booster\nUnlocked!",
     .captionAt = {131.5, 248.5}},
    {.type = Banner::CoinEarning,
     .picture = "PowerCoin.png",
     .caption = "Earning 5X",
     .captionAt = {175, 189.5}},
    {.type = Banner::BoxEarning,
     .picture = "PowerGoldenBox.png",
     .caption = "Earning 5X",
     .captionAt = {175, 189.5}},
    {.type = Banner::Discount,
     .picture = "PowerCoupon0.png",
     .caption = "All Cars\nDiscount",
     .captionAt = {118.5, 243}},
    {.type = Banner::TrackUnlocked,
     .picture = "PowerTrack1.png",
     .caption = "Track\nUnlocked!",
     .captionAt = {76.5, 266}},
    {.type = Banner::MoneyTruck,
     .picture = "PowerMoneyTruck.png",
     .caption = "Money Truck",
     .captionAt = {81.86, 110.38},
     .tilt = 15,
     .captionTilt = 10},
    {.type = Banner::Magnet,
     .picture = "Parking_BoosterMagnet.png",
     .caption = "Magnet",
     .captionAt = {81.86, 160.38},
     .restsAt = {317, 532}},
    {.type = Banner::Rainbow,
     .picture = "Common_Booster_Rainbow.png",
     .caption = "Earning 2X Coin",
     .captionAt = {81.86, 160.38},
     .restsAt = {317, 532}},
});

void flyPast(Node& banner, const Announcement& announcement) {
    Sprite* picture = createSprite(banner, announcement.picture, kLowerRight, 1);
    picture->setRotation(announcement.tilt);
    Label* caption =
        LabelCreate(*picture, announcement.caption,
                    {.at = announcement.captionAt, .size = announcement.captionSize, .box = {400, 200}});
    caption->setRotation(announcement.captionTilt);
    caption->setOutline(kBlue, 5);
    // Keeps step with the line, which makes the same two sweeps the other way.
    picture->run(sequence(moveTo(kSweepSeconds, announcement.restsAt), delay(kStaySeconds),
                          moveTo(kSweepSeconds, kUpperLeft)));
}

}  // namespace

bool PowerupIndicator::init() {
    beginScreen("Zelvora : PowerupIndicator", Touches::Swallow);
    line_ = createSprite(*this, "PowerBlueLine.png", kUpperLeft, From::File);
    sparks_ = AddParticle(*line_, "PowerParticle.plist", line_->centre(), {.stopped = true});
    glitter_ = createSprite(*this, "Powerglliter.png", {343, 578}, 5);
    glitter_->setVisible(false);
    return true;
}

void PowerupIndicator::PowerAction(Banner type) {
    audio().playEffect("power use.mp3");
    // 0.4 seconds in, 3 at rest and 0.4 out make 3.8 in all. The removal comes last, as it takes
    // the picture and the glitter with it.
    line_->run(sequence(moveTo(kSweepSeconds, kWindowCentre), call([this] { sparks_->restart(); }),
                        delay(kStaySeconds), call([this] { sparks_->stop(); }),
                        moveTo(kSweepSeconds, kLowerRight), call([this] { removeFromParent(); })));
    // Visible from 0.4 to 3.4 seconds, while the line and the picture rest.
    glitter_->run(sequence(delay(kSweepSeconds), show(), delay(kStaySeconds), hide()));

    const auto announcement = std::ranges::find(kAnnouncements, type, &Announcement::type);
    // A type without an entry still gets the sound, the line and the glitter.
    if (announcement != kAnnouncements.end()) flyPast(*this, *announcement);
}

}  // namespace fennimore
