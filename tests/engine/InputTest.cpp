/*
 * Tests who hears a touch or the back key, and how buttons and scrolling share a drag. Listeners
 * append two characters for an event to one string, so a test checks both the events and their
 * order at once. take() empties that string between steps. ListTest puts twenty buttons in a
 * scroll view and records the row of each press.
 */
#include "EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

namespace fennimore {
namespace {

/// Writes its letter and what it hears: "a+" began, "a." ended, "a!" cancelled, "a<" back key.
struct Listener : Layer {
    Listener(char name, std::string& heard) : name(name), heard(heard) {
        setTouchEnabled(true);
        setKeysEnabled(true);
    }
    bool onTouchesBegan(const Touch&) override { return hear('+'), true; }
    void onTouchesEnded(const Touch&) override { hear('.'); }
    void onTouchesCancelled(const Touch&) override { hear('!'); }
    void onKeyReleased() override { hear('<'); }
    void hear(char what) { heard += {name, what}; }

    char name;
    std::string& heard;
};

struct InputTest : EngineTest {
    Listener* listen(Node& parent, char name, int zOrder = 0) {
        return parent.addChild(std::make_unique<Listener>(name, heard), zOrder);
    }
    std::string take() { return std::exchange(heard, {}); }
    std::string heard;
};

TEST_F(InputTest, TouchesGoFrontToBackUntilSwallowed) {
    Listener* a = listen(scene(), 'a');
    listen(*a, 'b', -1);
    listen(scene(), 'c')->setVisible(false);
    // The global order puts d first in spite of its -5. Then come c, which hears though invisible,
    // and a, with its child b behind it at -1.
    listen(scene(), 'd', -5)->setGlobalZOrder(1);
    tap({1, 1});
    EXPECT_EQ(take(), "d+c+a+b+d.c.a.b.");

    // Swallowing keeps the touch from b, the one listener behind a; the back key still reaches all
    // four.
    a->setSwallowsTouches(true);
    tap({1, 1});
    engine.backKey();
    EXPECT_EQ(take(), "d+c+a+d.c.a.d<c<a<b<");
}

TEST_F(InputTest, AClaimedTouchAlwaysEndsOrIsCancelled) {
    Listener* a = listen(scene(), 'a');
    Listener* b = listen(scene(), 'b');
    engine.touch(TouchPhase::Began, {});
    a->setTouchEnabled(false);
    b->removeFromParent();
    frames(1);
    engine.touch(TouchPhase::Ended, {});
    EXPECT_EQ(take(), "b+a+b!a.");

    a->setTouchEnabled(true);
    engine.touch(TouchPhase::Began, {});
    // Taking the lock cancels the touch that a holds, and while it lives the end, the tap and the
    // back key go unheard.
    const InputLock lock;
    engine.touch(TouchPhase::Ended, {});
    tap({});
    engine.backKey();
    EXPECT_EQ(take(), "a+a!");
}

TEST_F(InputTest, ACancelMayRemoveAnotherClaimant) {
    struct Remover : Listener {
        using Listener::Listener;
        void onTouchesCancelled(const Touch&) override { other->removeFromParent(); }
        Node* other = nullptr;
    };
    auto* a = scene().add<Remover>('a', heard);
    a->other = listen(scene(), 'b');
    engine.touch(TouchPhase::Began, {});
    // Removing a cancels its touch, and that cancel removes b, whose claim on the same touch is
    // still open. b is still told; a writes nothing, as its override replaces the note.
    a->removeFromParent();
    frames(1);
    EXPECT_EQ(take(), "b+a+b!");
}

TEST_F(InputTest, ADeafenedLayerShieldsAndSilencesWhatIsInIt) {
    listen(scene(), 'a');
    Listener* popup = listen(scene(), 'b');
    listen(*popup, 'c');
    popup->setSwallowsTouches(true);
    popup->deafen();
    tap({});
    EXPECT_EQ(take(), "");
}

struct ListTest : EngineTest {
    ListTest() {
        list->setPosition({0, 100});
        for (int row = 0; row < 20; ++row) {
            auto* button =
                list->inner().add<Button>(plainPicture({200, 80}), [this, row] { pressed.push_back(row); });
            // Row 0 shows at screen height 550, as the content starts at -1500 and the view at
            // 100: 1950 - 1500 + 100.
            button->setPosition({100, 1950 - 100 * row});
            buttons.push_back(button);
        }
    }

    ScrollView* list = scene().add<ScrollView>(Size{640, 500}, Size{640, 2000});
    std::vector<Button*> buttons;
    std::vector<int> pressed;
};

TEST_F(ListTest, ButtonsActWithScrollingOffButNotWhenHiddenOrClippedAway) {
    list->setTouchEnabled(false);
    buttons[1]->setVisible(false);
    buttons[2]->setScale(0);
    // These aim at rows 0, 1, 2, 4 and 5. Row 1 is hidden, row 2 has no size, and row 5 lies at
    // 50, below the view's lower edge at 100.
    for (const int y : {550, 450, 350, 150, 50}) tap({100, y});
    EXPECT_THAT(pressed, testing::ElementsAre(0, 4));
}

TEST_F(ListTest, ADragFromAButtonScrollsCoastsAndPressesNothing) {
    engine.touch(TouchPhase::Began, {100, 150});
    for (int y = 170; y <= 350; y += 20) {
        engine.touch(TouchPhase::Moved, {100, y});
        frames(1);
    }
    engine.touch(TouchPhase::Ended, {100, 350});
    // The content follows the finger: 200 up from -1500 is -1300. After the release it coasts on
    // past -1100.
    EXPECT_EQ(list->inner().y(), -1300);
    frames(300);
    EXPECT_GT(list->inner().y(), -1100);
    EXPECT_THAT(pressed, testing::IsEmpty());

    list->scrollToShare(1, 1);
    frames(30);
    EXPECT_GT(list->inner().y(), -100) << "most of the way is covered in the first half";
    frames(30);
    EXPECT_EQ(list->inner().y(), 0);
}

}  // namespace
}  // namespace fennimore
