#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <future>
#include <map>

#include "engine/assets/Files.h"
#include "engine/audio/Limiter.h"
#include "engine/platform/Handle.h"
#include "engine/platform/Log.h"

namespace fennimore {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kMusicChannel = 0;
constexpr int kFirstEffectChannel = 1;
constexpr int kChannels = 32;
constexpr int kForever = -1;

/// ALSA's own messages, which are its internals, go to the debug log.
void alsaMessage(const char* file, int line, const char* /*function*/, int /*error*/, const char* format,
                 ...) {  // NOLINT(*-vararg)
    std::array<char, 512> text{};
    va_list arguments;  // NOLINT(*-vararg)
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);  // NOLINT(*-vararg)
    va_end(arguments);
    logDebug("ALSA {}:{}: {}", file, line, text.data());
}

/// Without a sound card, the sound library's ALSA backend would print eight lines ahead of our own warning.
/// The library is loaded here by the name that SDL loads it by, so both hold the same one.
void quietenAlsa() {
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using SetHandler = int (*)(decltype(&alsaMessage));
    if (const auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(&alsaMessage);
    }
}

/// Mixed in floating point, the sum of many sounds can pass full scale until the limiter has turned it down.
bool openDevice() {
    quietenAlsa();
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

/// A decoded file, ready to play.
struct MixerAudio::Clip {
    std::string path;
    std::vector<float> samples;
    Handle<Mix_Chunk, Mix_FreeChunk> chunk;  // none for a file that cannot be decoded

    Clip(std::string file, const Decoder& decode) : path(std::move(file)) {
        try {
            const Samples decoded = decode(path);
            samples.reserve(decoded.size());
            for (const auto sample : decoded) samples.push_back(sample / 32768.f);
            const auto bytes = static_cast<Uint32>(samples.size() * sizeof samples[0]);
            chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()), bytes));
        } catch (const FileError& error) {
            logError("{}", error.what());
        }
    }
};

/// The open device: one channel for the music and the rest for effects.
class MixerAudio::Mixer {
public:
    explicit Mixer(const Decoder& decode) : decode_(decode) {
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

    /// Plays `clip` unless another music command came after the one that it was decoded for.
    void playMusic(const std::shared_ptr<const Clip>& clip, unsigned command,
                   const std::atomic<unsigned>* latest) {
        if (command != latest->load()) return;
        music_ = clip;
        if (music_->chunk) Mix_PlayChannel(kMusicChannel, music_->chunk.get(), kForever);
    }
    void stopMusic() { Mix_HaltChannel(kMusicChannel); }

    void playEffect(EffectId id, const std::string& path, bool loop) {
        const Clip& clip = effects_.try_emplace(path, path, decode_).first->second;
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

    const Decoder& decode_;
    std::shared_ptr<const Clip> music_;  // only the latest: a decoded piece takes megabytes
    std::map<std::string, Clip> effects_;
    std::vector<Voice> voices_{kChannels};  // by channel
    int effectsVolume_ = MIX_MAX_VOLUME;
    Limiter limiter_;
};

MixerAudio::MixerAudio(Decoder decode)
    : decode_(std::move(decode)), mixer_(openDevice() ? std::make_unique<Mixer>(decode_) : nullptr) {}

MixerAudio::~MixerAudio() = default;

template <class... Args>
void MixerAudio::send(void (Mixer::*command)(Args...), std::remove_cvref_t<Args>... arguments) {
    if (mixer_) worker_.post(std::bind_front(command, mixer_.get(), std::move(arguments)...));
}

void MixerAudio::startMusic(const Sound& sound) {
    if (!mixer_ || !sound.path) return;
    const unsigned command = ++musicCommands_;
    decoder_.post([this, command, path = *sound.path] {
        if (command != musicCommands_) return;  // a later command has taken its place
        if (!decodedMusic_ || decodedMusic_->path != path) {
            decodedMusic_.reset();  // before the next, so that two pieces are never held here at once
            decodedMusic_ = std::make_shared<const Clip>(path, decode_);
        }
        send(&Mixer::playMusic, decodedMusic_, command, &musicCommands_);
    });
}

void MixerAudio::stopMusic() {
    ++musicCommands_;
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
    decoder_.post([this, &done] { worker_.post([&done] { done.set_value(); }); });
    done.get_future().wait();
}

void MixerAudio::applyVolumes() {
    send(&Mixer::setVolumes, musicVolume(), effectsVolume());
}

}  // namespace fennimore
