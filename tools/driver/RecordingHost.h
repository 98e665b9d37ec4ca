// A host that notes its calls and answers nothing, unless it is given an answer.
#pragma once

#include <fmt/core.h>

#include <map>
#include <utility>

#include "core/host/Host.h"

namespace fennimore {

class RecordingHost final : public Host {
public:
    /// The calls since the last time, each as the method's name followed by its arguments.
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }
    /// What `method` returns from now on.
    void answer(std::string method, HostAnswer answer) { answers_[std::move(method)] = answer; }

    std::optional<HostAnswer> call(const HostCall& call) override {
        std::string& line = calls_.emplace_back(call.method);
        for (const auto& argument : call.arguments) {
            std::visit([&](const auto& value) { line += fmt::format(" {}", value); }, argument);
        }
        const auto found = answers_.find(call.method);
        return found == answers_.end() ? HostAnswer{} : found->second;
    }

private:
    std::vector<std::string> calls_;
    std::map<std::string, HostAnswer, std::less<>> answers_;
};

}  // namespace fennimore
