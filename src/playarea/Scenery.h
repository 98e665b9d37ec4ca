// The still pictures of a stage's track, and the z-orders by which vehicles pass over and under them.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace fennimore {

inline constexpr int kBridgeZ = 11;
/// How near a switch point a car must come to change sides of the bridge.
inline constexpr float kBridgeSwitchReach = 80;
inline constexpr int kTunnelZ = 60;

void buildScenery(Node& area, int stage);
/// Its two large files, behind everything else.
std::string backdropOf(int stage);
std::string roadTrackOf(int stage);

}  // namespace fennimore
