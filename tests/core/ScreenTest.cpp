// What all screens share: the base class, the factories, the effects and the flights.
#include "core/screen/Toolkit.h"
#include "core/screen/effects/CustomActions.h"
#include "core/screen/effects/Flights.h"
#include "core/screen/effects/TransitionRoundFade.h"
#include "core/screen/widgets/HintAnimation.h"
#include "support/GameTest.h"

namespace fennimore {
namespace {

using testing::ElementsAre;

// The smallest screen that can be observed: it counts the taps and back keys that reach it and
// makes the inherited helpers callable from a test. Returning true from a touch claims it.
struct Popup : ScreenOf<Popup> {
    bool init() override {
        beginScreen("Zelvora : Popup", Touches::Swallow);
        return true;
    }
    bool onTouchesBegan(const Touch&) override { return ++taps > 0; }
    void onKeyReleased() override { ++keys; }

    using Screen::claimReward;
    using Screen::holdFlag;
    using Screen::lockInputFor;
    int taps = 0;
    int keys = 0;
};

// Starts each test from an empty scene with one popup. The frame lets the scene change happen
// before the recorded host calls and sounds are thrown away; the popup opens after that, so its
// own calls are still there to check. The scene owns the popup, so the pointer is invalid once the
// popup is removed or the scene replaced.
struct ScreenTest : GameTest {
    ScreenTest() {
        toTitle();
        scenes().replace(std::make_unique<Scene>());
        game().frame();
        game().host().takeCalls();
        game().sound().takePlayed();
        popup = open<Popup>(*scenes().running());
    }
    Popup* popup;
};

TEST_F(ScreenTest, AScreenReportsItselfAndTakesTheBackKeyAfterASecond) {
    EXPECT_THAT(game().host().takeCalls(),
                ElementsAre("sendScreen Zelvora : Popup", "mainScreenFalse", "hideMore"));
    // Pressed in the popup's first second, so it is ignored; only the press after the wait is
    // counted.
    game().back();
    wait(1);
    game().back();
    EXPECT_EQ(popup->keys, 1);
}

TEST_F(ScreenTest, AClosingPopupTakesNoTapOrRewardAndLetsGoOfItsLocks) {
    const Key<int> reward("Item4");
    store().save(reward, 1);
    Popup* front = open<Popup>(*scenes().running());
    front->closeAfter(0.5f);
    tap(kWindowCentre);
    // While closing, the front popup takes no tap itself and still keeps it from the one behind.
    EXPECT_EQ(front->taps + popup->taps, 0);
    EXPECT_FALSE(front->claimReward(reward));

    // Both locks would outlast the popup, one for 60 s and one without end, unless its removal
    // released them. The tap and the flag below show that it does.
    front->lockInputFor(60);
    front->holdFlag(globals.isInterStialAdDisplay);
    wait(0.5);
    tap(kWindowCentre);
    EXPECT_EQ(popup->taps, 1);
    EXPECT_FALSE(globals.isInterStialAdDisplay);
    // The refused claim above must have left the reward saved, or there would be nothing to claim
    // here.
    EXPECT_TRUE(popup->claimReward(reward));
}

TEST_F(ScreenTest, FlightsAreSettledOnTheirTimings) {
    AddCoinToPanel(*popup, kWindowCentre, 7);
    AddDimondToPanel(*popup, kWindowCentre, -4);
    AddEnergyToPanel(*popup, kWindowCentre, 5);
    AddLevelProgressToPanel(*popup, kWindowCentre, 10);
    // Coins are credited at the start of the flight, 500 + 7. A diamond cost is held back from the
    // spendable amount at once, 10 - 4, while getDiamond() stays at 10 until landing, between 1.4
    // and 1.45 s.
    EXPECT_EQ(getCoin(1), 507);
    EXPECT_EQ(spendableDiamonds(), 6);
    wait(0.65);
    EXPECT_EQ(getLevelProgress(1), 0);
    wait(0.75);
    EXPECT_EQ(getLevelProgress(1), 10);
    EXPECT_EQ(getDiamond(), 10);
    wait(0.05);
    EXPECT_EQ(getDiamond(), 6);
    EXPECT_EQ(getGrocery(), 105);
    wait(3);
    EXPECT_THAT(popup->children(), testing::IsEmpty());
}

TEST_F(ScreenTest, AFlightCutShortIsSettledOnceAndToItsOwnStage) {
    // A popup that leaves says its diamonds have come; a game that goes to the background is silent.
    const std::pair<std::function<void(Popup&)>, int> endings[] = {
        {[](Popup& parent) { parent.removeFromParent(); }, 1},
        {[this](Popup&) { game().background(); }, 0},
        {[](Popup&) { scenes().replace(std::make_unique<Scene>()); }, 1},
    };
    // The round number runs across the endings because the balances add up: 15, 20, then 25
    // diamonds. It is raised in the last check of the body.
    for (int round = 1; const auto& [end, chimes] : endings) {
        globals.WhichStageSelected = 1;
        Popup* parent = open<Popup>(*scenes().running());
        AddLevelProgressToPanel(*parent, kWindowCentre, 10);
        AddDimondToPanel(*parent, kWindowCentre, 5, 0.5f);
        // The selection changes in mid-flight, yet the progress must reach stage 1, where the
        // flight began.
        globals.WhichStageSelected = 2;
        game().sound().takePlayed();
        end(*parent);
        game().frame();
        EXPECT_EQ(getDiamond(), 10 + 5 * round);
        EXPECT_THAT(game().sound().takePlayed(), testing::Contains("diamond add.mp3").Times(chimes)) << round;
        game().foreground();
        // Longer than the flights last, so one that was settled early and then landed as well
        // would show up as a second payment.
        wait(3);
        EXPECT_EQ(getDiamond(), 10 + 5 * round);
        EXPECT_EQ(getLevelProgress(1), 10 * round++);
    }
}

TEST_F(ScreenTest, WhatIsInFlightAtAKillIsPaidByTheNextLaunchOnce) {
    // Lands before the restart, 1.5 s after its start, while the flights below are only 0.5 s old.
    // The next launch must pay those and not this one again: 10 + 100 - 4 = 106.
    AddDimondToPanel(*popup, kWindowCentre, 100);
    wait(1);
    AddDimondToPanel(*popup, kWindowCentre, -4);
    AddEnergyToPanel(*popup, kWindowCentre, 5);
    AddLevelProgressToPanel(*popup, kWindowCentre, 10);
    settleAfter(*popup, 1, {.coins = 7, .goldenBoxes = 1}, [] { FAIL() << "the game is killed first"; });
    wait(0.5);
    // The first launch pays what was pending; the second proves that the record of it is gone.
    for (int launch = 0; launch < 2; ++launch) {
        restart();
        toTitle();
        EXPECT_EQ(getDiamond(), 106);
        EXPECT_EQ(getGrocery(), 105);
        EXPECT_EQ(getCoin(1), 507);
        EXPECT_EQ(getLevelProgress(1), 10);
        EXPECT_EQ(getTotalBoosterValue(Booster::Oil, 1), 1);
    }
}

TEST_F(ScreenTest, TapsNeedAVisibleButtonAndMayBeTwentyPointsOff) {
    Sprite* button = createSprite(*popup, plainPicture({100, 100}), {300, 300});
    // The button spans 250 to 350, so 20 points of slack reach down to 230: 231 hits and 229
    // misses. Without the flag even 231 is outside.
    EXPECT_TRUE(isTapped(button, {{231, 300}}, true));
    EXPECT_FALSE(isTapped(button, {{229, 300}}, true));
    EXPECT_FALSE(isTapped(button, {{231, 300}}));
    button->setVisible(false);
    EXPECT_FALSE(isTapped(button, {{300, 300}}));
}

TEST_F(ScreenTest, ASquashReturnsToTheOldScaleAndAnEntryEndsAtOne) {
    auto* squashed = popup->add<Node>();
    auto* entering = popup->add<Node>();
    squashed->setScale(0.8f);
    entering->setScale(0.7f);
    TapEffect(squashed);
    PopupObjectEntryEffect(entering, 0.9f);
    wait(0.3);
    EXPECT_FALSE(squashed->isBusy());
    EXPECT_EQ(squashed->scaleX(), 0.8f);
    // The entry is still in its 0.9 s delay and is kept at scale 0, so it does not show at its old
    // 0.7 beforehand.
    EXPECT_EQ(entering->scaleX(), 0);
    wait(0.75);
    EXPECT_EQ(entering->scaleX(), 1);
    EXPECT_THAT(game().sound().takePlayed(), ElementsAre("popup open  (sub).mp3"));
}

TEST_F(ScreenTest, ASoundActionCutsItsSoundWhenItEndsOrItsNodeLeaves) {
    // The sounds loop, so nothing ends them but the action: this one after its 2 s, the next when
    // its node leaves.
    popup->run(SoundAction::create("ui tap.mp3", 2, 1));
    popup->run(SoundAction::create("coin go.mp3", 9, 1));
    wait(2);
    EXPECT_THAT(game().sound().looping(), ElementsAre("coin go.mp3"));
    popup->removeFromParent();
    EXPECT_THAT(game().sound().looping(), ElementsAre());
}

TEST_F(ScreenTest, TheDragHintRunsBesideItsPointsUntilHidden) {
    HintAnimation* hint = HintAnimation::addTo(*popup, 0);
    hint->OneWayHintAnimation(0.1f, {100, 400}, {300, 800});
    // Five whole rounds of 1.2 s and half of one put the hand midway, at (200, 600), drawn 50
    // points to the right. The tolerance allows for frame steps.
    wait(0.6 + 5 * 1.2);
    EXPECT_LT(distance(hint->hand().position(), {250, 600}), 1);
    hint->HideHint();
    wait(1);
    EXPECT_FALSE(shows("IndicationHand.png"));
}

TEST_F(ScreenTest, TheHintMarkersWaitWhereTheyAreMadeOrParked) {
    HintAnimation* hint = HintAnimation::addTo(*popup, 0);
    // Two of the four markers share the hand picture, so only their positions tell them apart.
    const auto places = [hint] {
        std::vector<std::pair<std::string_view, Vec2>> found;
        for (const auto& marker : hint->children())
            found.emplace_back(marker->pictureName(), marker->position());
        return found;
    };
    using testing::Pair;
    constexpr std::string_view kHand = "IndicationHand.png";
    constexpr std::string_view kRing = "Common_Indication_Round.png";
    constexpr std::string_view kArrow = "Common_ArrowIndication.png";
    EXPECT_THAT(places(), testing::UnorderedElementsAre(
                              Pair(kHand, Vec2(1000000, 1000000)), Pair(kRing, Vec2(1000000, 1000000)),
                              Pair(kHand, Vec2(0, 0)), Pair(kArrow, Vec2(10000, 10000))));

    hint->BlinkHint({100, 100});
    hint->RoundHint({200, 200}, 0);
    hint->ShowTapHintHand({300, 300}, 0, 0);
    hint->ShowArrowHint({400, 400}, 0, 0, 1);
    wait(0.5);
    hint->HideHint();
    EXPECT_THAT(places(), testing::UnorderedElementsAre(
                              Pair(kHand, Vec2(10000, 100000)), Pair(kRing, Vec2(10000, 100000)),
                              Pair(kHand, Vec2(10000, 10000)), Pair(kArrow, Vec2(10000, 10000))));

    // The last argument asks for a single run, after which the hand parks itself without
    // HideHint().
    hint->OneWayHintAnimation(0, {100, 400}, {300, 800}, 1);
    wait(1.5);
    EXPECT_EQ(hint->hand().position(), Vec2(10000, 10000));
}

TEST_F(ScreenTest, TheRoundFadeIsDarkHalfWayAndHidesNothingAtItsStart) {
    // Both scenes are filled with white, so a dark pixel can come only from the fade.
    const auto whiteScene = [](Node& scene) { createSprite(scene, plainPicture(kWindow), kWindowCentre); };
    const auto brightPixels = [this] {
        return std::ranges::count_if(game().screenshot().pixels, [](Color pixel) { return pixel.g > 128; });
    };
    auto next = std::make_unique<Scene>();
    whiteScene(*next);
    whiteScene(*popup);
    scenes().replace(TransitionRoundFade::create(1, std::move(next)));
    // Lets the replacement begin, so that the first count is taken at the very start of the fade,
    // when the full window must still be bright.
    scenes().settle();
    EXPECT_EQ(brightPixels(), 640 * 1136);
    wait(0.5);
    EXPECT_LT(brightPixels(), 640 * 1136 / 50);
    wait(0.5);
    EXPECT_FALSE(input().isLocked());
    EXPECT_FALSE(shows("Popup"));
}

}  // namespace
}  // namespace fennimore
