/*
 * Tests the log of late frames and the notes of named work that it draws on. Frame times are made
 * up by turn(), which feeds a FrameLog in the order begin, parts, shown, so the intervals are
 * exact. Named work is measured by the real clock, so those tests sleep for 3 ms and match its
 * durations by pattern. A LogTap collects what is logged.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "engine/EngineWork.h"
#include "engine/desktop/FrameLog.h"
#include "engine/platform/Log.h"

namespace fennimore {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FrameLogTest : public testing::Test {
protected:
    /// One turn that takes `work` of drawing and comes `interval` after the last frame shown.
    void turn(std::chrono::milliseconds interval, std::chrono::milliseconds work = 0ms) {
        // Starts late enough that the work ends just as the frame is shown: turn(40ms, 30ms)
        // begins 10 ms after the last frame, draws for 30 and presents in no time.
        const FrameLog::Time start = shown + interval - work;
        log.begin(start);
        log.ended(FrameLog::Part::Input, start);
        log.ended(FrameLog::Part::Steps, start);
        log.ended(FrameLog::Part::Draw, start + work);
        log.ended(FrameLog::Part::Present, start + work);
        shown += interval;
        log.shown(shown, 1);
    }

    std::vector<std::string> lines;
    LogTap tap{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
    FrameLog log{true};
    FrameLog::Time shown{std::chrono::seconds(100)};
};

TEST_F(FrameLogTest, NamesWhereALateFrameSpentItsTime) {
    turn(17ms);
    turn(17ms);
    EXPECT_THAT(lines, IsEmpty());

    {
        const NamedWork outer("loading the title");
        { const NamedWork quick("nothing to speak of"); }
        // Ends before the outer work does, yet the line names the outer one first.
        const NamedWork inner("Sheet.plist");
        std::this_thread::sleep_for(3ms);
    }
    turn(40ms, 30ms);
    ASSERT_THAT(lines, ElementsAre(HasSubstr("frame: 40.0 ms after the last, 1 steps;")));
    EXPECT_THAT(lines[0], HasSubstr("draw 30.0"));
    EXPECT_THAT(lines[0], testing::ContainsRegex("; loading the title [0-9.]+; Sheet.plist [0-9.]+$"));

    // What ran long is told once, with its own frame.
    lines.clear();
    turn(26ms);
    EXPECT_THAT(lines, ElementsAre(testing::EndsWith("present 0.0")));
}

TEST_F(FrameLogTest, SumsUpTheFramesNowAndThenAndForgetsARest) {
    turn(17ms);
    log.rest();
    turn(5000ms);  // the first frame after a rest has nothing to follow
    // One frame of 30 ms and 599 of 16 ms: the single long one is too rare to move the 99th
    // percentile, and the 5000 ms of the rest is not counted as the longest.
    for (int frame = 1; frame <= FrameLog::kFramesASummary; ++frame) turn(frame == 1 ? 30ms : 16ms);
    EXPECT_THAT(lines,
                ElementsAre(HasSubstr("30.0 ms after the last"),
                            "frames: 600 shown, median 16.00 ms, 99th percentile 16.00, longest 30.0"));
}

std::vector<std::string> namesOf(const std::vector<NamedWork::Done>& work) {
    std::vector<std::string> names(work.size());
    std::ranges::transform(work, names.begin(), &NamedWork::Done::what);
    return names;
}

void workLong(std::string_view name) {
    const NamedWork work(name);
    std::this_thread::sleep_for(3ms);
}

// A player's game keeps no frame log, and nothing read the notes of its work: they piled up, frame after
// frame.
TEST(NamedWorkTest, IsNotedOnlyWhereSomeoneListensAndOnlyUntilTaken) {
    workLong("before anyone listens");
    NamedWork::Listener listener;
    {
        const FrameLog off{false};
        workLong("with the log off");
    }
    // Listening is per thread; the join makes sure this work has ended before the notes are taken.
    std::thread([] { workLong("on a thread where no one listens"); }).join();
    {
        // Outlives the inner listener, being declared before it, so its end is noted by the outer
        // one.
        const NamedWork outer("outer");
        const NamedWork::Listener inner;
        workLong("heard by the inner listener alone");
        std::this_thread::sleep_for(3ms);
    }
    EXPECT_THAT(namesOf(listener.takeLong()), ElementsAre("with the log off", "outer"));
    EXPECT_THAT(listener.takeLong(), IsEmpty());
}

}  // namespace
}  // namespace fennimore
