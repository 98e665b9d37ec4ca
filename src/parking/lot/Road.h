// The road that rolls by under the parked cars: two tiles that take turns for ever.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace fennimore {

class Road : public Node {
public:
    explicit Road(int stage);
    static std::string tileOf(int stage);

    /// One frame's worth.
    void scroll();
    void rewind() { setPosition({}); }
};

}  // namespace fennimore
