/*
 * Plays one file in a loop through a ring with one writer and one reader. The stream's thread
 * waits for room, reads a block and pushes it; the device's side mixes out what is there and wakes
 * the thread. Both positions only count up and are wrapped when the ring is indexed, so their
 * difference is what lies unread.
 */
#include "engine/audio/MusicStream.h"

#include <algorithm>

#include "engine/assets/Files.h"
#include "engine/platform/Log.h"

namespace fennimore {
namespace {

constexpr std::size_t kAheadSamples = MusicStream::kAheadFrames * kSpeakers;
constexpr std::size_t kBlockSamples = MusicStream::kBlockFrames * kSpeakers;
constexpr float kFullScale = 32768.f;

}  // namespace

MusicStream::MusicStream(std::string path, Open open)
    : path_(std::move(path)), open_(std::move(open)), ring_(kAheadSamples), thread_([this] { decode(); }) {}

MusicStream::~MusicStream() {
    quit_ = true;
    ++taken_;
    taken_.notify_one();
    thread_.join();
}

void MusicStream::decode() {
    std::vector<std::int16_t> block(kBlockSamples);
    try {
        // Each pass reads the file from its start: the loop is the file played again, sample for sample.
        while (!quit_) {
            Mp3Reader reader = open_(path_);
            std::size_t pass = 0;
            for (std::size_t got = kBlockSamples; got == kBlockSamples && waitForRoom();) {
                got = reader.read(block);
                push(std::span(block).first(got));
                pass += got;
            }
            // An empty pass would otherwise open the file again without end. After a stop it is no
            // error.
            if (pass == 0 && !quit_) throw FileError(path_, "holds no sound");
        }
    } catch (const FileError& error) {
        logError("{}", error.what());
    }
    // Also set after a failure or an early stop, or `waitUntilReady` would never return.
    begun_ = true;
    begun_.notify_all();
    finished_ = true;
}

bool MusicStream::waitForRoom() {
    for (;;) {
        // Read before the conditions: a taking or a stop after this changes the count, so the wait
        // below returns at once.
        const unsigned seen = taken_.load();
        if (quit_) return false;
        if (written_ - read_ + kBlockSamples <= kAheadSamples) return true;
        if (!begun_) {
            // Full for the first time: it may be heard.
            begun_ = true;
            begun_.notify_all();
        }
        taken_.wait(seen);
    }
}

// Does not check for room, so `waitForRoom` must have been true first. The release makes the
// samples visible before the count that `ready` acquires.
void MusicStream::push(std::span<const std::int16_t> samples) {
    const std::size_t start = written_.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < samples.size(); ++i) ring_[(start + i) % kAheadSamples] = samples[i];
    written_.store(start + samples.size(), std::memory_order_release);
}

std::size_t MusicStream::ready() const {
    return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_relaxed);
}

std::size_t MusicStream::mixInto(std::span<float> out, float gain) {
    if (silent_ || !begun_.load(std::memory_order_acquire)) {
        // Stopped before it was heard: it stays silent even if its thread begins later.
        silent_ = silent_ || stopping_;
        return 0;
    }
    std::size_t reach = out.size();
    if (stopping_) reach = std::min(reach, fadeLeft_ * kSpeakers);
    const std::size_t start = read_.load(std::memory_order_relaxed);
    const std::size_t count = std::min(reach, ready());
    for (std::size_t i = 0; i < count; i += kSpeakers) {
        float faded = gain;
        // Runs from 440/441 down to 0. In a buffer of 2048 samples the fade reaches 882, and the
        // next piece can start there.
        if (stopping_) faded *= static_cast<float>(--fadeLeft_) / kFadeFrames;
        for (std::size_t speaker = 0; speaker < kSpeakers; ++speaker) {
            out[i + speaker] += ring_[(start + i + speaker) % kAheadSamples] / kFullScale * faded;
        }
    }
    read_.store(start + count, std::memory_order_release);
    ++taken_;
    taken_.notify_one();
    if ((stopping_ && fadeLeft_ == 0) || (finished_ && ready() == 0)) silent_ = true;
    return reach;
}

void MusicStream::stop() {
    stopping_ = true;
    quit_ = true;
    ++taken_;
    taken_.notify_one();
}

bool MusicStream::over() const {
    return (silent_ || (stopping_ && !begun_)) && finished_;
}

void MusicStream::waitUntilReady() const {
    begun_.wait(false);
}

}  // namespace fennimore
