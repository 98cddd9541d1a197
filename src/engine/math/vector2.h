/*
 * Plain float vectors for positions, sizes and scales, passed and returned by value. The
 * arithmetic operators return new values, and the compound assignments and Lerp are built on them,
 * so a change to + or - reaches those as well. A Vector2 turns into a Vector3 implicitly, while
 * the way back has to be asked for with Flat.
 */
#pragma once

#include <cmath>

namespace engine {

// Math value types use short lower-case members (x, y), as colours use r, g, b, a.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor is not checked, so the caller rules out zero.
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    // Component-wise product, as scales combine.
    constexpr Vector2 Scale(Vector2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    // Exact comparison of floats: results that differ by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // `t` is not clamped, unlike Color::Lerp, so it can pass the ends: from 0 to 10 with t = 1.5
    // gives 15.
    static constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
    // Each axis has its own progress: from (0, 0) to (10, 20) with t = (0.5, 0.25) gives (5, 5).
    static constexpr Vector2 LerpEach(Vector2 from, Vector2 to, Vector2 t) {
        return {from.x + (to.x - from.x) * t.x, from.y + (to.y - from.y) * t.y};
    }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Deliberately not explicit, so a Vector2 can be passed where a Vector3 is expected; z keeps
    // its default of 0.
    constexpr Vector3(Vector2 flat) : x(flat.x), y(flat.y) {}

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr bool operator==(const Vector3&) const = default;
    // Drops z, so a Vector2 survives the trip to Vector3 and back, but a Vector3 with depth does
    // not.
    constexpr Vector2 Flat() const { return {x, y}; }
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
};

} // namespace engine
