// A dark cover with a spotlight. Only a tap in the light gets through, and that tap lifts the cover.
#pragma once

#include <optional>

#include "core/screen/Screen.h"

namespace fennimore {

class WalkThroughHint : public ScreenOf<WalkThroughHint> {
public:
    bool init() override;
    bool onTouchesBegan(const Touch& touch) override;

    /// Until this is called there is no cover.
    void CreateHintFor(Vec2 target);
    void ShowHint() { setVisible(true); }
    void HideHint() { setVisible(false); }

private:
    std::optional<Vec2> target_;
};

}  // namespace fennimore
