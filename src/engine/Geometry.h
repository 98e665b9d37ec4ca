// Points, boxes, colours and transforms. Lengths are design points: origin bottom left, y up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fennimore {

inline constexpr float kRadiansPerDegree = 0.017453292f;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Layouts mix whole and fractional numbers freely.
    constexpr Vec2(auto x, auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// Exactly `to` at 1.
template <class T>
constexpr T mix(T from, T to, float share) {
    // In floats, `from + (to - from)` can round to a neighbour of `to`, hence the test for 1. The
    // share is not limited, so an ease may overshoot: from 0 to 10 at 1.1 gives 11. Whole-number
    // types lose their fraction: from 0 to 255 at 0.5 gives 127.
    return share == 1 ? to : static_cast<T>(from + (to - from) * share);
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(auto width, auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// Its edges belong to it, unless it has no area.
struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Rect at(Vec2 corner, Size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return top - bottom; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    // Written as a negation, so that a box turned inside out, or one with a NaN edge, counts as
    // empty too.
    constexpr bool empty() const { return !(left < right && bottom < top); }
    // A negative amount shrinks the box and can turn it inside out: a width of 10 grown by -6
    // becomes -2, which `empty` reports.
    constexpr Rect grown(float by) const { return {left - by, bottom - by, right + by, top + by}; }

    constexpr bool contains(Vec2 p) const {
        return !empty() && left <= p.x && p.x <= right && bottom <= p.y && p.y <= top;
    }
    constexpr bool contains(const Rect& other) const {
        return left <= other.left && other.right <= right && bottom <= other.bottom && other.top <= top;
    }
    // Touching edges count: 0..10 and 10..20 intersect, although their `intersection` has no width
    // and is empty.
    constexpr bool intersects(const Rect& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
    // Boxes that lie apart give an inside-out result rather than an error: 0..10 with 20..30
    // yields left 20 and right 10. Test it with `empty`.
    constexpr Rect intersection(const Rect& other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
    // An empty box still takes part with its edges. Uniting a default `Rect` with one at 100..200
    // gives 0..200, so begin a running union with a real box.
    constexpr Rect united(const Rect& other) const {
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// The design resolution, which is stretched over whatever window there is.
inline constexpr Size kWindow{640, 1136};
inline constexpr Vec2 kWindowCentre = kWindow.centre();
inline constexpr Rect kWindowRect = Rect::at({}, kWindow);

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color hex(std::uint32_t rgb) {
        // The casts keep the low eight bits of each shift: 0xff8000 gives 255, 128 and 0. Alpha
        // keeps its default of 255.
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    /// Channel by channel, as a tint.
    constexpr Color operator*(Color other) const {
        // Adding 127 before the division rounds to the nearest value, and a factor of 255 leaves a
        // channel exactly as it was.
        const auto times = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
    /// With a share, 0 to 1, of its alpha.
    constexpr Color faded(float share) const { return {r, g, b, static_cast<std::uint8_t>(a * share)}; }
    // The 255 in the factor keeps alpha itself from being multiplied: {200, 100, 0, 128} becomes
    // {100, 50, 0, 128}.
    constexpr Color premultiplied() const { return *this * Color{a, a, a, 255}; }
    constexpr bool operator==(const Color&) const = default;
};

// The share must stay within 0..1, because each channel is cast back to a byte and an overshoot
// may not fit.
constexpr Color mix(Color from, Color to, float share) {
    return {mix(from.r, to.r, share), mix(from.g, to.g, share), mix(from.b, to.b, share),
            mix(from.a, to.a, share)};
}

inline constexpr Color kWhite = Color::hex(0xffffff);
inline constexpr Color kBlack = Color::hex(0x000000);
inline constexpr Color kRed = Color::hex(0xff0000);
inline constexpr Color kGreen = Color::hex(0x00ff00);
inline constexpr Color kBlue = Color::hex(0x0000ff);
inline constexpr Color kGrey = Color::hex(0xa6a6a6);

/// An affine map: where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    static Transform of(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sin = std::sin(degrees * kRadiansPerDegree);
        const float cos = std::cos(degrees * kRadiansPerDegree);
        // With y up, clockwise means that a turn of 90 degrees takes the x axis to (0, -1) and the
        // y axis to (1, 0). Each scale multiplies a whole axis, so it works along the node's own
        // directions, before the turn.
        return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, position};
    }

    // Leaves out the origin, as suits offsets and axes, which have no position.
    constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
    /// The upright box around the image of a box.
    constexpr Rect operator()(const Rect& box) const {
        // The four corners of the image are `corner` plus `across`, `up`, both or neither, so the
        // negative parts give the lower edges and the positive parts the upper ones. A 10 by 20
        // box at the origin, turned by 90 degrees, has across (0, -10) and up (20, 0), hence the
        // box 0..20 by -10..0.
        const Vec2 corner = (*this)(Vec2{box.left, box.bottom});
        const Vec2 across = xAxis * box.width();
        const Vec2 up = yAxis * box.height();
        return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
                corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f),
                corner.x + std::max(across.x, 0.f) + std::max(up.x, 0.f),
                corner.y + std::max(across.y, 0.f) + std::max(up.y, 0.f)};
    }
    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner axes are directions and are only turned and scaled; the inner origin is a
        // point and is moved as well.
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }

    // The factor by which areas grow, negative for a mirrored map: scales of 2 and 3 give 6.
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// Squashed to a line or a point, as by a scale of 0. Such a map has no inverse.
    constexpr bool collapsed() const { return determinant() < 1e-12f && determinant() > -1e-12f; }
    constexpr Transform inverse() const {
        // Divides by the determinant, so check `collapsed` first.
        const float k = 1 / determinant();
        Transform result{Vec2{yAxis.y, -xAxis.y} * k, Vec2{-yAxis.x, xAxis.x} * k, {}};
        // Chosen so that the old origin maps back to zero. For a scale of 2 and a move to (10, 0),
        // the inverse axes have length 0.5 and the origin becomes (-5, 0); the point (10, 0) then
        // gives 5 - 5 = 0.
        result.origin = result.direction(origin) * -1;
        return result;
    }
};

}  // namespace fennimore
