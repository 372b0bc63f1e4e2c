/*
 * Builds 4x4 transforms, applies them to points and vectors, and takes them apart again. The
 * builders for translation, rotation, scale and look-at all go through TRS, while the two
 * projections fill in their elements directly. Row and column access runs through the
 * bounds-checked index operators, which share one table of member pointers. The determinant and
 * the inverse share one set of 2x2 minors, so they agree on when a matrix is singular. No state is
 * kept between calls.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

// Column-major order, matching operator[].
constexpr float Matrix4x4::*kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

}  // namespace

float& Matrix4x4::operator[](int index) {
    if (index < 0 || index >= 16) throw std::out_of_range("Matrix4x4 index");
    return this->*kElements[index];
}

// Row and column are checked separately because a bad pair can still give a valid flat index: row
// 5, column 0 would land on m11.
float& Matrix4x4::operator()(int row, int column) {
    if (row < 0 || row >= 4 || column < 0 || column >= 4)
        throw std::out_of_range("Matrix4x4 row or column");
    return this->*kElements[row + column * 4];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    if (index < 0 || index >= 4) throw std::out_of_range("Matrix4x4 column");
    const int b = index * 4;
    return {(*this)[b], (*this)[b + 1], (*this)[b + 2], (*this)[b + 3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    if (index < 0 || index >= 4) throw std::out_of_range("Matrix4x4 row");
    return {(*this)[index], (*this)[index + 4], (*this)[index + 8], (*this)[index + 12]};
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
    if (index < 0 || index >= 4) throw std::out_of_range("Matrix4x4 column");
    const int b = index * 4;
    (*this)[b] = column.x;
    (*this)[b + 1] = column.y;
    (*this)[b + 2] = column.z;
    (*this)[b + 3] = column.w;
}

// The range check has to come before the writes. With index 4 the first three writes would hit
// elements 4, 8 and 12, and only the fourth would throw, leaving the matrix half changed.
void Matrix4x4::SetRow(int index, const Vector4& row) {
    if (index < 0 || index >= 4) throw std::out_of_range("Matrix4x4 row");
    (*this)[index] = row.x;
    (*this)[index + 4] = row.y;
    (*this)[index + 8] = row.z;
    (*this)[index + 12] = row.w;
}

// Expands q into a rotation matrix and multiplies each column by one scale component. q must have
// unit length, since it is not normalised here. For a 90 degree turn about z, q.z and q.w are
// about 0.7071, so zz and wz are 1; m00 becomes 0 and m10 becomes s.x, which takes the x axis onto
// y.
Matrix4x4 Matrix4x4::TRS(const Vector3& pos, const Quaternion& q, const Vector3& s) {
    const float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
    const float xx = q.x * x, yy = q.y * y, zz = q.z * z;
    const float xy = q.x * y, xz = q.x * z, yz = q.y * z;
    const float wx = q.w * x, wy = q.w * y, wz = q.w * z;
    Matrix4x4 m;
    m.m00 = (1.0f - (yy + zz)) * s.x;
    m.m10 = (xy + wz) * s.x;
    m.m20 = (xz - wy) * s.x;
    m.m01 = (xy - wz) * s.y;
    m.m11 = (1.0f - (xx + zz)) * s.y;
    m.m21 = (yz + wx) * s.y;
    m.m02 = (xz + wy) * s.z;
    m.m12 = (yz - wx) * s.z;
    m.m22 = (1.0f - (xx + yy)) * s.z;
    m.m03 = pos.x;
    m.m13 = pos.y;
    m.m23 = pos.z;
    // The rest of the bottom row keeps its default zeros, so the result is affine and w stays 1
    // for points.
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& v) {
    return TRS(v, Quaternion::identity(), Vector3::one());
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    return TRS(Vector3::zero(), q, Vector3::one());
}

Matrix4x4 Matrix4x4::Scale(const Vector3& v) {
    return TRS(Vector3::zero(), Quaternion::identity(), v);
}

// The rotation turns +z towards the target, whereas Perspective looks down -z. When from equals
// to, the direction is zero and the rotation falls back to identity, but the position is still
// set.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

// fovDeg is the vertical angle, as only the x scale is divided by aspect. The planes must differ
// and aspect must not be zero.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    const float cotangent = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    const float deltaZ = zNear - zFar;
    Matrix4x4 m;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    // With zNear 1 and zFar 3, m22 is -2 and m23 is -3. A point at z = -1 gets depth -1 and w 1,
    // and one at z = -3 gets depth 3 and w 3, so after the divide they sit at -1 and 1.
    m.m22 = (zFar + zNear) / deltaZ;
    m.m23 = 2.0f * zNear * zFar / deltaZ;
    m.m32 = -1.0f;
    return m;
}

// Each pair of bounds must differ, because their difference is a divisor. With left 0 and right
// 10, m00 is 0.2 and m03 is -1, so x = 0 maps to -1 and x = 10 to 1.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 m = identity();
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
    const float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
    const float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
    // For an affine matrix this is 1 and MultiplyPoint3x4 gives the same result with less work.
    // The point needs a non-zero w; under Perspective w is -z, so z = 0 has no projection.
    const float w = 1.0f / (m30 * p.x + m31 * p.y + m32 * p.z + m33);
    return {x * w, y * w, z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

namespace {

// Cofactor expansion shared by determinant() and inverse(): 2x2 minors of the top two rows
// (s) and the bottom two rows (c).
struct Minors {
    float s0, s1, s2, s3, s4, s5;
    float c0, c1, c2, c3, c4, c5;
    float det;
};

Minors ComputeMinors(const Matrix4x4& m) {
    Minors r{};
    r.s0 = m.m00 * m.m11 - m.m10 * m.m01;
    r.s1 = m.m00 * m.m12 - m.m10 * m.m02;
    r.s2 = m.m00 * m.m13 - m.m10 * m.m03;
    r.s3 = m.m01 * m.m12 - m.m11 * m.m02;
    r.s4 = m.m01 * m.m13 - m.m11 * m.m03;
    r.s5 = m.m02 * m.m13 - m.m12 * m.m03;
    r.c5 = m.m22 * m.m33 - m.m32 * m.m23;
    r.c4 = m.m21 * m.m33 - m.m31 * m.m23;
    r.c3 = m.m21 * m.m32 - m.m31 * m.m22;
    r.c2 = m.m20 * m.m33 - m.m30 * m.m23;
    r.c1 = m.m20 * m.m32 - m.m30 * m.m22;
    r.c0 = m.m20 * m.m31 - m.m30 * m.m21;
    // Each top minor is paired with the bottom minor of the two remaining columns. For a diagonal
    // of 2, 3, 4, 5 only s0 = 6 and c5 = 20 are non-zero, giving 120.
    r.det = r.s0 * r.c5 - r.s1 * r.c4 + r.s2 * r.c3 + r.s3 * r.c2 - r.s4 * r.c1 + r.s5 * r.c0;
    return r;
}

}  // namespace

float Matrix4x4::determinant() const {
    return ComputeMinors(*this).det;
}

Matrix4x4 Matrix4x4::inverse() const {
    const Minors k = ComputeMinors(*this);
    // The test is for exactly zero, so a nearly singular matrix is still inverted. An overflowed
    // or NaN determinant also yields the zero matrix.
    if (k.det == 0.0f || !std::isfinite(k.det)) return zero();
    const float inv = 1.0f / k.det;
    Matrix4x4 r;
    // Adjugate times the reciprocal determinant. Result columns 0 and 1 use the bottom minors,
    // columns 2 and 3 the top ones. For the diagonal 2, 3, 4, 5, m00 is 3 * 20 / 120 = 0.5.
    r.m00 = (m11 * k.c5 - m12 * k.c4 + m13 * k.c3) * inv;
    r.m01 = (-m01 * k.c5 + m02 * k.c4 - m03 * k.c3) * inv;
    r.m02 = (m31 * k.s5 - m32 * k.s4 + m33 * k.s3) * inv;
    r.m03 = (-m21 * k.s5 + m22 * k.s4 - m23 * k.s3) * inv;
    r.m10 = (-m10 * k.c5 + m12 * k.c2 - m13 * k.c1) * inv;
    r.m11 = (m00 * k.c5 - m02 * k.c2 + m03 * k.c1) * inv;
    r.m12 = (-m30 * k.s5 + m32 * k.s2 - m33 * k.s1) * inv;
    r.m13 = (m20 * k.s5 - m22 * k.s2 + m23 * k.s1) * inv;
    r.m20 = (m10 * k.c4 - m11 * k.c2 + m13 * k.c0) * inv;
    r.m21 = (-m00 * k.c4 + m01 * k.c2 - m03 * k.c0) * inv;
    r.m22 = (m30 * k.s4 - m31 * k.s2 + m33 * k.s0) * inv;
    r.m23 = (-m20 * k.s4 + m21 * k.s2 - m23 * k.s0) * inv;
    r.m30 = (-m10 * k.c3 + m11 * k.c1 - m12 * k.c0) * inv;
    r.m31 = (m00 * k.c3 - m01 * k.c1 + m02 * k.c0) * inv;
    r.m32 = (-m30 * k.s3 + m31 * k.s1 - m32 * k.s0) * inv;
    r.m33 = (m20 * k.s3 - m21 * k.s1 + m22 * k.s0) * inv;
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    // The constructor takes columns, so handing it the rows is what transposes.
    return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

bool Matrix4x4::isIdentity() const {
    for (int i = 0; i < 16; ++i) {
        // Diagonal elements sit at flat indices 0, 5, 10 and 15. The comparison is exact, unlike
        // operator==, so rounding left over from a product makes this false.
        if ((*this)[i] != ((i % 5 == 0) ? 1.0f : 0.0f)) return false;
    }
    return true;
}

Quaternion Matrix4x4::rotation() const {
    // Normalising removes the scale but not its sign, and FromBasis expects right-handed axes, so
    // the matrix must not mirror.
    const Vector3 r = Vector3{m00, m10, m20}.normalized();
    const Vector3 u = Vector3{m01, m11, m21}.normalized();
    const Vector3 f = Vector3{m02, m12, m22}.normalized();
    return Quaternion::FromBasis(r, u, f);
}

// The sign of the scale is lost: an x scale of -2 reads back as 2.
Vector3 Matrix4x4::lossyScale() const {
    return {Vector3{m00, m10, m20}.magnitude(), Vector3{m01, m11, m21}.magnitude(),
            Vector3{m02, m12, m22}.magnitude()};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Plain arrays in the members' column-major order: no checked indexing in the hot loop.
    static_assert(sizeof(Matrix4x4) == 16 * sizeof(float));
    float x[16], y[16], r[16];
    std::memcpy(x, &a, sizeof x);
    std::memcpy(y, &b, sizeof y);
    for (int col = 0; col < 4; ++col) {
        // Column col of the product is a applied to column col of b, so a * b transforms by b
        // first.
        const float* bc = y + 4 * col;
        for (int row = 0; row < 4; ++row)
            r[row + 4 * col] = x[row] * bc[0] + x[row + 4] * bc[1] + x[row + 8] * bc[2] + x[row + 12] * bc[3];
    }
    Matrix4x4 m;
    std::memcpy(&m, r, sizeof r);
    return m;
}

Vector4 operator*(const Matrix4x4& m, const Vector4& v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c) {
        if (a.GetColumn(c) != b.GetColumn(c)) return false;
    }
    return true;
}

}  // namespace engine
