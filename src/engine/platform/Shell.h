// What the game asks of the desktop around it: the browser and a message box.
#pragma once

#include <string>
#include <string_view>

#include "engine/Service.h"

namespace fennimore {

class Node;

class Shell : public Service<Shell> {
public:
    virtual ~Shell() = default;

    /// Takes only http, https and market addresses. False when nothing was opened.
    bool openUrl(std::string_view url);
    /// Returns at once: the game goes on behind the box.
    virtual void showMessage(std::string_view text, std::string_view title) = 0;
    /// What the engine draws over the scenes, for a shell that shows its messages inside the window.
    virtual const Node* overlay() { return nullptr; }

private:
    virtual bool browse(const std::string& url) = 0;
};

inline Shell& shell() {
    return Shell::current();
}

}  // namespace fennimore
