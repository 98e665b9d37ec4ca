// What the game's frames are measured against: a bare GL loop, with nothing of the engine in it, that
// blends 3 full-screen pictures and 600 sprites of 48 x 48.
#pragma once

namespace fennimore {

/// Its GL objects go with the current context.
class Reference {
public:
    Reference();
    /// Returns when the frame is finished.
    void draw() const;

private:
    unsigned program_;
    unsigned backdrop_;
    unsigned sprite_;
    unsigned vertices_ = 0;
};

}  // namespace fennimore
