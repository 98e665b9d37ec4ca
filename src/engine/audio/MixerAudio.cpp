#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <future>
#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "engine/assets/Files.h"
#include "engine/audio/Limiter.h"
#include "engine/platform/Handle.h"
#include "engine/platform/Log.h"

namespace fennimore {
namespace {

constexpr int kBufferFrames = 1024;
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

/// A decoded effect, ready to play.
struct Clip {
    std::vector<float> samples;
    Handle<Mix_Chunk, Mix_FreeChunk> chunk;  // none for a file that cannot be decoded

    Clip(const std::string& path, const MixerAudio::Decoder& decode) {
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

}  // namespace

/// The open device: the music, streamed into each buffer first, and channels for the effects.
class MixerAudio::Mixer {
public:
    Mixer(const Decoder& decode, const MusicStream::Open& open) : decode_(decode), open_(open) {
        Mix_AllocateChannels(kChannels);
        Mix_HookMusic(&Mixer::mixMusic, this);
        Mix_SetPostMix(&Mixer::limit, &limiter_);
    }
    ~Mixer() {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HookMusic(nullptr, nullptr);
        music_.reset();
        stopped_.clear();
        effects_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path) {
        auto next = std::make_unique<MusicStream>(path, open_);
        stopMusic();
        const std::scoped_lock lock(musicLock_);
        music_ = std::move(next);
    }
    void stopMusic() {
        std::vector<std::unique_ptr<MusicStream>> over;
        {
            const std::scoped_lock lock(musicLock_);
            if (music_) {
                music_->stop();
                stopped_.push_back(std::move(music_));
            }
            // Those still fading out, or whose thread still opens its file, wait for a later command.
            std::erase_if(stopped_, [&over](auto& stream) {
                if (!stream->over()) return false;
                over.push_back(std::move(stream));
                return true;
            });
        }
        // They are destroyed out here, so that the device never waits for a thread to be joined.
    }
    /// `music_` changes on this thread alone.
    void tellMusic(std::promise<std::string>* told) const {
        if (music_) music_->waitUntilReady();
        told->set_value(music_ ? music_->path() : "");
    }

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

    /// On the mixer's scale of 128 steps, as its channels have it, so that the 0.0001 of music switched off
    /// is silence.
    void setVolumes(float music, float effects) {
        musicGain_ = static_cast<float>(static_cast<int>(music * MIX_MAX_VOLUME)) / MIX_MAX_VOLUME;
        effectsVolume_ = static_cast<int>(effects * MIX_MAX_VOLUME);
        forEachEffect([this](int channel) { Mix_Volume(channel, effectsVolume_); });
    }

private:
    struct Voice {
        EffectId id = 0;
        bool loops = false;
    };

    /// On the device's thread. A piece that was stopped fades out first, and the next follows it.
    static void mixMusic(void* self, Uint8* stream, int bytes) {
        auto& mixer = *static_cast<Mixer*>(self);
        const std::span out(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
        const float gain = mixer.musicGain_;
        const std::scoped_lock lock(mixer.musicLock_);
        size_t from = 0;
        for (const auto& stopped : mixer.stopped_) from = std::max(from, stopped->mixInto(out, gain));
        if (mixer.music_) mixer.music_->mixInto(out.subspan(from), gain);
    }

    static void limit(void* limiter, Uint8* stream, int bytes) {
        static_cast<Limiter*>(limiter)->apply({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    }

    void forEachEffect(auto visit) {
        for (int channel = 0; channel < std::ssize(voices_); ++channel) visit(channel);
    }

    /// A free one, else that of the oldest effect that ends by itself. A loop is never cut off.
    int takeChannel() {
        std::optional<int> oldest;
        for (int channel = 0; channel < std::ssize(voices_); ++channel) {
            if (!Mix_Playing(channel)) return channel;
            const Voice& voice = voices_[channel];
            if (!voice.loops && (!oldest || voice.id < voices_[*oldest].id)) oldest = channel;
        }
        if (oldest) return *oldest;
        voices_.emplace_back();
        return Mix_AllocateChannels(static_cast<int>(voices_.size())) - 1;
    }

    const Decoder& decode_;
    const MusicStream::Open& open_;
    /// Held by the device while it mixes the music, and by this thread while it changes the pieces.
    std::mutex musicLock_;
    std::unique_ptr<MusicStream> music_;
    std::vector<std::unique_ptr<MusicStream>> stopped_;  // until they have faded out
    std::atomic<float> musicGain_ = 1;
    std::map<std::string, Clip> effects_;
    std::vector<Voice> voices_{kChannels};  // by channel
    int effectsVolume_ = MIX_MAX_VOLUME;
    Limiter limiter_;
};

MixerAudio::MixerAudio(Decoder decode, MusicStream::Open open)
    : decode_(std::move(decode)),
      open_(std::move(open)),
      mixer_(openDevice() ? std::make_unique<Mixer>(decode_, open_) : nullptr) {}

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

std::string MixerAudio::music() {
    if (!mixer_) return "";
    std::promise<std::string> told;
    worker_.post([this, &told] { mixer_->tellMusic(&told); });
    return told.get_future().get();
}

void MixerAudio::finish() {
    music();
}

void MixerAudio::applyVolumes() {
    send(&Mixer::setVolumes, musicVolume(), effectsVolume());
}

}  // namespace fennimore
