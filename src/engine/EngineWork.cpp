#include "engine/EngineWork.h"

#include <algorithm>
#include <utility>

namespace fennimore {

NamedWork::~NamedWork() {
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    if (milliseconds < kWorthNamingMs) return;
    std::string name(what_);
    if (!subject_.empty()) name.append(" ").append(subject_);
    auto& list = noted();
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(place_, list.size())),
                {std::move(name), milliseconds});
}

std::vector<NamedWork::Done> NamedWork::takeLong() {
    return std::exchange(noted(), {});
}

std::vector<NamedWork::Done>& NamedWork::noted() {
    thread_local std::vector<Done> ofThisThread;
    return ofThisThread;
}

}  // namespace fennimore
