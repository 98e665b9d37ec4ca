// Audio for the driver and the tests: it needs no device and notes what would have been heard.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"

namespace fennimore {

class RecordingAudio final : public Audio {
public:
    /// The music and effects started since the last call, in order.
    std::vector<std::string> takePlayed() { return std::exchange(played_, {}); }
    /// Empty while none plays.
    const std::string& music() const { return music_; }
    /// The looping effects that have not been stopped, oldest first.
    std::vector<std::string> looping() const {
        std::vector<std::string> names;
        names.reserve(loops_.size());
        for (const auto& [id, name] : loops_) names.push_back(name);
        return names;
    }

    void stopMusic() override { music_.clear(); }
    void stopEffect(EffectId id) override { loops_.erase(id); }
    void stopAllEffects() override { loops_.clear(); }
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}

private:
    void startMusic(const Sound& sound) override {
        played_.push_back(sound.name);
        music_ = sound.name;
    }
    void startEffect(EffectId id, const Sound& sound, bool loop) override {
        played_.push_back(sound.name);
        if (loop) loops_[id] = sound.name;
    }

    std::vector<std::string> played_;
    std::string music_;
    std::map<EffectId, std::string> loops_;
};

}  // namespace fennimore
