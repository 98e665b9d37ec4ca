// What a particle file says; docs/assets.md explains each entry.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/Service.h"
#include "engine/assets/Picture.h"

namespace fennimore {

struct ParticleRecipe {
    struct Range {
        float least = 0;
        float most = 0;
    };

    std::string picture;
    bool additive = false;
    float duration = 0;
    float rate = 0;
    int burst = 0;
    Range life;
    Vec2 spread;
    Range angle;
    Range speed;
    Vec2 gravity;
    float drag = 0;
    Range startSize;
    std::optional<Range> endSize;
    Range rotation;
    Range spin;
    std::vector<Color> colors{kWhite};
    std::optional<Color> endColor;
    float fadeFrom = 0;
};

class ParticleRecipes : public Service<ParticleRecipes> {
public:
    /// A file that is missing or malformed is reported once, and emits nothing.
    const ParticleRecipe& recipe(std::string_view file);

private:
    std::map<std::string, ParticleRecipe, std::less<>> recipes_;
};

}  // namespace fennimore
