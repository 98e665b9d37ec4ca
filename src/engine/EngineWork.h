// Work that may take long enough to make a frame late names itself, so that the frame log can say what
// a late frame was busy with. Costs a clock reading at each end, and nothing more unless it ran long.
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

    /// Named by `what`, then `subject` after a space where there is one. Both must outlive the work.
    explicit NamedWork(std::string_view what, std::string_view subject = {})
        : what_(what), subject_(subject), start_(Clock::now()) {}
    ~NamedWork();
    NamedWork(const NamedWork&) = delete;
    NamedWork& operator=(const NamedWork&) = delete;

    /// What ran long on this thread since the last call, the outermost first.
    static std::vector<Done> takeLong();

private:
    std::string_view what_;
    std::string_view subject_;
    Clock::time_point start_;
    size_t place_ = noted().size();  // work that this one holds is noted before it ends

    static std::vector<Done>& noted();
};

}  // namespace fennimore
