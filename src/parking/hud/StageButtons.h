// The tabs at the screen's edges: the next stage on the right, the previous one on the left.
#pragma once

#include <array>
#include <optional>

#include "core/state/Terms.h"
#include "engine/scene/Sprite.h"

namespace fennimore {

class StageButtons : public Node {
public:
    StageButtons();

    /// Those of the two other stages; a locked one is dimmed.
    void showAround(int stage);
    void hideAll();

    /// The stage whose button takes the touch.
    std::optional<int> stageAt(const Touch& touch) const;
    Sprite& button(int stage) const { return *buttons_.at(static_cast<size_t>(stage - 1)); }

private:
    enum class Edge { Left = 1, Right = 2 };

    void show(int stage, Edge edge, bool open);

    std::array<Sprite*, kStageCount> buttons_{};
};

}  // namespace fennimore
