// Emits the particles of a particle file, starting at once. Particles that are out stay where they
// are when the emitter moves on.
#pragma once

#include "engine/effects/ParticleRecipe.h"
#include "engine/scene/Node.h"

namespace fennimore {

class ParticleSystem : public Node {
public:
    /// Each start bursts with `fewer` particles less than the file's burst.
    explicit ParticleSystem(std::string_view file, int fewer = 0);

    /// From the beginning, without the particles that were out.
    void restart();
    /// Emits no more; those that are out live on.
    void stop() { emitting_ = false; }
    /// It then leaves its parent when an emission has ended and the last particle has died.
    void removeWhenFinished() { removeWhenFinished_ = true; }

    std::string_view pictureName() const override { return file_; }
    /// Those that are out now.
    size_t particleCount() const { return particles_.size(); }

private:
    struct Particle {
        Vec2 birthplace;  // on the screen
        Vec2 offset;
        Vec2 velocity;
        float age = 0;  // 0 to 1
        float ageing;
        float startSize;
        float endSize;
        float rotation;
        float spin;
        Color color;
    };

    void update(float seconds) override;
    void draw(DrawList& list, const Transform& toScreen) const override;
    void emit(float seconds);
    Particle newParticle(Vec2 birthplace);
    float pick(ParticleRecipe::Range range);

    std::string file_;
    const ParticleRecipe& recipe_;
    Picture picture_;
    int fewer_;
    std::vector<Particle> particles_;
    std::uint32_t noise_;
    float elapsed_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
    bool removeWhenFinished_ = false;
};

}  // namespace fennimore
