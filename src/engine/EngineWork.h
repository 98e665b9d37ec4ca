// Work that may take long enough to make a frame late names itself, so that the frame log can say what
// a late frame was busy with. Costs a clock reading at each end, and nothing more unless it ran long.
#pragma once

#include <chrono>
#include <string>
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

    explicit NamedWork(std::string what) : what_(std::move(what)), start_(Clock::now()) {}
    ~NamedWork();
    NamedWork(const NamedWork&) = delete;
    NamedWork& operator=(const NamedWork&) = delete;

    /// What ran long on this thread since the last call, the outermost first.
    static std::vector<Done> takeLong();

private:
    std::string what_;
    Clock::time_point start_;
    size_t place_ = noted().size();  // work that this one holds is noted before it ends

    static std::vector<Done>& noted();
};

}  // namespace fennimore
