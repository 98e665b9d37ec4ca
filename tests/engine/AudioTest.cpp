/*
 * Runs the audio code on tones that sox and lame make on the spot, so both tools must be
 * installed. The tests of MixerAudio choose an SDL driver through the environment before they
 * build the mixer: one that cannot open, the dummy, or the disk driver, which writes to a file
 * what would be heard. Requests to the mixer are carried out behind the caller, so the tests call
 * finish() or poll with eventually() before they look at SDL's channels or at the samples written.
 * The limiter is tested alone, on plain buffers.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>

#include "driver/TempFolder.h"
#include "engine/assets/Files.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/Mp3.h"
#include "engine/audio/MusicStream.h"
#include "engine/audio/RecordingAudio.h"
#include "support/CapturedLog.h"
#include "support/Eventually.h"

namespace fennimore {
namespace {

class AudioTest : public testing::Test {
protected:
    /// A cosine at half of full scale: it starts at its loudest.
    /// `hertz` may be a sweep, "300-2000".
    std::string makeTone(const std::string& name, double seconds, int rate = kSampleRate,
                         std::string_view hertz = "200", double volume = 0.5) {
        // The phase of 25 percent is a quarter of a cycle, which turns sox's sine into a cosine.
        // Each call overwrites tone.wav but leaves the mp3 under its own name, so several tones
        // can lie in the folder together. The folder is quoted for the shell and the name is not,
        // so a name must have no blanks.
        const auto command = fmt::format(
            "cd '{0}' && sox -n -r {1} -b 16 -c 1 tone.wav synth {2} sine {4} 0 25 vol {5} && "
            "lame --quiet -b 64 tone.wav {3}",
            folder.path(), rate, seconds, name, hertz, volume);
        // EXPECT, because ASSERT returns without a value and so cannot stand in a function that
        // gives one. The path is returned even if the tools failed.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return folder / name;
    }

    // The order matters: assets is built from the folder's path, and members are destroyed in
    // reverse, so the folder outlives it.
    TempFolder folder;
    Files assets{folder.path()};
    CapturedLog log;
};

TEST_F(AudioTest, SilenceIsNoErrorButAMissingFileIs) {
    RecordingAudio recorder;
    EXPECT_EQ(audio().playEffect(""), 0u);
    EXPECT_EQ(audio().playEffect(" "), 0u);
    EXPECT_THAT(log.lines(), testing::IsEmpty());

    // Each request gets an id of its own even though neither can play, while the log names the
    // absent file once for both.
    const EffectId first = audio().playEffect("absent.mp3");
    EXPECT_NE(audio().playEffect("absent.mp3"), first);
    EXPECT_THAT(log.lines(), testing::ElementsAre("missing asset: absent.mp3"));
}

TEST_F(AudioTest, DecodesWithoutTheEncodersGaps) {
    const Samples samples = decodeMp3(makeTone("loop.mp3", 0.5));
    // Half a second is kSampleRate / 2 frames, and the mono tone is spread over kSpeakers samples
    // a frame. Padding left by the encoder would make this longer.
    ASSERT_EQ(samples.size(), kSampleRate / 2 * kSpeakers);
    // Half of full scale is about 16384. At 200 hertz half a second is 100 whole cycles, so the
    // tone ends as loud as it starts; silence left at either end would fall below 8000.
    EXPECT_GT(samples.front(), 8000);
    EXPECT_GT(samples.back(), 8000);

    // A file at another rate is brought to the same length, give or take 8 samples for rounding.
    EXPECT_NEAR(decodeMp3(makeTone("voice.mp3", 0.5, 22050)).size(), samples.size(), 8);
}

TEST_F(AudioTest, PlaysOnWithoutADevice) {
    // No SDL driver goes by this name, so opening the device fails. It has to be set before the
    // mixer is built.
    setenv("SDL_AUDIODRIVER", "none", 1);
    makeTone("tone.mp3", 0.1);
    MixerAudio mixer;
    mixer.playMusic("tone.mp3");
    mixer.stopEffect(mixer.playEffect("tone.mp3"));
    EXPECT_EQ(log.count("no sound device"), 1);
}

TEST_F(AudioTest, WithoutADeviceOnlyOurWarningIsPrinted) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "hw:99", 1);  // a card that no machine has
    const std::string printed = folder / "stderr.txt";
    // Flushed before the switch, so that text still buffered goes to the terminal and not into the
    // file that is counted below.
    std::fflush(stderr);
    const int terminal = dup(STDERR_FILENO);
    ASSERT_TRUE(std::freopen(printed.c_str(), "w", stderr));
    { MixerAudio mixer; }
    // Flushed again while the descriptor still leads to the file; after dup2 the rest would go to
    // the terminal. The mixer is already destroyed here, so whatever it prints on closing is
    // counted too.
    std::fflush(stderr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);

    const std::string text = folder.read("stderr.txt");
    // ALSA's library prints complaints of its own to stderr. A single line means that these were
    // kept back and our warning was not.
    EXPECT_EQ(std::ranges::count(text, '\n'), 1) << text;
    EXPECT_THAT(text, testing::HasSubstr("no sound device"));
}

TEST(LimiterTest, TurnsABurstDownForAWhileAndLetsAQuietSoundBe) {
    const auto tone = [](float amplitude, int frames) {
        std::vector<float> samples;
        for (int frame = 0; frame < frames; ++frame) {
            const float sample = amplitude * std::sin(frame * 0.03f);
            samples.insert(samples.end(), {sample, -sample});
        }
        return samples;
    };
    const auto loudest = [](const std::vector<float>& samples) {
        return std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
    };
    Limiter limiter;
    // Below the ceiling the samples must come through bit for bit, hence the comparison for
    // equality. The same limiter serves the whole test, as its gain carries over from one buffer
    // to the next.
    std::vector<float> quiet = tone(0.8f, kSampleRate);
    limiter.apply(quiet);
    EXPECT_EQ(quiet, tone(0.8f, kSampleRate));

    std::vector<float> burst = tone(2.5f, kSampleRate / 10);
    limiter.apply(burst);
    EXPECT_LE(loudest(burst), Limiter::kCeiling);
    EXPECT_GT(loudest(burst), 0.85f);

    // The 50 milliseconds after the burst are still turned down: 0.8 coming out below 0.6 is a
    // gain under 0.75. After one more second the gain is back at nearly 1.
    std::vector<float> after = tone(0.8f, kSampleRate / 20);
    limiter.apply(after);
    EXPECT_LT(loudest(after), 0.6f);
    after = tone(0.8f, kSampleRate);
    limiter.apply(after);
    EXPECT_GT(limiter.gain(), 0.99f);
}

// The mixer is optional so that it can be built in SetUp, after the driver is chosen and the files
// exist. It is destroyed before the folder, which belongs to the base.
class MixerTest : public AudioTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        makeTone("long.mp3", 60);
        makeTone("loop.mp3", 0.1);
        mixer.emplace();
    }

    int loopsPlaying() {
        // Without this, effects still waiting to be started would be missed.
        mixer->finish();
        int loops = 0;
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
            // Tells the loop from the long tone by its bytes: 0.1 seconds for two speakers, even
            // as 32-bit samples, take 0.8 * kSampleRate bytes, and 60 seconds take far more.
            // Mix_Playing comes first, since an idle channel may have no chunk.
            loops += Mix_Playing(channel) && Mix_GetChunk(channel)->alen < kSampleRate;
        }
        return loops;
    }

    std::optional<MixerAudio> mixer;
};

TEST_F(MixerTest, ACrowdOfEffectsNeitherCutsOffNorShutsOutALoop) {
    const EffectId first = mixer->playEffect("loop.mp3", true);
    for (int i = 0; i < 100; ++i) mixer->playEffect("long.mp3");
    EXPECT_EQ(loopsPlaying(), 1);
    // The long effects hold the channels by now, yet each new loop must find one: 1 + 40 = 41.
    for (int i = 0; i < 40; ++i) mixer->playEffect("loop.mp3", true);
    EXPECT_EQ(loopsPlaying(), 41);

    // This is the id of the first long effect. If it still led to its old channel, a loop playing
    // there would be stopped and the count below would come to 39.
    mixer->stopEffect(first + 1);  // has lost its channel to another
    mixer->stopEffect(first);
    EXPECT_EQ(loopsPlaying(), 40);
}

TEST_F(MixerTest, ABrokenFileIsReportedOnceAndPlaysNothing) {
    folder.write("broken.mp3", "no sound");
    mixer->playEffect("broken.mp3");
    mixer->playEffect("broken.mp3", true);
    // loopsPlaying() waits for the mixer, so both requests have been dealt with before the log is
    // counted.
    EXPECT_EQ(loopsPlaying(), 0);
    EXPECT_EQ(log.count("broken.mp3: not an mp3 file"), 1);
}

// Pausing in the mixer clock's first millisecond once failed to hold.
TEST_F(MixerTest, EffectControlsLeaveTheMusicAlone) {
    // The first effect of a fresh mixer takes channel 0.
    constexpr int kEffect = 0;
    mixer->playMusic("loop.mp3");
    mixer->playEffect("loop.mp3", true);
    mixer->pauseAllEffects();
    mixer->setEffectsVolume(0);
    mixer->finish();
    EXPECT_TRUE(Mix_Paused(kEffect));
    // A volume of -1 asks SDL for the present one and changes nothing.
    EXPECT_EQ(Mix_Volume(kEffect, -1), 0);

    mixer->stopAllEffects();
    EXPECT_EQ(loopsPlaying(), 0);
    EXPECT_EQ(mixer->music(), folder / "loop.mp3");
    mixer->stopMusic();
    EXPECT_EQ(mixer->music(), "");
}

TEST_F(AudioTest, TheMixedOutputNeverPassesTheCeiling) {
    const std::string output = folder / "device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);  // milliseconds a buffer: faster than it would be heard
    // Two tones at 0.9 add up to as much as 1.8 when their peaks meet, so the limiter has work to
    // do.
    makeTone("low.mp3", 2, kSampleRate, "200", 0.9);
    makeTone("high.mp3", 2, kSampleRate, "310", 0.9);  // drifts in and out of step with the other
    MixerAudio mixer;
    mixer.playMusic("low.mp3");
    mixer.playEffect("high.mp3", true);
    mixer.finish();

    // Past what may have been mixed before both played, a quarter of a second.
    constexpr auto kFrameBytes = kSpeakers * sizeof(float);
    // 4096 frames beyond what is written now. A stretch with one tone alone would stay low without
    // the limiter and prove nothing.
    const auto start = std::filesystem::file_size(output) + 4096 * kFrameBytes;
    const auto end = start + kSampleRate / 4 * kFrameBytes;
    ASSERT_TRUE(eventually([&] { return std::filesystem::file_size(output) >= end; }));
    std::vector<float> heard((end - start) / sizeof(float));
    std::ifstream(output, std::ios::binary)
        .seekg(static_cast<std::streamoff>(start))
        .read(reinterpret_cast<char*>(heard.data()), static_cast<std::streamsize>(end - start));
    // max gives back the sample itself, sign and all, and not its projection; so abs is taken
    // again below.
    const float loudest = std::ranges::max(heard, {}, [](float sample) { return std::abs(sample); });
    EXPECT_LE(std::abs(loudest), Limiter::kCeiling);
    EXPECT_GT(std::abs(loudest), 0.8f);
}

/// What the disk driver wrote, from its start.
std::vector<float> heardIn(const std::string& file) {
    // Rounds down, so a sample cut short at the end of the file is left out. The mixer must be
    // gone first, or the file is still growing.
    std::vector<float> heard(std::filesystem::file_size(file) / sizeof(float));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(heard.data()),
              static_cast<std::streamsize>(heard.size() * sizeof(float)));
    return heard;
}

std::vector<float> asHeard(const Samples& samples) {
    std::vector<float> heard;
    // Dividing by a power of two is exact in a float, so these can be compared with == : 16384
    // becomes 0.5 and -32768 becomes -1.
    for (const auto sample : samples) heard.push_back(sample / 32768.f);
    return heard;
}

/// Where `piece` is heard from its first sample on, looped, from `from` on; the end of the match.
struct Match {
    size_t start = 0;
    size_t end = 0;
};

Match findLooped(const std::vector<float>& heard, const std::vector<float>& piece, size_t from) {
    // A sweep that starts at its loudest: its first sample is not silence.
    const auto start =
        static_cast<size_t>(std::find_if(heard.begin() + static_cast<std::ptrdiff_t>(from), heard.end(),
                                         [](float sample) { return sample != 0; }) -
                            heard.begin());
    // Both ends count samples, not frames, and `end` is one past the match. With a piece of 4
    // samples and a start of 10, heard[15] is compared with piece[1]. If nothing sounds, start and
    // end are both heard.size().
    size_t end = start;
    while (end < heard.size() && heard[end] == piece[(end - start) % piece.size()]) ++end;
    return {start, end};
}

// The music is streamed: what is heard must be the file decoded whole, looped without a gap, and a piece that
// is stopped fades out before the next one begins.
TEST_F(AudioTest, StreamedMusicIsTheWholeFileSampleForSampleAcrossItsLoopAndASwitch) {
    const std::string output = folder / "device.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    // Sweeps, because a steady tone repeats itself every cycle and would match at a wrong place as
    // well.
    const auto first = asHeard(decodeMp3(makeTone("first.mp3", 0.3, kSampleRate, "300-2000")));
    const auto second = asHeard(decodeMp3(makeTone("second.mp3", 0.2, kSampleRate, "2500-400")));
    const auto wrote = [&output](size_t samples) {
        return [&output, samples] { return std::filesystem::file_size(output) >= samples * sizeof(float); };
    };
    {
        MixerAudio mixer;
        mixer.playMusic("first.mp3");
        mixer.finish();
        // Counted from what is already written. The match must be longer than two pieces, so three
        // leave one to spare for a late start.
        ASSERT_TRUE(eventually(wrote(std::filesystem::file_size(output) / sizeof(float) + 3 * first.size())));
        mixer.playMusic("second.mp3");
        mixer.finish();
        ASSERT_TRUE(
            eventually(wrote(std::filesystem::file_size(output) / sizeof(float) + 4 * second.size())));
    }
    const std::vector<float> heard = heardIn(output);

    const Match played = findLooped(heard, first, 0);
    EXPECT_EQ(played.start % kSpeakers, 0u);
    EXPECT_GT(played.end - played.start, 2 * first.size()) << "across two seams";

    // The first frames of the fade may match where the piece is near silence.
    constexpr size_t kFade = MusicStream::kFadeFrames;
    std::optional<size_t> fadeStart;
    // The fade's first gains are so close to 1 that a tiny sample can come out unchanged, and the
    // match then runs a few frames into the fade. So up to 8 frame boundaries are tried backwards:
    // with two speakers an end of 1001 gives 1000, 998, 996 and so on.
    for (size_t back = 0; back < 8 && !fadeStart; ++back) {
        const size_t start = (played.end / kSpeakers - back) * kSpeakers;
        bool fades = true;
        for (size_t step = 0; step < kFade * kSpeakers && fades; ++step) {
            const size_t frameOfFade = step / kSpeakers;
            // Falls in equal steps and ends at nothing: a fade of 4 frames would have the gains
            // 0.75, 0.5, 0.25 and 0. Both speakers of a frame share one gain.
            const float gain = static_cast<float>(kFade - 1 - frameOfFade) / static_cast<float>(kFade);
            fades = heard.at(start + step) == first[(start + step - played.start) % first.size()] * gain;
        }
        if (fades) fadeStart = start;
    }
    ASSERT_TRUE(fadeStart) << "no fade of " << kFade << " frames where the first piece was stopped";

    // Searched from the end of the fade, so what is left of the first piece cannot be taken for
    // the start of the second.
    const Match next = findLooped(heard, second, *fadeStart + kFade * kSpeakers);
    EXPECT_EQ(next.start % kSpeakers, 0u);
    EXPECT_GT(next.end - next.start, 2 * second.size()) << "from its start, across two seams";
}

// Opening a piece of music may take long enough to hold up the effects behind it; here it waits to be let go.
TEST_F(MixerTest, EffectsDoNotWaitForTheMusicToOpenAndAStopIsNotOvertaken) {
    constexpr int kEffect = 0;
    std::promise<void> letGo;
    // Shared, so that the opener can hold a copy and wait on it more than once; after letGo is
    // set, each wait returns at once.
    const std::shared_future<void> released = letGo.get_future().share();
    mixer.reset();
    mixer.emplace(decodeMp3, [released](const std::string& path) {
        if (path.ends_with("held.mp3")) released.wait();
        return Mp3Reader(path);
    });
    std::filesystem::copy_file(folder / "long.mp3", folder / "held.mp3");

    mixer->playMusic("held.mp3");
    mixer->playEffect("loop.mp3", true);
    // The music is still held here, so the effect can be heard only if it does not queue behind
    // the opening.
    EXPECT_TRUE(eventually([] { return Mix_Playing(kEffect) != 0; }));
    // These three requests arrive while the first opening is held. Once it is let go, the last one
    // must win.
    mixer->stopMusic();
    mixer->playMusic("loop.mp3");
    mixer->playMusic("held.mp3");
    letGo.set_value();
    EXPECT_EQ(mixer->music(), folder / "held.mp3");

    mixer->playMusic("loop.mp3");
    mixer->stopMusic();
    EXPECT_EQ(mixer->music(), "");
    EXPECT_TRUE(Mix_Playing(kEffect));
}

}  // namespace
}  // namespace fennimore
