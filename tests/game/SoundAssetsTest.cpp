// The built sounds as the game mixes them, and the notices that travel with them.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "engine/audio/Mp3.h"

namespace fennimore {
namespace {

// Counted per speaker: at 44100 samples a second it would be 882, and a stereo frame holds twice
// as many values.
constexpr std::size_t kFrame = kSampleRate / 50;  // 20 ms

/// One of the two filters in a row that a loudness meter hears through: a shelf that lifts the highs by 4 dB,
/// and a high-pass near 38 Hz.
class Biquad {
public:
    // The coefficients are worked out from the sample rate and divided by a0, as operator() takes
    // the leading one to be 1. The lowest tones pass with a gain of 1, the highest with a gain of
    // high, about 1.585.
    static Biquad shelf() {
        const double k = std::tan(std::numbers::pi * 1681.974450955533 / kSampleRate);
        const double q = 0.7071752369554196;
        const double high = std::pow(10, 3.999843853973347 / 20);
        const double band = std::pow(high, 0.4996667741545416);
        const double a0 = 1 + k / q + k * k;
        return {
            {(high + band * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / q + k * k) / a0},
            {2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}};
    }
    // The numerator 1, -2, 1 adds up to zero, so a constant offset fades away. It is not divided
    // by a0, which leaves a gain slightly over 1 at the top; line and music share it, so it
    // cancels out when they are compared.
    static Biquad highPass() {
        const double k = std::tan(std::numbers::pi * 38.13547087602444 / kSampleRate);
        const double q = 0.5003270373238773;
        const double a0 = 1 + k / q + k * k;
        return {{1, -2, 1}, {2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}};
    }

    double operator()(double in) {
        const double out = b_[0] * in + state_[0];
        // The order matters: state_[0] takes over the old state_[1] before the next line replaces
        // it. As the state carries past samples forward, a filter must get the samples of one
        // speaker only, in order.
        state_[0] = b_[1] * in - a_[0] * out + state_[1];
        state_[1] = b_[2] * in - a_[1] * out;
        return out;
    }

private:
    Biquad(std::array<double, 3> b, std::array<double, 2> a) : b_(b), a_(a) {}

    std::array<double, 3> b_;
    std::array<double, 2> a_;
    std::array<double, 2> state_{};
};

/// The power of each 20 ms of a file, as a loudness meter weighs it, both speakers added: a one-channel file
/// plays on both.
std::vector<double> framePowers(const std::string& file) {
    const Samples samples = decodeMp3(FENNIMORE_ASSETS "/" + file);
    // Samples alternate between the speakers, and each speaker has its own pair of filters, as a
    // shared one would mix their histories.
    std::array<std::array<Biquad, 2>, kSpeakers> ears{
        {{Biquad::shelf(), Biquad::highPass()}, {Biquad::shelf(), Biquad::highPass()}}};
    std::vector<double> powers;
    double sum = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        auto& [shelf, highPass] = ears[index % kSpeakers];
        const double heard = highPass(shelf(samples[index] / 32768.0));
        sum += heard * heard;
        if ((index + 1) % (kFrame * kSpeakers) == 0) {
            // Divided by the frame's length per speaker, so the speakers' powers add up rather
            // than average: a weighted power of 0.25 on both gives 0.5. Samples after the last
            // full frame are dropped.
            powers.push_back(sum / kFrame);
            sum = 0;
        }
    }
    return powers;
}

/// How far a line stands over the music, in dB, over the line's voiced frames (those within 30 dB of its
/// loudest), at the median of the line's placements at every 100 ms of the loop.
double medianStanding(const std::vector<double>& line, const std::vector<double>& music) {
    // Both lists need at least one frame, as neither the maximum nor the median exists without
    // one.
    const double loudest = std::ranges::max(line);
    std::vector<std::size_t> voiced;
    double spoken = 0;
    for (std::size_t frame = 0; frame < line.size(); ++frame) {
        // A power ratio of 1000 is 30 dB. Pauses are left out, or the music under them would count
        // against the line.
        if (line[frame] <= loudest / 1000) continue;
        voiced.push_back(frame);
        spoken += line[frame];
    }
    std::vector<double> standings;
    for (std::size_t start = 0; start < music.size(); start += 5) {
        double under = 0;
        // The music wraps round, so a line that starts near the end of the loop goes on over its
        // beginning. Both sums cover equally many frames and need no averaging: 0.8 over 0.1 is
        // about 9 dB.
        for (const std::size_t frame : voiced) under += music[(start + frame) % music.size()];
        standings.push_back(10 * std::log10(spoken / under));
    }
    // Only the middle element has to be in its place, so a full sort is not needed. Of an even
    // number of standings it is the upper of the middle two.
    std::ranges::nth_element(standings, standings.begin() + std::ssize(standings) / 2);
    return standings[standings.size() / 2];
}

TEST(SoundAssets, EveryVoiceLineStandsEightDecibelsOverTheMusicOfEveryStage) {
    const char* const lines[] = {"Bravo.mp3",
                                 "bravo.mp3",
                                 "Amazing.mp3",
                                 "Awesome.mp3",
                                 "Cool.mp3",
                                 "Excellent.mp3",
                                 "excellent.mp3",
                                 "Fabulous.mp3",
                                 "Fantastic.mp3",
                                 "good job.mp3",
                                 "Great.mp3",
                                 "Aa..aa!!.mp3",
                                 "It's not right.mp3",
                                 "Its different.mp3",
                                 "Not that one!.mp3",
                                 "Oops!.mp3",
                                 "Come on, Let's play.mp3",
                                 "Hey! Start playing.mp3",
                                 "Please come back.mp3",
                                 "Are you sleeping or what_.mp3",
                                 "Hey, are you there_.mp3",
                                 "What are you waiting for_.mp3"};
    // The lines are decoded and weighed once, then set against the music of each stage.
    std::vector<std::vector<double>> spoken;
    for (const char* line : lines) spoken.push_back(framePowers(line));
    for (const char* stage : {"play area music.mp3", "play area 2 music.mp3", "play area 3 music.mp3"}) {
        const std::vector<double> music = framePowers(stage);
        for (std::size_t line = 0; line < spoken.size(); ++line) {
            EXPECT_GE(medianStanding(spoken[line], music), 8) << lines[line] << " over " << stage;
        }
    }
}

// A file that cannot be opened gives an empty string, not an error.
std::string contents(const std::string& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

TEST(SoundAssets, TheNoticesOfTheSoundFontTheVoiceAndTheFontsAreShipped) {
    const std::string notices = contents(FENNIMORE_ASSETS "/notices.txt");
    for (const std::string package : {"musescore-general-soundfont", "flite", "libflite1", "fonts-comfortaa",
                                      "fonts-manrope", "fonts-play"}) {
        std::string notice = contents("/usr/share/doc/" + package + "/copyright");
        // An empty notice would be found in any text, so a package that is not installed on this
        // machine has to fail here.
        ASSERT_THAT(notice, testing::HasSubstr("Copyright")) << package;
        // Trailing blanks and line ends are cut, so only the notice's own text has to appear in
        // the shipped file unchanged.
        notice.erase(notice.find_last_not_of(" \t\r\n") + 1);
        EXPECT_THAT(notices, testing::HasSubstr(notice)) << package;
    }
}

}  // namespace
}  // namespace fennimore
