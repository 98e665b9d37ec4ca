#include "engine/render/DrawList.h"

#include <algorithm>
#include <ranges>

#include "engine/render/Texture.h"

namespace fennimore {
namespace {

/// How many batches back a quad looks for one it can join.
constexpr int kLookBack = 12;

}  // namespace

void DrawList::clear() {
    quads_.clear();
    batches_.clear();
    region_ = {};
}

void DrawList::addVisible(Texture& texture, const Rect& source, const Transform& toScreen, const Rect& box,
                          const Rect& bounds, Color color, Blend blend) {
    color = color.premultiplied();
    if (blend == Blend::Add) color.a = 0;
    const bool upright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
    const auto corner = [&](float Rect::*x, float Rect::*y) {
        return Vertex{toScreen(Vec2{box.*x, box.*y}), {source.*x, source.*y}, color};
    };
    quads_.push_back(
        {.corners = {corner(&Rect::left, &Rect::bottom), corner(&Rect::right, &Rect::bottom),
                     corner(&Rect::right, &Rect::top), corner(&Rect::left, &Rect::top)},
         .texture = &texture,
         .region = region_,
         .bounds = bounds.intersection(region_.clip),
         .layer = layer_,
         .opaque = upright && color.a == 255 && texture.isOpaque() && region_.masking == Masking::None});
}

void DrawList::add(Texture& texture, const Corners& corners) {
    Rect bounds = Rect::at(corners[0].position, {});
    for (const Vertex& corner : corners) bounds = bounds.united(Rect::at(corner.position, {}));
    if (shows(bounds))
        quads_.push_back({corners, &texture, region_, bounds.intersection(region_.clip), layer_, false});
}

void DrawList::finish() {
    if (!std::ranges::is_sorted(quads_, {}, &Quad::layer)) std::ranges::stable_sort(quads_, {}, &Quad::layer);
    dropCovered();

    for (Quad& quad : quads_) {
        quad.batch = batchFor(quad);
        ++batches_[quad.batch].quadCount;
    }
    int end = 0;
    for (Batch& batch : batches_) batch.firstQuad = end += batch.quadCount;
    ordered_.resize(quads_.size());
    for (const Quad& quad : quads_ | std::views::reverse)
        ordered_[--batches_[quad.batch].firstQuad] = quad.corners;
}

// Filling pixels is what costs when the GPU is software. From the front, opaque pictures as wide as
// the window grow one band, and whatever lies behind that band is not drawn.
void DrawList::dropCovered() {
    Rect band;
    for (Quad& quad : quads_ | std::views::reverse) {
        quad.covered = band.contains(quad.bounds) && quad.region.masking != Masking::Write;
        if (!quad.opaque || quad.bounds.width() < kWindow.width) continue;
        if (band.intersects(quad.bounds) && !band.empty()) {
            band = band.united(quad.bounds);
        } else if (quad.bounds.height() > band.height()) {
            band = quad.bounds;
        }
    }
    coversWindow_ = band.contains(kWindowRect);
    std::erase_if(quads_, [](const Quad& quad) { return quad.covered; });
}

// A quad may be drawn earlier than its turn as long as it passes nothing that it overlaps.
int DrawList::batchFor(const Quad& quad) {
    const int count = static_cast<int>(batches_.size());
    for (int index = count - 1; index >= std::max(0, count - kLookBack); --index) {
        Batch& batch = batches_[index];
        if (batch.texture == quad.texture && batch.opaque == quad.opaque && batch.region == quad.region) {
            batch.bounds = batch.bounds.united(quad.bounds);
            return index;
        }
        const bool masks = batch.region.masking != Masking::None || quad.region.masking != Masking::None;
        if (masks || batch.bounds.intersects(quad.bounds)) break;
    }
    batches_.push_back({quad.texture, quad.region, quad.opaque, quad.bounds});
    return count;
}

}  // namespace fennimore
