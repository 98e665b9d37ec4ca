// Draws a finished DrawList with OpenGL ES 2, stretched over the current context's window.
#pragma once

#include <memory>
#include <vector>

#include "engine/Service.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace fennimore {

class Renderer : public Service<Renderer> {
public:
    /// Throws std::runtime_error when the context cannot build the shaders.
    Renderer();
    ~Renderer();

    /// Gets the texture ready over the next frames, so that its first use does not stutter.
    void prepare(std::shared_ptr<Texture> texture);
    void unload(const std::shared_ptr<Texture>& texture);
    bool isPreparing() const { return !preparing_.empty(); }

    void draw(const DrawList& list, int width, int height);
    /// What was drawn last.
    static Image readPixels(int width, int height);

private:
    void continuePreparing();
    void apply(const DrawList::Batch& batch, Masking previous, int width, int height) const;

    unsigned plainProgram_;
    unsigned untintedProgram_;
    unsigned maskProgram_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    std::vector<std::shared_ptr<Texture>> preparing_;
};

}  // namespace fennimore
