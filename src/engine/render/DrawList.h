// One frame as textured quads. Nodes add them in draw order; `finish` drops what cannot be seen and
// groups the rest into as few batches as the overlaps allow. There is no GL in here.
#pragma once

#include <array>
#include <vector>

#include "engine/Geometry.h"

namespace fennimore {

class Texture;

struct Vertex {
    Vec2 position;
    Vec2 texel;
    Color color;  ///< premultiplied; with alpha 0 it adds light
};

/// Anticlockwise.
using Corners = std::array<Vertex, 4>;

enum class Blend : char { Cover, Add };

/// What quads have to do with the mask of a clipping node.
enum class Masking : char { None, Write, Inside, Outside };

class DrawList {
public:
    struct Region {
        Rect clip = kWindowRect;
        Masking masking = Masking::None;
        float alphaThreshold = 0;  ///< when writing the mask
        bool operator==(const Region&) const = default;
    };

    struct Batch {
        Texture* texture;
        Region region;
        bool opaque;
        bool tinted = false;  ///< some quad's colour is not plain white
        int firstQuad = 0;
        int quadCount = 0;
    };

    void clear();

    /// The global z-order of what is added next.
    void setLayer(int layer) { layer_ = layer; }
    const Region& region() const { return region_; }
    void setRegion(const Region& region) { region_ = region; }
    bool shows(const Rect& onScreen) const { return region_.clip.intersects(onScreen); }

    /// `source` (texture coordinates) stretched over `box`.
    void add(Texture& texture, const Rect& source, const Transform& toScreen, const Rect& box, Color color,
             Blend blend = Blend::Cover) {
        if (const Rect bounds = toScreen(box); shows(bounds))
            addVisible(texture, source, toScreen, box, bounds, color, blend);
    }
    void add(Texture& texture, const Corners& corners);

    void finish();
    const std::vector<Batch>& batches() const { return batches_; }
    /// Batch by batch.
    const std::vector<Corners>& quads() const { return ordered_; }
    /// Whether opaque pictures cover the whole window, which then needs no clearing.
    bool coversWindow() const { return coversWindow_; }

private:
    struct Quad {
        Corners corners;
        Texture* texture;
        Region region;
        Rect bounds;
        int layer;
        bool opaque;
        bool tinted;
        bool covered = false;
        int batch = 0;
    };

    void addVisible(Texture& texture, const Rect& source, const Transform& toScreen, const Rect& box,
                    const Rect& bounds, Color color, Blend blend);
    void dropCovered();
    int batchFor(const Quad& quad);

    /// The window in square cells, each holding the last batch that draws into it: a quad must not be
    /// drawn before any batch that it overlaps.
    static constexpr int kCellSide = 32;
    static constexpr int kColumns = static_cast<int>(kWindow.width + kCellSide - 1) / kCellSide;
    static constexpr int kRows = static_cast<int>(kWindow.height + kCellSide - 1) / kCellSide;

    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
    std::array<int, static_cast<size_t>(kColumns) * kRows> lastBatchIn_{};
    int lastMasked_ = -1;  ///< the last batch that uses the mask; nothing moves across it
    std::vector<Corners> ordered_;
    Region region_;
    int layer_ = 0;
    bool coversWindow_ = false;
};

}  // namespace fennimore
