// Work that may take long enough to make a frame late names itself, so that the frame log can say what
// a late frame was busy with. Where no one listens it costs nothing; where someone does, a clock reading
// at each end, and nothing more unless it ran long.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace fennimore {

class NamedWork {
public:
    using Clock = std::chrono::steady_clock;

    struct Done {
        std::string what;
        double milliseconds;
    };

    /// Shorter work is not worth a mention.
    static constexpr double kWorthNamingMs = 2;

    /// Hears of the work that ran long on its own thread while it lives, and holds it until taken. On a
    /// thread with none, nothing is noted: a game that keeps no frame log keeps no notes either.
    class Listener {
    public:
        Listener();
        ~Listener();
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;

        /// What ran long since the last call, the outermost first.
        std::vector<Done> takeLong();

    private:
        friend NamedWork;
        static Listener*& ofThisThread();

        std::vector<Done> noted_;
        Listener* outer_;
    };

    /// Named by `what`, then `subject` after a space where there is one. Both must outlive the work.
    explicit NamedWork(std::string_view what, std::string_view subject = {});
    ~NamedWork();
    NamedWork(const NamedWork&) = delete;
    NamedWork& operator=(const NamedWork&) = delete;

private:
    std::string_view what_;
    std::string_view subject_;
    Listener* listener_;
    Clock::time_point start_;
    size_t place_ = 0;  // work that this one holds is noted before it ends
};

}  // namespace fennimore
