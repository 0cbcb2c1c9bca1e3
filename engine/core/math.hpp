// Small vector maths: 2D/3D vectors, quaternions, 4x4 matrices and colours.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    // Lengths up to 1e-6 give the zero vector instead of dividing by almost nothing, so callers
    // cannot assume a result of length 1.
    Vec2 Normalized() const {
        float l = Length();
        return l > 1e-6f ? *this / l : Vec2{};
    }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t is not clamped, so values outside 0 to 1 extrapolate beyond the ends.
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately not explicit: a Vec2 converts by itself wherever a Vec3 is wanted, lying at z =
    // 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Same rule as Vec2: a vector too short to have a direction becomes zero.
    Vec3 Normalized() const {
        float l = Length();
        return l > 1e-6f ? *this / l : Vec3{};
    }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

// A rotation, the identity by default. Rotating a vector and Inverse() are correct only at unit
// length, which the constructor does not enforce.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat Identity() { return {}; }
    // The axis may have any usable length, as it is normalised here. Quaternions store half the
    // angle: 90 degrees about z gives (0, 0, 0.7071, 0.7071).
    static Quat AngleAxis(float degrees, Vec3 axis) {
        Vec3 a = axis.Normalized();
        float h = degrees * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Rotation about z, then x, then y (degrees).
    static Quat Euler(float ex, float ey, float ez) {
        return AngleAxis(ey, {0, 1, 0}) * AngleAxis(ex, {1, 0, 0}) * AngleAxis(ez, {0, 0, 1});
    }
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    Vec3 EulerAngles() const;  // inverse of Euler, each angle in [0, 360)
    // Composes two rotations with the right-hand one applied first; swapping the operands
    // generally changes the result.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates without building a matrix. For 90 degrees about z and v = (1, 0, 0), t is (0,
    // 1.4142, 0); t * w adds (0, 1, 0) and the last cross product adds (-1, 0, 0), giving (0, 1,
    // 0).
    Vec3 operator*(Vec3 v) const {
        Vec3 q{x, y, z};
        Vec3 t = Vec3::Cross(q, v) * 2.0f;
        return v + t * w + Vec3::Cross(q, t);
    }
    // The conjugate, which equals the inverse only for a unit quaternion; no division by the
    // squared length is made.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    // Compares components, so q and -q differ although they turn things alike.
    constexpr bool operator==(const Quat&) const = default;
    Quat Normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        // A near-zero quaternion falls back to the identity, so the result is still a valid
        // rotation.
        return l > 1e-9f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
    }
    static Quat Slerp(Quat a, Quat b, float t);
    // Normalised linear blend the short way round; t may run past either end (a long frame overshoots).
    static Quat LerpUnclamped(Quat a, Quat b, float t) {
        if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0) b = {-b.x, -b.y, -b.z, -b.w};
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .Normalized();
    }
};

// Column-major 4x4 matrix; m[col][row].
struct Mat4 {
    // Starts as the identity. Translation sits in m[3][0] to m[3][2].
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
    Mat4 operator*(const Mat4& o) const;
    bool operator==(const Mat4&) const = default;
    // Inline: drawers map every vertex through it.
    Vec3 MultiplyPoint(Vec3 p) const {
        float x = m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0];
        float y = m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1];
        float z = m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2];
        float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
        // The perspective divide. Affine matrices give w = 1 and skip it; w = 0 has no finite
        // point, so the undivided coordinates are returned.
        if (w != 0 && w != 1) return {x / w, y / w, z / w};
        return {x, y, z};
    }
    Vec3 MultiplyVector(Vec3 v) const;
    Mat4 Inverse() const;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel, alpha included; the default opaque white leaves the other colour
    // unchanged.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // "#rrggbb" or "#rrggbbaa"; anything else gives magenta so a bad colour is visible.
    static Color FromHex(const char* hex);
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// Unclamped; pass t through Clamp01 first where overshoot is unwanted.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// The game's motions ease a share of the way per 60th of a second: this frame's length in those 60ths, so
// that share * FrameSixtieths(dt) is the share eased this frame at any frame rate.
inline float FrameSixtieths(double dt) {
    // A frame of 1/30 s gives 2, so a share of 0.1 becomes 0.2.
    return static_cast<float>(dt * 60.0);
}
// Steps towards the target without passing it: from 0 to 10 by 3 the values run 3, 6, 9, 10.
// maxDelta must not be negative, or the step leads away from the target.
inline float MoveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
// v truncated to an integer within [lo, hi]; NaN gives lo. A plain cast of a float outside int's range
// is undefined behaviour.
inline int ClampToInt(double v, int lo, int hi) {
    // Written as a negation because every comparison with NaN is false, which sends NaN to lo. The
    // cast below is reached only for lo <= v < hi; -2.7 within [-10, 10] truncates towards zero to
    // -2.
    if (!(v >= lo)) return lo;
    if (v >= hi) return hi;
    return static_cast<int>(v);
}

}  // namespace engine

namespace engine {

// An axis-aligned box in world space.
struct Bounds {
    Vec3 center;
    Vec3 extents;  // half the size
    // Corners are derived on each call, so moving center moves the whole box. Center (1, 0, 0)
    // with extents (2, 1, 1) spans (-1, -1, -1) to (3, 1, 1), size (4, 2, 2). Extents must be
    // non-negative for min() to stay below max().
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
};

}  // namespace engine
