// A shell for the driver and the tests: it opens nothing and notes what was asked for.
#pragma once

#include <utility>
#include <vector>

#include "engine/platform/Shell.h"

namespace fennimore {

class RecordingShell final : public Shell {
public:
    struct Message {
        std::string text;
        std::string title;
        bool operator==(const Message&) const = default;
    };

    /// Each gives what has come since it was last called.
    std::vector<std::string> takeUrls() { return std::exchange(urls_, {}); }
    std::vector<Message> takeMessages() { return std::exchange(messages_, {}); }

    void showMessage(std::string_view text, std::string_view title) override {
        messages_.push_back({std::string(text), std::string(title)});
    }

private:
    bool browse(const std::string& url) override {
        urls_.push_back(url);
        return true;
    }

    std::vector<std::string> urls_;
    std::vector<Message> messages_;
};

}  // namespace fennimore
