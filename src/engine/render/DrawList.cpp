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
         .opaque = upright && color.a == 255 && texture.isOpaque() && region_.masking == Masking::None,
         .tinted = color != Color{}});
}

void DrawList::add(Texture& texture, const Corners& corners) {
    Rect bounds = Rect::at(corners[0].position, {});
    for (const Vertex& corner : corners) bounds = bounds.united(Rect::at(corner.position, {}));
    const bool tinted =
        std::ranges::any_of(corners, [](const Vertex& corner) { return corner.color != Color{}; });
    if (shows(bounds))
        quads_.push_back(
            {corners, &texture, region_, bounds.intersection(region_.clip), layer_, false, tinted});
}

void DrawList::finish() {
    if (!std::ranges::is_sorted(quads_, {}, &Quad::layer)) std::ranges::stable_sort(quads_, {}, &Quad::layer);
    dropCovered();

    lastBatchIn_.fill(-1);
    lastMasked_ = -1;
    for (Quad& quad : quads_) {
        quad.batch = batchFor(quad);
        Batch& batch = batches_[quad.batch];
        ++batch.quadCount;
        batch.tinted = batch.tinted || quad.tinted;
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

// A quad may be drawn earlier than its turn as long as it passes nothing that it overlaps. The cells tell
// that at a glance; they may take a quad for overlapping a batch that it only comes near, which is safe.
int DrawList::batchFor(const Quad& quad) {
    const auto cell = [](float at, int count) {
        return std::clamp(static_cast<int>(at) / kCellSide, 0, count - 1);
    };
    const int left = cell(quad.bounds.left, kColumns);
    const int right = cell(quad.bounds.right, kColumns);
    const int bottom = cell(quad.bounds.bottom, kRows);
    const int top = cell(quad.bounds.top, kRows);
    int overlapped = -1;
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column)
            overlapped = std::max(overlapped, lastBatchIn_[row * kColumns + column]);
    }

    const int count = static_cast<int>(batches_.size());
    const bool masks = quad.region.masking != Masking::None;
    int index = std::max({overlapped, lastMasked_, masks ? count - 1 : count - kLookBack, 0});
    for (; index < count; ++index) {
        const Batch& batch = batches_[index];
        if (batch.texture == quad.texture && batch.opaque == quad.opaque && batch.region == quad.region)
            break;
    }
    if (index == count) batches_.push_back({quad.texture, quad.region, quad.opaque});
    if (masks) lastMasked_ = index;

    // The index is no earlier than any batch that these cells held.
    for (int row = bottom; row <= top; ++row)
        std::fill_n(lastBatchIn_.begin() + std::ptrdiff_t{row} * kColumns + left, right - left + 1, index);
    return index;
}

}  // namespace fennimore
