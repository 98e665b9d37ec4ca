// The two cannons that greet a new car and a new level.
#pragma once

#include "engine/scene/Node.h"

namespace fennimore {

/// Once, from both bottom corners of the screen.
void fireConfetti(Node& popup);

}  // namespace fennimore
