/*
 * Tests the scene graph over whole frames: placing, actions, scheduled steps, pausing and
 * transitions. A frame is a sixtieth of a second, so 60 frames make one second in the sums below.
 * Work is recorded in notes as it runs, and its order there is what gets compared. Actions run
 * during frames, not when run() is called, which is why tests look at the notes before and after
 * frames().
 */
#include "EngineTest.h"
#include "engine/scene/Transition.h"

namespace fennimore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Stepper : Node {
    explicit Stepper(std::function<void()> step) : step(std::move(step)) { scheduleUpdate(); }
    void update(float) override { step(); }
    std::function<void()> step;
};

struct SceneTest : EngineTest {
    Action note(std::string what) {
        return call([this, what] { notes.push_back(what); });
    }
    std::vector<std::string> notes;
};

TEST_F(SceneTest, LayersArePlacedByTheirCornerAndScaledAboutTheirCentre) {
    auto* layer = scene().add<Layer>();
    layer->setPosition({-100, 0});
    layer->setScale(0.5f);
    // The centre (320, 568) moves 100 left. The corner is 320 by 568 away from it, halved by the
    // scale: 220 - 160 = 60 and 568 - 284 = 284.
    EXPECT_EQ(layer->toScreen(kWindowCentre), Vec2(220, 568));
    EXPECT_EQ(layer->toScreen({0, 0}), Vec2(60, 284));
}

TEST_F(SceneTest, AMirroredBoxCanBeHitButNothingInsideScaleZero) {
    auto* layer = scene().add<Layer>();
    Sprite* sprite = square(*layer, kWindowCentre);
    // 100 wide at 0.8 reaches 40 to each side, so 39 is inside and 41 outside, mirrored or not.
    sprite->setScale(-0.8f, 0.8f);
    EXPECT_TRUE(sprite->contains({kWindowCentre + Vec2{39, 0}}));
    EXPECT_FALSE(sprite->contains({kWindowCentre + Vec2{41, 0}}));
    layer->setScale(0);
    EXPECT_FALSE(sprite->contains({kWindowCentre}));
    layer->setScale(1);
    sprite->setScale(0);
    EXPECT_FALSE(sprite->contains({kWindowCentre}));
}

TEST_F(SceneTest, EveryEaseEndsExactlyOnItsTargetAlsoInNoTime) {
    for (const auto ease : {easeSineOut, easeQuinticOut, easeBackIn, easeBackOut, easeBackInOut,
                            easeBounceOut, easeBounceInOut}) {
        for (const int length : {0, 30}) {
            auto* node = scene().add<Node>();
            node->run(ease(together(moveTo(static_cast<float>(length) / 60, {10.1f, 7}), scaleTo(0, 0.3f))));
            // An action of no length still needs one frame to run.
            frames(std::max(length, 1));
            EXPECT_EQ(node->position(), Vec2(10.1f, 7));
            EXPECT_EQ(node->scaleX(), 0.3f);
            EXPECT_FALSE(node->isBusy());
        }
    }
}

TEST_F(SceneTest, LeftoverTimeCarriesIntoTheNextStep) {
    // 40 delays of 0.025 s make 60 frames. Each is one and a half frames long; if the rest of a
    // frame were lost, each would take two and the whole 80.
    scene().run(sequence(repeat(40, delay(0.025f)), note("done")));
    frames(59);
    EXPECT_THAT(notes, IsEmpty());
    frames(1);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(SceneTest, AZeroDelayDefersToTheNextFrame) {
    // Frame 1 passes the first delay and notes a; the second delay holds b for frame 2. forever()
    // goes round once a frame here, though its action takes no time.
    scene().run(sequence(delay(0), note("a"), delay(0), note("b")));
    scene().run(forever(note("x")));
    EXPECT_THAT(notes, IsEmpty());
    frames(2);
    EXPECT_THAT(notes, ElementsAre("a", "x", "b", "x"));
}

TEST_F(SceneTest, StepsRunInTheOrderScheduledAndSeeTheGapBetweenActions) {
    auto* mover = scene().add<Node>();
    auto first = std::make_unique<Stepper>([&] {
        notes.emplace_back(mover->isBusy() ? "busy" : "idle");
        if (!mover->isBusy()) mover->run(delay(2.f / 60));
    });
    // The child is built first and so steps first, although its parent enters the scene before it.
    scene().add<Stepper>([&] { notes.emplace_back("second"); })->addChild(std::move(first));
    frames(3);
    EXPECT_THAT(notes, ElementsAre("idle", "second", "busy", "second", "idle", "second"));
}

TEST_F(SceneTest, NothingRunsBeforeANodeEntersTheScene) {
    auto node = std::make_unique<Node>();
    node->run(note("ran"));
    frames(5);
    EXPECT_THAT(notes, IsEmpty());
    scene().addChild(std::move(node));
    frames(1);
    EXPECT_THAT(notes, ElementsAre("ran"));
}

TEST_F(SceneTest, StoppingSparesChildrenButRemovalFromInsideStopsAll) {
    auto* parent = scene().add<Node>();
    auto* child = parent->add<Node>();
    parent->run(note("parent"));
    // The sequence removes its own node's parent midway; neither the next note nor the tick may
    // run after that, though a second frame gives them the chance.
    child->run(sequence(note("child"), call([=] { parent->removeFromParent(); }), note("too late")));
    child->schedule("tick", 0, [&] { notes.emplace_back("too late"); });
    parent->whenLeaving([&] { notes.emplace_back("left"); });
    parent->stopAllActions();
    frames(2);
    EXPECT_THAT(notes, ElementsAre("child", "left"));
    EXPECT_THAT(scene().children(), IsEmpty());
}

TEST_F(SceneTest, SchedulingAgainOnlyChangesTheInterval) {
    int ticks = 0;
    scene().schedule("tick", 1, [&] { ++ticks; });
    frames(59);
    EXPECT_EQ(ticks, 0);
    scene().schedule("tick", 2, [&] { ticks += 100; });
    frames(61 + 120 * 9);
    // The 59 frames already waited count: 61 more make the first 2 seconds, then come nine more
    // ticks. A timer begun afresh would reach nine in all. The second callback is ignored, or
    // ticks would jump by 100.
    EXPECT_EQ(ticks, 10);
}

TEST_F(SceneTest, APausedGameStandsStill) {
    scene().run(note("ran"));
    scenes().pause();
    frames(3);
    EXPECT_THAT(notes, IsEmpty());
    scenes().resume();
    frames(1);
    EXPECT_THAT(notes, ElementsAre("ran"));
}

TEST_F(SceneTest, ATransitionKeepsInputLockedUntilItHandsOverOrIsReplaced) {
    auto incoming = std::make_unique<Scene>();
    const Scene* next = incoming.get();
    scenes().replace(std::make_unique<FadeTransition>(1, std::move(incoming)));
    frames(29);
    EXPECT_FALSE(next->isVisible());
    { const InputLock aPopupsLock; }
    frames(1);
    EXPECT_TRUE(next->isVisible());
    EXPECT_TRUE(input().isLocked());
    frames(30);
    EXPECT_EQ(scenes().running(), next);
    EXPECT_FALSE(input().isLocked());

    scenes().replace(std::make_unique<FadeTransition>(1, std::make_unique<Scene>()));
    frames(5);
    scenes().replace(std::make_unique<Scene>());
    frames(1);
    EXPECT_FALSE(input().isLocked());
}

TEST_F(SceneTest, ASceneThatIsOvertakenBeforeItsTransitionStartsStillLeaves) {
    auto incoming = std::make_unique<Scene>();
    incoming->whenLeaving([this] { notes.emplace_back("left"); });
    scenes().replace(std::make_unique<FadeTransition>(1, std::move(incoming)));
    // No frame runs between the two calls, so the first scene was not shown, yet it is told that
    // it leaves.
    scenes().replace(std::make_unique<Scene>());
    EXPECT_THAT(notes, ElementsAre("left"));
}

}  // namespace
}  // namespace fennimore
