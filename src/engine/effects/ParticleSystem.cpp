/*
 * Simulates and draws the particles of one recipe. restart() sets owed_, the number still to be
 * emitted, and schedules update(), which ages and moves the particles, drops the dead ones and
 * then lets emit() add new ones. Once emission is over and no particle is left, update()
 * unschedules itself until the next restart().
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/assets/TextureCache.h"
#include "engine/platform/Random.h"
#include "engine/render/DrawList.h"

namespace fennimore {
namespace {

constexpr float kMostParticles = 1000;

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file, int fewer)
    : file_(file), recipe_(ParticleRecipes::current().recipe(file)), fewer_(fewer), noise_(rng().next()) {
    if (!recipe_.picture.empty()) {
        picture_ = spriteFrames().has(recipe_.picture) ? framePicture(recipe_.picture)
                                                       : filePicture(recipe_.picture);
    }
    restart();
}

void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = 0;
    owed_ = static_cast<float>(std::max(0, recipe_.burst - fewer_));
    emitting_ = true;
    scheduleUpdate();
}

// A cheap generator of its own: sparks by the thousand should not use up the game's dice.
float ParticleSystem::pick(ParticleRecipe::Range range) {
    // The multiplication wraps at 32 bits by design; the upper 24 bits then become a fraction from
    // 0 to just below 1, which a float holds exactly.
    noise_ = noise_ * 1664525 + 1013904223;
    return mix(range.least, range.most, static_cast<float>(noise_ >> 8) * 0x1p-24f);
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) {
    const float angle = pick(recipe_.angle) * kRadiansPerDegree;
    const float size = pick(recipe_.startSize);
    // Should rounding bring the pick up to the number of colours, the remainder taken below keeps
    // the index in the list.
    const auto shade = static_cast<size_t>(pick({0, static_cast<float>(recipe_.colors.size())}));
    return {.birthplace = birthplace,
            .offset = {pick({-1, 1}) * recipe_.spread.x, pick({-1, 1}) * recipe_.spread.y},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(recipe_.speed),
            .ageing = 1 / std::max(pick(recipe_.life), 0.001f),
            .startSize = size,
            .endSize = recipe_.endSize ? pick(*recipe_.endSize) : size,
            .rotation = pick(recipe_.rotation),
            .spin = pick(recipe_.spin),
            .color = recipe_.colors[shade % recipe_.colors.size()]};
}

void ParticleSystem::emit(float seconds) {
    // Whole particles are paid out below and the fraction is carried over: at a rate of 30 and
    // steps of 1/60 s, every second step emits one. Whatever exceeds the room under kMostParticles
    // is dropped, not saved up.
    owed_ = std::min(owed_ + recipe_.rate * seconds, kMostParticles - static_cast<float>(particles_.size()));
    const Vec2 birthplace = toScreen().origin;
    for (; owed_ >= 1; --owed_) particles_.push_back(newParticle(birthplace));
    elapsed_ += seconds;
    // A negative duration emits until stop(). A duration of 0 still gives one emission, because
    // the test comes after the burst.
    emitting_ = recipe_.duration < 0 || elapsed_ < recipe_.duration;
}

void ParticleSystem::update(float seconds) {
    const float kept = std::max(0.f, 1 - recipe_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += particle.ageing * seconds;
        particle.velocity = (particle.velocity + recipe_.gravity * seconds) * kept;
        particle.offset += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Goes before emit() to make room under the limit, and so that new particles start at age 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });
    if (emitting_) emit(seconds);

    if (emitting_ || !particles_.empty()) return;
    unscheduleUpdate();
    // elapsed_ is still 0 if stop() came before the first emission, and the node then stays.
    // Leaving the parent is the last step, so no member is touched afterwards.
    if (removeWhenFinished_ && elapsed_ > 0) removeFromParent();
}

void ParticleSystem::draw(DrawList& list, const Transform& toScreen) const {
    if (particles_.empty()) return;
    const float aspect = picture_->size.height / picture_->size.width;
    // One unit wide, so the particle's size is its width: a 64 by 32 picture at size 16 is drawn
    // 16 by 8.
    const Rect box{-0.5f, -aspect / 2, 0.5f, aspect / 2};
    for (const Particle& particle : particles_) {
        const float size = mix(particle.startSize, particle.endSize, particle.age);
        const Color color = mix(particle.color, recipe_.endColor.value_or(particle.color), particle.age);
        // Full until fadeFrom, then falling to 0 at age 1: with fadeFrom 0.5, age 0.75 gives 0.25
        // / 0.5 = 0.5.
        const float strength = std::min(1.f, (1 - particle.age) / (1 - recipe_.fadeFrom));
        const Transform emitter{toScreen.xAxis, toScreen.yAxis, particle.birthplace};
        list.add(*picture_->texture, picture_->region,
                 emitter * Transform::of(particle.offset, particle.rotation, {size, size}), box,
                 color.faded(strength), recipe_.additive ? Blend::Add : Blend::Cover);
    }
}

}  // namespace fennimore
