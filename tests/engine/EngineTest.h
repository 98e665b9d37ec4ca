// An engine with an empty scene, on a folder of assets that a test may add to.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/TempFolder.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/assets/Files.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/platform/RecordingShell.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "support/CapturedLog.h"

namespace fennimore {

// Builds an engine on recording audio and a recording shell, and lets a test drive it by hand. The
// constructor points file lookup at the temporary folder, then replaces the scene and settles the
// change at once, so scene() can dereference the running scene before any frame. Time passes when
// frames() is called; tap() begins and ends a touch with no frame between.
class EngineTest : public testing::Test {
protected:
    EngineTest() {
        files().setSearchPaths({folder.path()});
        scenes().replace(std::make_unique<Scene>());
        scenes().settle();
    }

    static Scene& scene() { return *scenes().running(); }

    void frames(int count) {
        for (; count > 0; --count) engine.frame();
    }

    void tap(Vec2 point) {
        engine.touch(TouchPhase::Began, point);
        engine.touch(TouchPhase::Ended, point);
    }

    /// A square of one colour.
    static Sprite* square(Node& parent, Vec2 centre, Color color = kWhite, int zOrder = 0, float side = 100) {
        Sprite* sprite = parent.addChild(std::make_unique<Sprite>(plainPicture({side, side})), zOrder);
        sprite->setPosition(centre);
        sprite->setColor(color);
        return sprite;
    }

    // Declared before the engine because the engine's save file lies in it; members are destroyed
    // in reverse, so the folder outlives the engine.
    TempFolder folder;
    CapturedLog log;
    std::optional<Window> window;
    Engine engine{{.assetRoot = FENNIMORE_ASSETS, .saveFile = folder / "save.db"},
                  std::make_unique<RecordingAudio>(),
                  std::make_unique<RecordingShell>()};
};

}  // namespace fennimore
