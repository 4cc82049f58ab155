#pragma once
#include <cmath>

namespace platform {

/// A 2-D vector in world units (x right, y up) or pixels, by context.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Normalized() const {
        float l = Length();
        return l > 0 ? Vec2{x / l, y / l} : Vec2{};
    }
    /// Component-wise product (scaling).
    constexpr Vec2 Scaled(Vec2 o) const { return {x * o.x, y * o.y}; }
    /// Rotated counter-clockwise by the given angle in degrees.
    Vec2 Rotated(float degrees) const {
        float r = degrees * 3.14159265358979f / 180.f;
        // Unturned (the common case), the same result without sin and cos: cos(±0) is 1 and
        // sin(±0) is ±0.
        if (r == 0) return {x - r * y, r * x + y};
        float c = std::cos(r), s = std::sin(r);
        return {c * x - s * y, s * x + c * y};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

/// An RGBA colour with channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

}  // namespace platform
