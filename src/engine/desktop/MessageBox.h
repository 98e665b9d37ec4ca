// A card with a title, a text and an OK button over a dimmed window. It needs no picture file, because
// one of the things it may have to say is that the assets are broken.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace fennimore {

class MessageBox : public Node {
public:
    MessageBox(const std::string& text, const std::string& title);

    bool isOnButton(Vec2 location) const { return button_->contains({location}); }

private:
    Node* button_;
};

}  // namespace fennimore
