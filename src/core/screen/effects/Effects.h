// The feedback that buttons and the elements of popups give: squashes, pulses and pop-ins.
#pragma once

#include "engine/scene/Node.h"

namespace fennimore {

/// A squash of 0.3 s, during which the node is busy.
void TapEffect(Node* node);
/// The same with the sound of the till, for a button that buys or claims.
void PurchaseEffect(Node* node);
void ItemEffect1(Node* node);
/// A wobble of 0.5 s.
void ItemEffect2(Node* node);
void ItemVibrateEffect(Node* node);
void TapEffectWrong(Node* node);
/// Whether a squash or a pop-in runs on the node. A squash begun now would end at a scale that they
/// only pass through, and leave the node out of shape.
bool isReshaping(const Node& node);

/// An endless pulse, 0.1 above the node's present scale, or above the one that a squash under way
/// returns to, once it has.
void ScaleInOutEffect(Node* node);
/// The same after a delay, unless the node already pulses.
void ScaleInOutEffect(Node* node, float delaySeconds);
void ScaleInOutEffectOnce(Node* node);

/// Hides the node at scale 0, and pops it in with a sound after the delay. It ends at scale 1.
void PopupObjectEntryEffect(Node* node, float delaySeconds);
void PopupItemEffect(Node* node, float delaySeconds, float stepSeconds, bool withSound);

void MoveToPositionEffect(Node* node, Vec2 target, float delaySeconds);
/// Moves the tool home, where `resting` takes its place.
void ToolBackToPositionEffect(Node* tool, Node* resting, Vec2 target, float delaySeconds);
inline void efffet_Of_All_Phase(Node*, Node*, int) {}

}  // namespace fennimore
