/*
 * Draws a fixed load of blended rectangles with plain GL calls, as a yardstick for the engine. The
 * constructor needs a current context: it builds the program, the textures and one vertex buffer
 * that holds the backdrops first and the sprites after them. Drawing then only sets the state and
 * issues ranges of that buffer, so no vertices are computed while a frame is timed.
 */
#include "Reference.h"

#include <GLES2/gl2.h>

#include <vector>

namespace fennimore {
namespace {

constexpr int kWidth = static_cast<int>(kWindow.width);
constexpr int kHeight = static_cast<int>(kWindow.height);

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

GLuint translucentTexture(int width, int height) {
    const std::vector<Color> pixels(static_cast<std::size_t>(width) * height, Reference::kGrey);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

// Adds two triangles that share a diagonal, as six vertices of position and texture coordinates.
// The corner's low bit is u and its high bit v, so 3 is the upper right. Pixels become clip
// coordinates: x = 0 gives -1, and x = kWidth gives 1.
void addRectangle(std::vector<float>& vertices, int x, int y, int width, int height) {
    for (const int corner : {0, 1, 3, 0, 3, 2}) {
        const int u = corner % 2;
        const int v = corner / 2;
        vertices.insert(vertices.end(), {2.f * static_cast<float>(x + u * width) / kWidth - 1,
                                         2.f * static_cast<float>(y + v * height) / kHeight - 1,
                                         static_cast<float>(u), static_cast<float>(v)});
    }
}

}  // namespace

// Scatters the sprites the same way on every run; the remainder keeps each one wholly on screen.
Vec2 Reference::cornerOf(int sprite) {
    return {static_cast<float>(sprite * 97 % (kWidth - kSpriteSide)),
            static_cast<float>(sprite * 211 % (kHeight - kSpriteSide))};
}

Reference::Reference()
    : program_(glCreateProgram()),
      backdrop_(translucentTexture(kWidth, kHeight)),
      sprites_{translucentTexture(kSpriteSide, kSpriteSide), translucentTexture(kSpriteSide, kSpriteSide),
               translucentTexture(kSpriteSide, kSpriteSide), translucentTexture(kSpriteSide, kSpriteSide)} {
    attach(program_, GL_VERTEX_SHADER,
           "attribute vec4 v; varying vec2 at; void main() { at = v.zw; gl_Position = vec4(v.xy, 0, 1); }");
    attach(program_, GL_FRAGMENT_SHADER,
           "precision highp float; uniform sampler2D t; varying vec2 at; void main() { gl_FragColor = "
           "texture2D(t, at); }");
    // Takes effect only at the link, so it must come before it; `draw` relies on location 0.
    glBindAttribLocation(program_, 0, "v");
    glLinkProgram(program_);

    std::vector<float> vertices;
    for (int i = 0; i < kBackdrops; ++i) addRectangle(vertices, 0, 0, kWidth, kHeight);
    for (int i = 0; i < kSprites; ++i) {
        const Vec2 corner = cornerOf(i);
        addRectangle(vertices, static_cast<int>(corner.x), static_cast<int>(corner.y), kSpriteSide,
                     kSpriteSide);
    }
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * GLsizeiptr{sizeof(float)}, vertices.data(),
                 GL_STATIC_DRAW);
}

void Reference::draw(int runs) const {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // The colours are premultiplied, so the source is not scaled again: a second layer over 128
    // gives 128 + 128 * 127 / 255, about 192.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
    for (const GLuint unused : {1, 2}) glDisableVertexAttribArray(unused);  // as the engine left them

    glBindTexture(GL_TEXTURE_2D, backdrop_);
    glDrawArrays(GL_TRIANGLES, 0, 6 * kBackdrops);
    for (int run = 0; run < runs; ++run) {
        // Each run begins where the one before ended, so all sprites are drawn once even if the
        // division leaves a rest: of 7 runs, the first covers 0 to 84 and the second 85 to 170.
        const int first = kSprites * run / runs;
        glBindTexture(GL_TEXTURE_2D, sprites_[run % sprites_.size()]);
        glDrawArrays(GL_TRIANGLES, 6 * (kBackdrops + first), 6 * (kSprites * (run + 1) / runs - first));
    }
    glFinish();
}

}  // namespace fennimore
