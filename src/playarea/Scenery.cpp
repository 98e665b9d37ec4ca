#include "playarea/Scenery.h"

#include "core/screen/Toolkit.h"

namespace fennimore {

std::string backdropOf(int stage) {
    return fmt::format("PlayArea{}_IpadBg.png", stage);
}

std::string roadTrackOf(int stage) {
    return fmt::format("PlayArea{}_RoadTrack.png", stage);
}

void buildScenery(Node& area, int stage) {
    createSprite(area, backdropOf(stage), kWindowCentre, From::File);
    // An opaque file with the whole scenery in it, which spares the engine drawing what lies behind.
    createSprite(area, roadTrackOf(stage), {321, stage == 2 ? 529 : 569}, From::File);
    if (stage == 1) createSprite(area, "PlayArea1_RoadTrack_UpperSide.png", {319, 569}, kBridgeZ);
    if (stage == 3) {
        createSprite(area, "PlayArea3_RoadTrack_UpperSide.png", {456, 639}, kBridgeZ);
        createSprite(area, "PlayArea3_RoadTrack_UpperSideTunnel.png", {321, 273}, kTunnelZ);
    }
}

}  // namespace fennimore
