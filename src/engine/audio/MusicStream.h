// One piece of music, looped without a gap. A thread of its own decodes it a little ahead into a bounded
// ring, and the device's thread takes it from there: a piece of four minutes held whole would take 80 MB.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Mp3.h"

namespace fennimore {

class MusicStream {
public:
    /// Runs on the stream's own thread; a test may hold it there.
    using Open = std::function<Mp3Reader(const std::string& path)>;

    /// About 1.5 s: enough for the thread to be late a while, little enough to be no weight.
    static constexpr std::size_t kAheadFrames = 65536;
    static constexpr std::size_t kBlockFrames = 4096;
    /// A piece that is stopped ends in this, so that it stops without a click.
    static constexpr std::size_t kFadeFrames = kSampleRate / 100;

    MusicStream(std::string path, Open open);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    /// On the device's thread. Adds what comes next, times `gain`, to `out` from its start, and gives how
    /// many samples it reached: all of them while it plays, none before it begins, and those of the fade
    /// once stopped. Never waits: what has not been decoded in time is left silent.
    std::size_t mixInto(std::span<float> out, float gain);
    /// It fades out in the next `mixInto`. Called under the same lock as that.
    void stop();
    /// Under the same lock: it will add nothing more, and its thread has ended.
    bool over() const;

    /// Until it has begun to be heard, or cannot be.
    void waitUntilReady() const;
    const std::string& path() const { return path_; }

private:
    void decode();
    /// Until there is room for a block, or it is stopped. False when stopped.
    bool waitForRoom();
    void push(std::span<const std::int16_t> samples);
    std::size_t ready() const;

    std::string path_;
    Open open_;
    std::vector<std::int16_t> ring_;
    std::atomic<std::size_t> written_ = 0;  // samples ever, by the thread
    std::atomic<std::size_t> read_ = 0;     // samples ever, by the device
    /// Counts the device's takings and the stop, for the thread to wait on.
    std::atomic<unsigned> taken_ = 0;
    std::atomic<bool> quit_ = false;
    std::atomic<bool> begun_ = false;     // enough is decoded, or all that ever will be
    std::atomic<bool> finished_ = false;  // the thread decodes no more

    // The device's side.
    bool stopping_ = false;
    std::size_t fadeLeft_ = kFadeFrames;
    bool silent_ = false;

    std::thread thread_;  // last, so that all it uses is there before it starts
};

}  // namespace fennimore
