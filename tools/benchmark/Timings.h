// Timings in milliseconds.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace fennimore {

double millisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

class Timings {
public:
    void time(const auto& work) { add(millisecondsOf(work)); }
    void add(double milliseconds) { values_.push_back(milliseconds); }

    double median() { return percentile(50); }
    // Picks index (n - 1) * rank / 100, rounded down: of 300 values the 99th percentile is the one
    // at index 296, with three above it. At least one value must have been added before the call.
    double percentile(size_t rank) {
        std::ranges::sort(values_);
        return values_[(values_.size() - 1) * rank / 100];
    }

private:
    std::vector<double> values_;
};

}  // namespace fennimore
