/*
 * Holds the longer calculations behind the vector, quaternion, matrix and colour types. Rotations
 * use unit quaternions, and the angle conversion must mirror the order in which Quat::Euler
 * multiplies its three turns. Matrices are column-major and act on column vectors, so the product,
 * the inverse and the transform builder have to agree on that layout. Degenerate input gets a
 * fixed answer: a near-singular matrix inverts to the identity, and a malformed colour turns
 * magenta.
 */
#include "engine/core/math.hpp"

#include <cstring>
#include <string>

#include "engine/core/error_policy.hpp"

namespace engine {

// Brings an angle into [0, 360). fmod keeps the sign of its input, so -90 needs a turn added to
// become 270. Values a hair under a full turn snap to 0, which also catches a tiny negative angle
// whose sum rounds to 360 itself.
static float Wrap360(float deg) {
    float d = std::fmod(deg, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 359.9995f) d = 0;
    return d;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(): q = Ry * Rx * Rz.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    // Within about 0.8 degrees of straight up or down, the y and z turns share an axis and cannot
    // be told apart. The whole turn is given to y and z is set to 0.
    if (std::fabs(sinX) > 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one end makes the blend take the shorter arc.
    if (cosom < 0) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float s0, s1;
    // For nearly equal rotations sin(om) approaches 0 and the division would blow up, so plain
    // linear weights serve. A dot product rounded above 1 also lands there and never reaches acos.
    if (1.0f - cosom > 1e-5f) {
        float om = std::acos(cosom), sinom = std::sin(om);
        s0 = std::sin((1 - t) * om) / sinom;
        s1 = std::sin(t * om) / sinom;
    } else {
        s0 = 1 - t;
        s1 = t;
    }
    return Quat{a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1}
        .Normalized();
}

// Scale multiplies whole columns, so a point is scaled first, then rotated, then moved. The
// rotation terms hold only for a unit quaternion.
Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
    Mat4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.m[0][0] = (1 - 2 * (yy + zz)) * s.x;
    r.m[0][1] = (2 * (xy + wz)) * s.x;
    r.m[0][2] = (2 * (xz - wy)) * s.x;
    r.m[0][3] = 0;
    r.m[1][0] = (2 * (xy - wz)) * s.y;
    r.m[1][1] = (1 - 2 * (xx + zz)) * s.y;
    r.m[1][2] = (2 * (yz + wx)) * s.y;
    r.m[1][3] = 0;
    r.m[2][0] = (2 * (xz + wy)) * s.z;
    r.m[2][1] = (2 * (yz - wx)) * s.z;
    r.m[2][2] = (1 - 2 * (xx + yy)) * s.z;
    r.m[2][3] = 0;
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    r.m[3][3] = 1;
    return r;
}

// The right-hand matrix applies first: (A * B) maps a point through B, then A.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[k][row] * o.m[c][k];
            r.m[c][row] = s;
        }
    return r;
}

// Leaves out the translation column, as suits directions and offsets.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

// Computes the adjugate, then divides by the determinant. Reading and writing use the same flat
// column-major order, so the index pattern needs no transpose.
Mat4 Mat4::Inverse() const {
    const float* a = &m[0][0];
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Mat4 r;
    // r is still the identity here. A zero scale on one axis ends up here, and so does a uniform
    // scale below about 0.0001, because the determinant is its cube.
    if (std::fabs(det) < 1e-12f) return r;
    det = 1.0f / det;
    float* o = &r.m[0][0];
    for (int i = 0; i < 16; ++i) o[i] = inv[i] * det;
    return r;
}

Color Color::FromHex(const char* hex) {
    // A colour that is not "#rrggbb" or "#rrggbbaa" shows as magenta, so that it is seen.
    const Color bad{1, 0, 1, 1};
    VROOM_FAIL_IF_V(!hex || hex[0] != '#', bad);
    size_t n = std::strlen(hex + 1);
    VROOM_FAIL_IF_V(n != 6 && n != 8, bad);
    // Alpha starts at 255, so the six-digit form is opaque: "#ff8000" gives 255, 128, 0, 255.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        // Copying just two characters stops strtoul from running on into the next channel.
        std::string byte(hex + 1 + i * 2, 2);
        char* end = nullptr;
        v[i] = static_cast<unsigned>(std::strtoul(byte.c_str(), &end, 16));
        VROOM_FAIL_IF_V(*end != 0, bad);
    }
    return {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
}

}  // namespace engine
