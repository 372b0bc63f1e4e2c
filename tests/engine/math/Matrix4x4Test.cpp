/*
 * Checks 4x4 matrices against the vector and quaternion operations they stand for: building a
 * transform, taking it apart, inverting, multiplying and projecting. The transform tests walk the
 * same small table of poses, while the remaining ones use hand-picked matrices whose results can
 * be worked out on paper. Together they fix the conventions other code relies on: column-major
 * storage, the right-hand factor applied first, and a zero matrix as the inverse of a singular
 * one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/math/Matrix4x4.h"

namespace engine {
namespace {

struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The scale factors are all positive, which keeps each pose invertible and lets
// rotation and scale be recovered unambiguously.
const std::vector<Pose>& Poses() {
    static const std::vector<Pose> poses = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},
        {{-5, 0.5f, 100}, {80, -45, 190}, {2, 0.5f, 3}},
        {{0.01f, -7, 2}, {0, 90, 0}, {0.1f, 0.1f, 0.1f}},
    };
    return poses;
}

TEST(Matrix4x4TRS, TransformsScaleThenRotateThenMove) {
    const Vector3 p{0.5f, -1, 2};
    for (const auto& pose : Poses()) {
        SCOPED_TRACE(::testing::Message() << pose.position << pose.euler << pose.scale);
        const Quaternion rot = Quaternion::Euler(pose.euler);
        const Matrix4x4 m = Matrix4x4::TRS(pose.position, rot, pose.scale);
        // Spells the transform out step by step, independently of the matrix code. Scaling after
        // rotating would give another result for the pose with unequal scale factors.
        const Vector3 expected = rot * Vector3::Scale(pose.scale, p) + pose.position;
        EXPECT_EQ(m.MultiplyPoint3x4(p), expected);
        EXPECT_EQ(m.MultiplyPoint(p), expected);
        // A direction is scaled and rotated but not moved.
        EXPECT_EQ(m.MultiplyVector(p), rot * Vector3::Scale(pose.scale, p));
        EXPECT_EQ(m * Vector4(p, 1.0f), Vector4(expected, 1.0f));
        EXPECT_EQ(m.GetPosition(), pose.position);
        EXPECT_EQ(m.rotation(), rot);
        EXPECT_EQ(m.lossyScale(), pose.scale);
        // A rotation has determinant 1, so the product of the scale factors remains, for example 2
        // * 0.5 * 3 = 3.
        EXPECT_NEAR(m.determinant(), pose.scale.x * pose.scale.y * pose.scale.z, 1e-4f);
    }
}

TEST(Matrix4x4TRS, InverseUndoesTheTransform) {
    const Vector3 p{3, -4, 0.75f};
    for (const auto& pose : Poses()) {
        SCOPED_TRACE(::testing::Message() << pose.position << pose.euler << pose.scale);
        const Matrix4x4 m =
            Matrix4x4::TRS(pose.position, Quaternion::Euler(pose.euler), pose.scale);
        const Matrix4x4 inv = m.inverse();
        // Both orders are checked, as matrix multiplication does not commute in general.
        EXPECT_EQ(inv * m, Matrix4x4::identity());
        EXPECT_EQ(m * inv, Matrix4x4::identity());
        EXPECT_EQ(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
        EXPECT_EQ(Matrix4x4::Inverse(m), inv);
    }
}

TEST(Matrix4x4Ops, ProductOrderAndGeneralInverse) {
    const Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    const Matrix4x4 b = Matrix4x4::TRS({-1, 0, 4}, Quaternion::Euler(30, 0, 10), {1, 3, 1});
    const Vector3 p{1, 1, 1};
    // The right-hand matrix acts first: the point goes through b and then a.
    EXPECT_EQ((a * b).MultiplyPoint3x4(p), a.MultiplyPoint3x4(b.MultiplyPoint3x4(p)));
    EXPECT_EQ(Matrix4x4::identity() * a, a);

    // Not affine: the bottom row takes part.
    Matrix4x4 g;
    g.SetRow(0, {2, 0, 1, 3});
    g.SetRow(1, {1, 3, 0, -1});
    g.SetRow(2, {0, 1, 4, 2});
    g.SetRow(3, {1, 0, 2, 5});
    EXPECT_EQ(g * g.inverse(), Matrix4x4::identity());
    EXPECT_EQ(g.inverse().inverse(), g);

    Matrix4x4 singular = Matrix4x4::identity();
    // Two equal columns make the determinant exactly 0. Callers get a zero matrix back in that
    // case, not an exception or infinities.
    singular.SetColumn(2, singular.GetColumn(0));
    EXPECT_EQ(singular.determinant(), 0.0f);
    EXPECT_EQ(singular.inverse(), Matrix4x4::zero());
    // Flattening y loses information, so this matrix has no inverse either.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Ops, LayoutAndAccessors) {
    Matrix4x4 m;
    // Each element holds its own index, so a wrong layout shows directly: row 2, column 3 is 2 + 4
    // * 3 = 14.
    for (int i = 0; i < 16; ++i) m[i] = static_cast<float>(i);
    // Column-major: index = row + 4 * column.
    EXPECT_EQ(m.m10, 1.0f);
    EXPECT_EQ(m.m01, 4.0f);
    EXPECT_EQ(m.m23, 14.0f);
    EXPECT_EQ(m(2, 3), 14.0f);
    EXPECT_EQ(m.GetColumn(1), Vector4(4, 5, 6, 7));
    EXPECT_EQ(m.GetRow(1), Vector4(1, 5, 9, 13));
    EXPECT_EQ(m.transpose().GetColumn(1), m.GetRow(1));
    EXPECT_EQ(Matrix4x4::Transpose(m).m01, m.m10);
    EXPECT_THROW(m[16], std::out_of_range);
    EXPECT_THROW(m[-1], std::out_of_range);
    // Row and column are checked separately; from the index formula alone, (4, 0) would quietly
    // land on element 4, which is m01.
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m.GetColumn(4), std::out_of_range);
    EXPECT_THROW(m.SetRow(-1, Vector4()), std::out_of_range);
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_FALSE(m.isIdentity());
    EXPECT_EQ(Matrix4x4::Translate({1, 2, 3}).MultiplyPoint3x4(Vector3::zero()), Vector3(1, 2, 3));
    EXPECT_EQ(Matrix4x4::Translate({1, 2, 3}).MultiplyVector(Vector3::one()), Vector3::one());
}

TEST(Matrix4x4Projection, PerspectiveOrthoLookAt) {
    // The view looks along -z, with the near plane mapped to -1 and the far plane to 1. The field
    // of view is the full vertical angle in degrees, so half of it, 30, reaches the top edge.
    const Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000.0f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -0.3f}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, -1000.0f}).z, 1.0f, 1e-4f);
    // The top edge of the view at distance d is at d * tan(30 degrees).
    EXPECT_NEAR(p.MultiplyPoint({0, 10 * std::tan(30 * Mathf::Deg2Rad), -10}).y, 1.0f, 1e-5f);

    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.1f, 10);
    // Opposite corners of the box land on opposite corners of the unit cube; near and far are
    // distances along -z.
    EXPECT_EQ(o.MultiplyPoint({4, 2, -0.1f}), Vector3(1, 1, -1));
    EXPECT_EQ(o.MultiplyPoint({-4, -2, -10}), Vector3(-1, -1, 1));

    const Matrix4x4 look = Matrix4x4::LookAt({1, 0, 0}, {1, 0, 10}, Vector3::up());
    // LookAt places an object in the world rather than building a view matrix: local forward is
    // turned towards the target and then shifted by the eye position, (0, 0, 1) + (1, 0, 0).
    EXPECT_EQ(look.MultiplyPoint3x4(Vector3::forward()), Vector3(1, 0, 1));
    const Matrix4x4 side = Matrix4x4::LookAt({0, 0, 0}, {5, 0, 0}, Vector3::up());
    EXPECT_EQ(side.MultiplyVector(Vector3::forward()), Vector3::right());
}

}  // namespace
}  // namespace engine
