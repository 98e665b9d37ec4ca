// The actions that arrange other actions in time.
#include <algorithm>

#include "engine/actions/Actions.h"

namespace fennimore {
namespace {

class Delay : public StepOf<Delay> {
public:
    explicit Delay(float seconds) : watch_(seconds) {}

    void start(Node&) override { watch_.restart(); }
    // An empty result means that the step still runs; otherwise it holds the seconds that the step
    // did not use, for whatever follows.
    Leftover advance(const Performance&, double seconds) override { return watch_.advance(seconds); }
    // A delay of 0 still holds a sequence until the next frame: Sequence returns right after
    // starting such a step instead of running through it.
    bool waitsForNextFrame() const override { return watch_.duration() <= 0; }

private:
    Stopwatch watch_;
};

class Call : public StepOf<Call> {
public:
    explicit Call(std::function<void(Node&)> function) : function_(std::move(function)) {}

    Leftover advance(const Performance& performance, double seconds) override {
        function_(performance.node);
        // A call takes no time, so the step after it gets the remaining seconds undiminished.
        return seconds;
    }

private:
    std::function<void(Node&)> function_;
};

class Sequence : public StepOf<Sequence> {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void start(Node& node) override {
        current_ = 0;
        if (!steps_.empty()) steps_.front()->start(node);
    }

    // Several steps can run in one frame: if the frame brings 0.5 s and the current step hands
    // back 0.3, the next step is started and advanced by 0.3 at once.
    Leftover advance(const Performance& performance, double seconds) override {
        while (current_ < steps_.size()) {
            const Leftover leftover = steps_[current_]->advance(performance, seconds);
            // Tested before current_ moves on, since a step may end by stopping the performance,
            // and then no further step may start.
            if (!leftover || performance.stopped) return std::nullopt;
            seconds = *leftover;
            // Leaves current_ at the size once the last step is done, so that interrupt and a
            // further advance touch no step.
            if (++current_ == steps_.size()) break;
            steps_[current_]->start(performance.node);
            if (steps_[current_]->waitsForNextFrame()) return std::nullopt;
        }
        return seconds;
    }

    void interrupt() override {
        if (current_ < steps_.size()) steps_[current_]->interrupt();
    }
    void setEase(Ease ease) override {
        for (Action& step : steps_) step->setEase(ease);
    }
    // Passes on the wait of a nested sequence's first step. Later steps are asked in advance, as
    // each starts.
    bool waitsForNextFrame() const override { return !steps_.empty() && steps_.front()->waitsForNextFrame(); }

private:
    std::vector<Action> steps_;
    size_t current_ = 0;
};

class Together : public StepOf<Together> {
public:
    explicit Together(std::vector<Action> steps) {
        for (Action& step : steps) strands_.push_back({std::move(step)});
    }

    void start(Node& node) override {
        for (Strand& strand : strands_) {
            strand.finished = false;
            strand.step->start(node);
        }
    }

    Leftover advance(const Performance& performance, double seconds) override {
        // Strands run side by side on the same seconds, so the smallest leftover counts: 0.3 and
        // 0.1 give 0.1. Without strands the whole frame is handed on.
        double least = seconds;
        for (Strand& strand : strands_) {
            if (strand.finished || performance.stopped) continue;
            const Leftover leftover = strand.step->advance(performance, seconds);
            strand.finished = leftover.has_value();
            least = std::min(least, leftover.value_or(0));
        }
        return std::ranges::all_of(strands_, &Strand::finished) ? Leftover(least) : std::nullopt;
    }

    void interrupt() override {
        for (Strand& strand : strands_) {
            if (!strand.finished) strand.step->interrupt();
        }
    }
    void setEase(Ease ease) override {
        for (Strand& strand : strands_) strand.step->setEase(ease);
    }

private:
    struct Strand {
        Action step;
        bool finished = false;
    };
    std::vector<Strand> strands_;
};

class Repeat : public StepOf<Repeat> {
public:
    Repeat(long long count, Action body) : count_(count), body_(std::move(body)) {}

    void start(Node& node) override {
        done_ = 0;
        if (count_ != 0) body_->start(node);
    }

    Leftover advance(const Performance& performance, double seconds) override {
        // A count of -1 is never reached, as done_ counts up from 0. With a count of 0 the body is
        // never started and the time passes through.
        while (done_ != count_) {
            const Leftover leftover = body_->advance(performance, seconds);
            if (!leftover || performance.stopped) return std::nullopt;
            if (++done_ == count_) return leftover;
            // Started before the test below, so that the next frame finds the body running. With a
            // body of 0.2 s, a frame of 0.5 s completes two rounds and gives the third 0.1 s.
            body_->start(performance.node);
            // A body that takes no time would otherwise never let the frame end.
            if (*leftover >= seconds) return std::nullopt;
            seconds = *leftover;
        }
        return seconds;
    }

    void interrupt() override { body_->interrupt(); }
    void setEase(Ease ease) override { body_->setEase(ease); }

private:
    long long count_;
    long long done_ = 0;
    Action body_;
};

}  // namespace

Action delay(float seconds) {
    return Delay(seconds);
}

Action callOn(std::function<void(Node&)> function) {
    return Call(std::move(function));
}

Action call(std::function<void()> function) {
    return Call([function = std::move(function)](Node&) { function(); });
}

Action after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

Action sequence(std::vector<Action> steps) {
    return Sequence(std::move(steps));
}

Action together(std::vector<Action> steps) {
    return Together(std::move(steps));
}

Action repeat(long long count, Action body) {
    return Repeat(count, std::move(body));
}

Action forever(Action body) {
    return repeat(-1, std::move(body));
}

}  // namespace fennimore
