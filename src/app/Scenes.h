// Tells the lower floors which scenes stand above them.
#pragma once

#include "core/screen/Hosts.h"
#include "menus/MainScreen.h"
#include "playarea/Car_PlayArea1.h"

namespace fennimore {

inline void installScenes() {
    sceneFactories = {.title = MainScreen::createScene,
                      .playArea = Car_PlayArea1::createScene,
                      .titlePictures = MainScreen::firstPictures,
                      .playAreaPictures = Car_PlayArea1::firstPictures,
                      .readyPlayArea = Car_PlayArea1::getReady};
}

}  // namespace fennimore
