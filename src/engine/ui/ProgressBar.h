// A picture of which only a share shows.
#pragma once

#include "engine/scene/Sprite.h"

namespace fennimore {

class ProgressBar : public Sprite {
public:
    enum class Fill { Rightwards, Upwards };

    /// Starts empty.
    explicit ProgressBar(Picture picture, Fill fill = Fill::Rightwards)
        : Sprite(std::move(picture)), fill_(fill) {}

    float percentage() const { return percentage_; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0; }

private:
    void draw(DrawList& list, const Transform& toScreen) const override;

    Fill fill_;
    float percentage_ = 0;
};

/// For a progress bar.
Action progressTo(float seconds, float percentage);

}  // namespace fennimore
