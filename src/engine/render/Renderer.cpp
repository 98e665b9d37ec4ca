#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/render/Texture.h"

namespace fennimore {
namespace {

enum Attribute : GLuint { kPosition, kTexel, kColor };

constexpr int kOwnMappingBytes = 1 << 20;
constexpr int kKeptFreeBytes = 8 << 20;

/// Some 3 ms of copying under a software GL, and a sheet of 2048 x 2048 in four frames.
constexpr long kUploadedPixelsAFrame = 1 << 20;

/// As many as 16-bit indices can reach.
constexpr int kQuadsPerCall = 65536 / 4;

constexpr const char* kVertexShader = R"(
    attribute vec2 position, texel;
    attribute vec4 color;
    uniform vec2 designSize;
    varying vec2 at;
    varying vec4 tint;
    void main() {
        at = texel;
        tint = color;
        gl_Position = vec4(position / designSize * 2.0 - 1.0, 0.0, 1.0);
    })";

constexpr const char* kPlainShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 at;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(picture, at) * tint; })";

// Most pictures are drawn as they are, and a software GPU is spared the tint at every pixel.
constexpr const char* kUntintedShader = R"(
    precision highp float;
    uniform sampler2D picture;
    varying vec2 at;
    void main() { gl_FragColor = texture2D(picture, at); })";

constexpr const char* kMaskShader = R"(
    precision highp float;
    uniform sampler2D picture;
    uniform float threshold;
    varying vec2 at;
    void main() {
        if (texture2D(picture, at).a <= threshold) discard;
        gl_FragColor = vec4(0.0);
    })";

GLuint buildProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : {std::pair<GLenum, const char*>{GL_VERTEX_SHADER, kVertexShader},
                                       {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw std::runtime_error(fmt::format("the graphics driver refuses the shaders: {}", reason));
    }
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "designSize"), kWindow.width, kWindow.height);
    return program;
}

void pointAtQuad(int quad) {
    const auto point = [quad](Attribute attribute, GLint size, GLenum type, size_t offset) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into its buffer as a pointer
        const auto* start = reinterpret_cast<const void*>(quad * sizeof(Corners) + offset);
        glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), start);
    };
    point(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    point(kTexel, 2, GL_FLOAT, offsetof(Vertex, texel));
    point(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void enable(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

}  // namespace

Renderer::Renderer()
    : plainProgram_(buildProgram(kPlainShader)),
      untintedProgram_(buildProgram(kUntintedShader)),
      maskProgram_(buildProgram(kMaskShader)) {
    // Left to adapt, the allocator keeps the freed pixels of decoded sheets, some 80 MB, for good.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    // Fixing that threshold leaves the heap to be trimmed at 128 kB, and a software GL driver builds and
    // frees some MB of commands in every frame, which then come back as fresh pages, a fault at each.
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);

    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    std::vector<GLushort> indices;
    for (int quad = 0; quad < kQuadsPerCall; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLushort)}, indices.data(),
                 GL_STATIC_DRAW);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteProgram(maskProgram_);
    glDeleteProgram(untintedProgram_);
    glDeleteProgram(plainProgram_);
}

void Renderer::unload(const std::shared_ptr<Texture>& texture) {
    std::erase(preparing_, texture);
    texture->unload();
}

void Renderer::prepare(std::shared_ptr<Texture> texture) {
    texture->decodeAhead();
    preparing_.push_back(std::move(texture));
}

// A few bands of rows a frame keep the game smooth. Nothing here waits for a decoding: a texture that the
// frame draws is finished when it is bound, and the others wait for a later frame. Making room for a
// large texture costs a software GL as much as copying it, so a new one waits for a frame of its own.
void Renderer::continuePreparing() {
    for (long budget = kUploadedPixelsAFrame; budget > 0;) {
        const auto next = std::ranges::find_if(preparing_, &Texture::decodeAhead);
        if (next == preparing_.end()) return;
        if ((*next)->needsStorage() && budget < kUploadedPixelsAFrame) return;
        budget -= (*next)->uploadPart(budget);
        if ((*next)->isUploaded()) preparing_.erase(next);
    }
}

void Renderer::draw(const DrawList& list, int width, int height) {
    continuePreparing();

    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
    if (!list.coversWindow()) glClear(GL_COLOR_BUFFER_BIT);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.quads()) * GLsizeiptr{sizeof(Corners)}, list.quads().data(),
                 GL_STREAM_DRAW);
    for (const Attribute attribute : {kPosition, kTexel, kColor}) glEnableVertexAttribArray(attribute);

    Masking previous = Masking::None;
    for (const DrawList::Batch& batch : list.batches()) {
        apply(batch, std::exchange(previous, batch.region.masking), width, height);
        for (int done = 0; done < batch.quadCount; done += kQuadsPerCall) {
            pointAtQuad(batch.firstQuad + done);
            glDrawElements(GL_TRIANGLES, 6 * std::min(kQuadsPerCall, batch.quadCount - done),
                           GL_UNSIGNED_SHORT, nullptr);
        }
    }
#ifndef NDEBUG
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) logError("GL error {:#x}", error);
#endif
}

void Renderer::apply(const DrawList::Batch& batch, Masking previous, int width, int height) const {
    const auto& [clip, masking, alphaThreshold] = batch.region;
    const bool writesMask = masking == Masking::Write;
    if (previous == Masking::None ? masking != Masking::None : writesMask && previous != Masking::Write) {
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    enable(GL_STENCIL_TEST, masking != Masking::None);
    glStencilFunc(writesMask ? GL_ALWAYS : GL_EQUAL, masking == Masking::Outside ? 0 : 1, 0xff);
    glUseProgram(writesMask ? maskProgram_ : batch.tinted ? plainProgram_ : untintedProgram_);
    if (writesMask) glUniform1f(glGetUniformLocation(maskProgram_, "threshold"), alphaThreshold);

    const auto across = [width](float x) {
        return static_cast<GLint>(std::lround(x * width / kWindow.width));
    };
    const auto up = [height](float y) {
        return static_cast<GLint>(std::lround(y * height / kWindow.height));
    };
    enable(GL_SCISSOR_TEST, clip != kWindowRect);
    glScissor(across(clip.left), up(clip.bottom), across(clip.right) - across(clip.left),
              up(clip.top) - up(clip.bottom));

    enable(GL_BLEND, !batch.opaque);
    batch.texture->bind();
}

Image Renderer::readPixels(int width, int height) {
    Image image{width, height, std::vector<Color>(static_cast<size_t>(width) * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int y) { return image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width; };
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return image;
}

}  // namespace fennimore
