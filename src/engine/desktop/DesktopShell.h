// The shell of a Linux desktop. Addresses go to xdg-open. Messages are drawn over the game, one at a
// time, because the system's own boxes would stop the loop.
#pragma once

#include <deque>
#include <memory>

#include "engine/desktop/MessageBox.h"
#include "engine/platform/Shell.h"

namespace fennimore {

class DesktopShell final : public Shell {
public:
    void showMessage(std::string_view text, std::string_view title) override;
    const MessageBox* overlay() override;
    /// Makes way for the next message.
    void dismissMessage();

private:
    struct Message {
        std::string text;
        std::string title;
    };

    bool browse(const std::string& url) override;

    std::deque<Message> messages_;
    std::unique_ptr<MessageBox> box_;  // of the first; built late, as a message may come before the fonts
};

}  // namespace fennimore
