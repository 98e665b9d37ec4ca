// A node that shows one picture, anchored at its centre.
#pragma once

#include "engine/assets/Picture.h"
#include "engine/scene/Node.h"

namespace fennimore {

class Sprite : public Node {
public:
    /// Without a picture it is empty.
    explicit Sprite(Picture picture = {});

    const Picture& picture() const { return picture_; }
    /// The sprite takes the picture's size.
    void setPicture(Picture picture);
    void setFrame(std::string_view name) { setPicture(framePicture(name)); }
    void setFile(std::string_view name) { setPicture(filePicture(name)); }

    std::string_view pictureName() const override { return picture_ ? picture_->name : std::string_view(); }

protected:
    void draw(DrawList& list, const Transform& toScreen) const override;

private:
    Picture picture_;
};

/// For a sprite: shows the pictures one after another and keeps the last.
Action animate(std::vector<Picture> pictures, float secondsEach);

}  // namespace fennimore
