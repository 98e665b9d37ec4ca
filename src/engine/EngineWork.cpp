/*
 * Times work by the lifetime of a `NamedWork` and leaves a note with the thread's current listener
 * when it ran long. Listeners nest: a new one takes over the thread's pointer and puts the outer
 * one back when it goes.
 */
#include "engine/EngineWork.h"

#include <algorithm>
#include <utility>

namespace fennimore {

NamedWork::Listener::Listener() : outer_(std::exchange(ofThisThread(), this)) {}

NamedWork::Listener::~Listener() {
    ofThisThread() = outer_;
}

std::vector<NamedWork::Done> NamedWork::Listener::takeLong() {
    return std::exchange(noted_, {});
}

NamedWork::Listener*& NamedWork::Listener::ofThisThread() {
    thread_local Listener* listening = nullptr;
    return listening;
}

NamedWork::NamedWork(std::string_view what, std::string_view subject)
    : what_(what), subject_(subject), listener_(Listener::ofThisThread()) {
    if (!listener_) return;
    start_ = Clock::now();
    place_ = listener_->noted_.size();
}

NamedWork::~NamedWork() {
    // A listener that has gone meanwhile took its notes with it.
    if (!listener_ || listener_ != Listener::ofThisThread()) return;
    const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    if (milliseconds < kWorthNamingMs) return;
    std::string name(what_);
    if (!subject_.empty()) name.append(" ").append(subject_);
    auto& list = listener_->noted_;
    // The place was taken at the start, so outer work lands before the work it held. `takeLong`
    // may have emptied the list meanwhile, hence the limit to its present size.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(place_, list.size())),
                {std::move(name), milliseconds});
}

}  // namespace fennimore
