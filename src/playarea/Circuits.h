// The shape of each stage's track. The art scripts draw the roads from this file, so that the cars
// always run on the asphalt.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "engine/Geometry.h"

namespace fennimore {

/// The point that a path has at an index. Saved games hold such indices: a path's length must not change.
struct PathVertex {
    int index;
    Vec2 point;
};

enum class CircuitShape { FigureEight, Peanut, DoubleLoop };

struct Circuit {
    CircuitShape shape;
    std::span<const PathVertex> vertices;
    /// Above this height a vehicle steers around `upperTurn`, at and below it around `lowerTurn`.
    float splitLine;
    Vec2 upperTurn;
    Vec2 lowerTurn;
    /// From here on a vehicle is drawn over the bridge, and from `underBridgeFrom` on under it.
    Vec2 overBridgeFrom;
    Vec2 underBridgeFrom;
    Vec2 coinGate;
    /// Path points a frame: the money truck's speed, and what the stage takes off every car's.
    int truckSpeed;
    int carSpeedLoss = 0;
};

// clang-format off
inline constexpr auto kStage1Vertices = std::to_array<PathVertex>({
    {0, {475, 678}}, {26, {466, 653}}, {61, {449, 631}}, {117, {411, 603}}, {181, {354, 583}},
    {254, {286, 574}}, {316, {238, 555}}, {384, {196, 516}}, {450, {164, 460}}, {512, {152, 397}},
    {555, {156, 357}}, {650, {194, 286}}, {711, {239, 251}}, {762, {280, 235}}, {798, {314, 231}},
    {882, {393, 246}}, {944, {438, 278}}, {976, {456, 302}}, {1034, {480, 356}}, {1073, {486, 394}},
    {1123, {481, 444}}, {1157, {469, 476}}, {1216, {441, 519}}, {1255, {414, 542}}, {1329, {353, 570}},
    {1456, {233, 597}}, {1537, {183, 642}}, {1582, {163, 681}}, {1651, {153, 747}}, {1730, {170, 818}},
    {1782, {199, 856}}, {1847, {241, 888}}, {1889, {282, 903}}, {1962, {351, 902}}, {2011, {403, 883}},
    {2088, {457, 837}}, {2129, {473, 806}}, {2208, {488, 727}}, {2249, {480, 688}},
});

inline constexpr auto kStage2Vertices = std::to_array<PathVertex>({
    {0, {138, 614}}, {72, {130, 682}}, {140, {133, 748}}, {212, {158, 812}}, {273, {195, 851}},
    {325, {230, 875}}, {394, {293, 898}}, {463, {363, 895}}, {546, {433, 866}}, {636, {486, 819}},
    {683, {508, 781}}, {740, {521, 734}}, {775, {521, 699}}, {831, {506, 655}}, {902, {500, 590}},
    {978, {503, 513}}, {1086, {520, 406}}, {1145, {505, 356}}, {1212, {469, 306}}, {1287, {418, 266}},
    {1373, {338, 248}}, {1400, {308, 248}}, {1457, {256, 261}}, {1542, {188, 302}}, {1637, {140, 364}},
    {1680, {128, 401}}, {1718, {127, 439}}, {1821, {143, 542}}, {1907, {137, 626}},
});

inline constexpr auto kStage3Vertices = std::to_array<PathVertex>({
    {0, {108, 628}}, {66, {110, 735}}, {97, {121, 788}}, {116, {146, 824}}, {143, {175, 856}},
    {171, {225, 883}}, {198, {266, 899}}, {224, {327, 905}}, {249, {377, 900}}, {260, {388, 891}},
    {279, {428, 875}}, {292, {441, 862}}, {324, {494, 824}}, {361, {528, 752}}, {362, {537, 716}},
    {393, {541, 676}}, {424, {529, 607}}, {451, {508, 571}}, {456, {501, 559}}, {465, {484, 542}},
    {502, {446, 500}}, {508, {430, 487}}, {514, {424, 484}}, {548, {360, 467}}, {560, {333, 459}},
    {566, {308, 458}}, {574, {299, 464}}, {585, {270, 482}}, {613, {234, 516}}, {627, {226, 536}},
    {647, {215, 587}}, {654, {219, 611}}, {663, {223, 629}}, {672, {238, 652}}, {681, {259, 666}},
    {692, {299, 688}}, {698, {307, 691}}, {705, {327, 691}}, {706, {340, 689}}, {721, {370, 683}},
    {730, {396, 671}}, {744, {422, 661}}, {754, {447, 644}}, {782, {489, 598}}, {793, {500, 589}},
    {797, {514, 575}}, {807, {523, 565}}, {816, {534, 540}}, {839, {535, 472}}, {847, {531, 439}},
    {878, {511, 370}}, {892, {488, 335}}, {916, {451, 294}}, {920, {431, 282}}, {923, {425, 281}},
    {926, {407, 272}}, {936, {384, 261}}, {949, {344, 257}}, {959, {299, 256}}, {965, {287, 258}},
    {978, {224, 264}}, {992, {192, 286}}, {999, {171, 308}}, {1004, {164, 316}}, {1010, {146, 339}},
    {1016, {142, 350}}, {1018, {135, 361}}, {1027, {123, 388}}, {1029, {118, 401}}, {1036, {111, 426}},
    {1071, {111, 460}}, {1090, {110, 520}}, {1143, {110, 626}},
});
// clang-format on

inline constexpr std::array kCircuits{
    Circuit{.shape = CircuitShape::FigureEight,
            .vertices = kStage1Vertices,
            .splitLine = 579,
            .upperTurn = {325, 740},
            .lowerTurn = {318, 396},
            .overBridgeFrom = {481, 788},
            .underBridgeFrom = {180, 307},
            .coinGate = {491, 744},
            .truckSpeed = 15},
    Circuit{.shape = CircuitShape::Peanut,
            .vertices = kStage2Vertices,
            .splitLine = 600,
            .upperTurn = {320, 680},
            .lowerTurn = {320, 480},
            .overBridgeFrom = {481, 788},
            .underBridgeFrom = {180, 307},
            .coinGate = {145, 580},
            .truckSpeed = 15},
    Circuit{.shape = CircuitShape::DoubleLoop,
            .vertices = kStage3Vertices,
            .splitLine = 580,
            .upperTurn = {310, 711},
            .lowerTurn = {310, 450},
            .overBridgeFrom = {479, 321},
            .underBridgeFrom = {223, 580},
            .coinGate = {145, 580},
            .truckSpeed = 10,
            .carSpeedLoss = 2},
};

constexpr const Circuit& circuitOf(int stage) {
    return kCircuits[std::clamp<std::size_t>(stage, 1, kCircuits.size()) - 1];
}

}  // namespace fennimore
