// The game's own steps for action sequences.
#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/audio/Audio.h"

namespace fennimore {

class Skeleton;

/// Plays an effect for as long as the action runs.
class SoundAction : public StepOf<SoundAction> {
public:
    static SoundAction create(std::string file, float seconds, int loop) {
        return {std::move(file), seconds, loop};
    }

    const std::string& getFileName() const { return file_; }
    EffectId getID() const { return id_; }
    int getIDD() const { return loop_; }
    SoundAction reverse() const { return *this; }

    void start(Node&) override;
    Leftover advance(const Performance&, double seconds) override;
    void interrupt() override { audio().stopEffect(id_); }

private:
    SoundAction(std::string file, float seconds, int loop)
        : file_(std::move(file)), watch_(seconds), loop_(loop) {}

    std::string file_;
    Stopwatch watch_;
    int loop_;
    EffectId id_ = 0;
};

/// Queues the animation on track 0, or plays it there at once from the set-up pose.
Action AddAnimationAction(Skeleton& skeleton, std::string name, bool loop);
Action SetAnimationAction(Skeleton& skeleton, std::string name, bool loop);
/// For a sprite.
Action ImageChangeAction(std::string_view file, float delaySeconds = 0);
Action TagChangeAction(int tag);
Action GlobalZOrderAction(int zOrder);
Action LocalZOrderAction(int zOrder);

}  // namespace fennimore
