#include "engine/EngineWork.h"

#include <list>
#include <mutex>
#include <utility>

namespace fennimore {

NamedWork::~NamedWork() {
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    if (milliseconds < kWorthNamingMs) return;
    auto& list = noted();
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(place_, list.size())),
                {std::move(what_), milliseconds});
}

std::vector<NamedWork::Done> NamedWork::takeLong() {
    return std::exchange(noted(), {});
}

std::vector<NamedWork::Done>& NamedWork::noted() {
    // A list of its own for each thread, held here so that the thread's own slot is a bare pointer: a
    // thread_local with a destructor trips the leak checker's tracer at exit.
    static std::mutex guard;
    static std::list<std::vector<Done>> lists;
    thread_local std::vector<Done>* ofThisThread = nullptr;
    if (!ofThisThread) {
        const std::scoped_lock lock(guard);
        ofThisThread = &lists.emplace_back();
    }
    return *ofThisThread;
}

}  // namespace fennimore
