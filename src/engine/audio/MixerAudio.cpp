#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <future>
#include <map>

#include "engine/assets/Files.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Mp3.h"
#include "engine/platform/Handle.h"
#include "engine/platform/Log.h"

namespace fennimore {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kMusicChannel = 0;
constexpr int kFirstEffectChannel = 1;
constexpr int kChannels = 32;
constexpr int kForever = -1;

/// A decoded file, ready to play.
struct Clip {
    std::vector<float> samples;
    Handle<Mix_Chunk, Mix_FreeChunk> chunk;  // none for a file that cannot be decoded

    explicit Clip(const std::string& path) {
        try {
            const Samples decoded = decodeMp3(path);
            samples.reserve(decoded.size());
            for (const auto sample : decoded) samples.push_back(sample / 32768.f);
            const auto bytes = static_cast<Uint32>(samples.size() * sizeof samples[0]);
            chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), bytes));
        } catch (const FileError& error) {
            logError("{}", error.what());
        }
    }
};

/// Mixed in floating point, the sum of many sounds can pass full scale until the limiter has turned it down.
bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0) {
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logWarning("no sound device, playing without sound ({})", SDL_GetError());
    return false;
}

}  // namespace

/// The open device: one channel for the music and the rest for effects.
class MixerAudio::Mixer {
public:
    Mixer() {
        Mix_AllocateChannels(kChannels);
        Mix_SetPostMix(&Mixer::limit, &limiter_);
    }
    ~Mixer() {
        Mix_SetPostMix(nullptr, nullptr);
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path) {
        if (path != musicPath_) music_.emplace(musicPath_ = path);
        if (music_->chunk) Mix_PlayChannel(kMusicChannel, music_->chunk.get(), kForever);
    }
    void stopMusic() { Mix_HaltChannel(kMusicChannel); }

    void playEffect(EffectId id, const std::string& path, bool loop) {
        const Clip& clip = effects_.try_emplace(path, path).first->second;
        if (!clip.chunk) return;
        const int channel = takeChannel();
        voices_[channel] = {.id = id, .loops = loop};
        Mix_Volume(channel, effectsVolume_);
        Mix_PlayChannel(channel, clip.chunk.get(), loop ? kForever : 0);
    }
    void stopEffect(EffectId id) {
        forEachEffect([&](int channel) {
            if (voices_[channel].id == id) Mix_HaltChannel(channel);
        });
    }
    void stopAllEffects() { forEachEffect(Mix_HaltChannel); }
    void pauseAllEffects() {
        // SDL_mixer marks a paused channel with the clock's reading, and 0 means not paused: a pause in the
        // clock's first millisecond (after start, or as it wraps after 49 days) would not hold.
        while (SDL_GetTicks() == 0) SDL_Delay(1);
        forEachEffect(Mix_Pause);
    }
    void resumeAllEffects() { forEachEffect(Mix_Resume); }

    void setVolumes(float music, float effects) {
        Mix_Volume(kMusicChannel, static_cast<int>(music * MIX_MAX_VOLUME));
        effectsVolume_ = static_cast<int>(effects * MIX_MAX_VOLUME);
        forEachEffect([this](int channel) { Mix_Volume(channel, effectsVolume_); });
    }

private:
    struct Voice {
        EffectId id = 0;
        bool loops = false;
    };

    /// On the device's thread.
    static void limit(void* limiter, Uint8* stream, int bytes) {
        static_cast<Limiter*>(limiter)->apply({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    }

    void forEachEffect(auto visit) {
        for (int channel = kFirstEffectChannel; channel < std::ssize(voices_); ++channel) visit(channel);
    }

    /// A free one, else that of the oldest effect that ends by itself. A loop is never cut off.
    int takeChannel() {
        std::optional<int> oldest;
        for (int channel = kFirstEffectChannel; channel < std::ssize(voices_); ++channel) {
            if (!Mix_Playing(channel)) return channel;
            const Voice& voice = voices_[channel];
            if (!voice.loops && (!oldest || voice.id < voices_[*oldest].id)) oldest = channel;
        }
        if (oldest) return *oldest;
        voices_.emplace_back();
        return Mix_AllocateChannels(static_cast<int>(voices_.size())) - 1;
    }

    std::string musicPath_;
    std::optional<Clip> music_;  // only the latest: a decoded piece takes megabytes
    std::map<std::string, Clip> effects_;
    std::vector<Voice> voices_{kChannels};  // by channel
    int effectsVolume_ = MIX_MAX_VOLUME;
    Limiter limiter_;
};

MixerAudio::MixerAudio() : mixer_(openDevice() ? std::make_unique<Mixer>() : nullptr) {}

MixerAudio::~MixerAudio() = default;

template <class... Args>
void MixerAudio::send(void (Mixer::*command)(Args...), std::remove_cvref_t<Args>... arguments) {
    if (mixer_) worker_.post(std::bind_front(command, mixer_.get(), std::move(arguments)...));
}

void MixerAudio::startMusic(const Sound& sound) {
    if (sound.path) send(&Mixer::playMusic, *sound.path);
}

void MixerAudio::stopMusic() {
    send(&Mixer::stopMusic);
}

void MixerAudio::startEffect(EffectId id, const Sound& sound, bool loop) {
    if (sound.path) send(&Mixer::playEffect, id, *sound.path, loop);
}

void MixerAudio::stopEffect(EffectId id) {
    send(&Mixer::stopEffect, id);
}

void MixerAudio::stopAllEffects() {
    send(&Mixer::stopAllEffects);
}

void MixerAudio::pauseAllEffects() {
    send(&Mixer::pauseAllEffects);
}

void MixerAudio::resumeAllEffects() {
    send(&Mixer::resumeAllEffects);
}

void MixerAudio::finish() {
    if (!mixer_) return;
    std::promise<void> done;
    worker_.post([&done] { done.set_value(); });
    done.get_future().wait();
}

void MixerAudio::applyVolumes() {
    send(&Mixer::setVolumes, musicVolume(), effectsVolume());
}

}  // namespace fennimore
