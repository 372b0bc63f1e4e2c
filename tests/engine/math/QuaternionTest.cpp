// Quaternion == treats q and -q as the same rotation (|dot| > 1 - 1e-6); vector == is
// approximate.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Quaternion.h"

namespace engine {
namespace {

// Measures around the circle, so 359.999 and 0.001 count as 0.002 apart instead of nearly 360;
// fabs drops the direction of the difference.
float AngleDiff(float a, float b) {
    return std::fabs(Mathf::DeltaAngle(a, b));
}

TEST(QuaternionEuler, AppliesZThenXThenY) {
    // These fix which way a positive angle turns on each axis. The composition checks below could
    // not show a flipped sign, because AngleAxis might be flipped along with Euler.
    EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    EXPECT_EQ(Quaternion::Euler(0, 0, 0), Quaternion::identity());

    const Quaternion qx = Quaternion::AngleAxis(30, Vector3::right());
    const Quaternion qy = Quaternion::AngleAxis(45, Vector3::up());
    const Quaternion qz = Quaternion::AngleAxis(60, Vector3::forward());
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    // In a product the rightmost factor acts first, so this is z, then x, then y. The reversed
    // product must differ, which shows that these angles can tell the two orders apart.
    EXPECT_EQ(q, qy * qx * qz);
    EXPECT_NE(q, qz * qx * qy);
    const Vector3 v{0.3f, -1.2f, 2.0f};
    // Turns the vector one axis at a time, so the order is also checked without multiplying
    // quaternions together.
    EXPECT_EQ(q * v, qy * (qx * (qz * v)));
    EXPECT_EQ(Quaternion::Euler(Vector3(30, 45, 60)), q);

    // x = 90 then y = 90: forward goes down first and stays down.
    EXPECT_EQ(Quaternion::Euler(90, 90, 0) * Vector3::forward(), Vector3::down());
    // z = 90 then x = 90: right goes up, then x turns up to forward.
    EXPECT_EQ(Quaternion::Euler(90, 0, 90) * Vector3::right(), Vector3::forward());
}

TEST(QuaternionEuler, AnglesRoundTrip) {
    // x kept inside [0, 90) or (270, 360): the range eulerAngles reports.
    const std::vector<Vector3> cases = {
        {10, 20, 30}, {350, 10, 200}, {45, 270, 135}, {80, 300, 5},  {280, 90, 10},
        {0, 0, 0},    {0, 180, 0},    {0, 0, 359},    {1, 359, 179}, {89, 1, 2},
    };
    for (const auto& e : cases) {
        SCOPED_TRACE(::testing::Message() << e);
        const Vector3 back = Quaternion::Euler(e).eulerAngles();
        // Angles are compared by shortest arc because a 0 may come back as a hair under 360, which
        // a plain subtraction would report as a huge error.
        EXPECT_LT(AngleDiff(back.x, e.x), 2e-3f);
        EXPECT_LT(AngleDiff(back.y, e.y), 2e-3f);
        EXPECT_LT(AngleDiff(back.z, e.z), 2e-3f);
    }
}

TEST(QuaternionEuler, AnyRotationRebuildsFromItsAngles) {
    // Includes x beyond 90 (reported as an equivalent triple) and the x = +-90 gimbal case.
    const std::vector<Vector3> cases = {
        {120, 10, 20}, {200, 300, 40}, {90, 30, 0}, {90, 30, 40}, {270, 10, 20},
        {-90, 45, 45}, {89.99f, 5, 7}, {180, 0, 0}, {0, 0, 180},  {400, -30, 725},
    };
    for (const auto& e : cases) {
        SCOPED_TRACE(::testing::Message() << e);
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 angles = q.eulerAngles();
        // The rotation is compared, not the angles, since several triples describe one rotation.
        // With x limited to the reported range, (120, 10, 20) comes back as (60, 190, 200): x
        // becomes 180 - x, and y and z each gain 180.
        EXPECT_EQ(Quaternion::Euler(angles), q) << "angles " << angles;
        // Much stricter than the line above. Quaternion == accepts rotations up to about 0.16
        // degrees apart, while vector == allows a distance of only 1e-5, here on a vector about
        // 3.7 long.
        EXPECT_EQ(Quaternion::Euler(angles) * Vector3(1, 2, 3), q * Vector3(1, 2, 3));
    }
}

TEST(QuaternionEuler, SingleAxesAndGimbalReadCleanly) {
    // A pivot turned about one axis reads exactly 0 on the other two.
    const Vector3 y = Quaternion::Euler(0, 30, 0).eulerAngles();
    // Exact on purpose: a leftover such as 1e-6 or 359.9999 would pass a shortest-arc comparison
    // but fails here.
    EXPECT_EQ(y.x, 0.0f);
    EXPECT_EQ(y.z, 0.0f);
    const Vector3 z = Quaternion::Euler(0, 0, -0.5f).eulerAngles();
    EXPECT_EQ(z.x, 0.0f);
    EXPECT_EQ(z.y, 0.0f);
    EXPECT_NEAR(z.z, 359.5f, 1e-4f);
    const Vector3 x = Quaternion::Euler(45, 0, 0).eulerAngles();
    EXPECT_EQ(x.y, 0.0f);
    EXPECT_EQ(x.z, 0.0f);
    // At x = +-90 the y and z turns share an axis; z reads 0 and y carries the turn.
    const Vector3 up = Quaternion::Euler(90, 30, 40).eulerAngles();
    EXPECT_NEAR(up.x, 90.0f, 1e-3f);
    // Looking along the shared axis only y - z matters at x = 90: 30 - 40 = -10, which is reported
    // as 350.
    EXPECT_NEAR(up.y, 350.0f, 1e-3f);
    EXPECT_EQ(up.z, 0.0f);
    const Vector3 down = Quaternion::Euler(270, 10, 20).eulerAngles();
    EXPECT_NEAR(down.x, 270.0f, 1e-3f);
    // At x = 270 the two turns add instead: 10 + 20 = 30.
    EXPECT_NEAR(down.y, 30.0f, 1e-3f);
    EXPECT_EQ(down.z, 0.0f);
}

TEST(QuaternionEuler, AnglesAreInZeroTo360) {
    // The tiny negatives probe the wrap. Floats just below 360 are about 3e-5 apart, so -0.00001 +
    // 360 rounds to exactly 360, which would break the open upper bound unless it is folded back
    // to 0.
    const std::vector<Vector3> cases = {
        {-10, -20, -30},
        {-0.00001f, -0.00001f, -0.00001f},
        {-360, -720, -1},
        {0, -180, 0},
    };
    for (const auto& e : cases) {
        SCOPED_TRACE(::testing::Message() << e);
        const Vector3 a = Quaternion::Euler(e).eulerAngles();
        for (float c : {a.x, a.y, a.z}) {
            EXPECT_GE(c, 0.0f);
            EXPECT_LT(c, 360.0f);
            // Negative zero passes the >= 0 check above, so its sign bit is tested separately.
            EXPECT_FALSE(std::signbit(c));
        }
    }
    const Vector3 a = Quaternion::Euler(-10, -20, -30).eulerAngles();
    EXPECT_NEAR(a.x, 350.0f, 1e-3f);
    EXPECT_NEAR(a.y, 340.0f, 1e-3f);
    EXPECT_NEAR(a.z, 330.0f, 1e-3f);
}

TEST(QuaternionRotate, VectorsAndComposition) {
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
    // A half turn about the diagonal between x and y swaps those two axes, so right lands on up.
    EXPECT_EQ(Quaternion::AngleAxis(180, Vector3(1, 1, 0)) * Vector3::right(), Vector3::up());
    // The axis need not be unit length.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3(0, 5, 0)),
              Quaternion::AngleAxis(90, Vector3::up()));
    // A zero axis gives no direction to turn about; the result must be no rotation, not NaN from
    // dividing by its length.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());

    const Quaternion a = Quaternion::Euler(10, 70, -30);
    const Quaternion b = Quaternion::Euler(-45, 5, 100);
    const Vector3 v{1.5f, -2, 0.25f};
    // The product must act like its factors applied right to left: b first, then a.
    EXPECT_EQ((a * b) * v, a * (b * v));
    EXPECT_EQ(Quaternion::Inverse(a) * (a * v), v);
    EXPECT_EQ(a * Quaternion::Inverse(a), Quaternion::identity());
    // A rotation keeps length. A product that drifted from unit length could show up here as
    // scaling.
    EXPECT_FLOAT_EQ((a * v).magnitude(), v.magnitude());
}

TEST(QuaternionCompare, NegatedIsTheSameRotation) {
    const Quaternion q = Quaternion::Euler(20, 30, 40);
    const Quaternion neg{-q.x, -q.y, -q.z, -q.w};
    EXPECT_EQ(q, neg);
    // The angle has to come from |dot|. Here the signed dot is -1, and 2 * acos(-1) would report
    // 360 degrees instead of 0.
    EXPECT_EQ(Quaternion::Angle(q, neg), 0.0f);
    // One degree about z gives |dot| = cos(0.5 degrees), about 0.99996, which is already below the
    // 1 - 1e-6 limit.
    EXPECT_NE(q, Quaternion::Euler(20, 30, 41));
    EXPECT_FLOAT_EQ(
        Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(90, Vector3::up())), 90.0f);
}

TEST(QuaternionLook, LookRotationAndFromTo) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());

    const Vector3 dir = Vector3(1, 2, -3).normalized();
    const Quaternion look = Quaternion::LookRotation(dir, Vector3::up());
    EXPECT_EQ(look * Vector3::forward(), dir);
    const Vector3 up = look * Vector3::up();
    // Facing dir still leaves the roll about it free. These checks settle it: up is perpendicular
    // to dir, leans towards world up, and right stays horizontal.
    EXPECT_NEAR(Vector3::Dot(up, dir), 0.0f, 1e-6f);
    EXPECT_GT(Vector3::Dot(up, Vector3::up()), 0.0f);
    EXPECT_NEAR((look * Vector3::right()).y, 0.0f, 1e-6f);  // no roll

    // Up along the view direction: still a valid rotation that faces it.
    const Quaternion straightUp = Quaternion::LookRotation(Vector3::up(), Vector3::up());
    // View and up are parallel, so their cross product is zero and cannot supply a right axis.
    // Only the facing and the unit length are checked; the roll is left open.
    EXPECT_EQ(straightUp * Vector3::forward(), Vector3::up());
    EXPECT_FLOAT_EQ(Quaternion::Dot(straightUp, straightUp), 1.0f);

    struct Case {
        Vector3 from, to;
    };
    // Opposite pairs have no unique turning axis, so only the end direction is checked. The last
    // pair is almost opposite: its cosine is about 2e-8 from -1, less than a float step, yet
    // treating it as exactly opposite would miss the target by 2e-4, twenty times the vector
    // tolerance.
    const std::vector<Case> cases = {
        {Vector3::right(), Vector3::up()},          {Vector3::right(), Vector3::left()},
        {Vector3::forward(), Vector3::back()},      {Vector3::up(), Vector3::down()},
        {Vector3(1, 2, 3), Vector3(1, 2, 3)},       {Vector3(1, 2, 3), Vector3(-2, 0.5f, 4)},
        {Vector3(0, 0, 2), Vector3(0, 0.001f, -5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_FLOAT_EQ(Quaternion::Dot(q, q), 1.0f);
        // The inputs have different lengths and a rotation cannot change length, so only
        // directions are compared.
        EXPECT_EQ(q * c.from.normalized(), c.to.normalized());
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(QuaternionInterpolate, SlerpLerpRotateTowards) {
    const Quaternion start = Quaternion::identity();
    const Quaternion end = Quaternion::AngleAxis(90, Vector3::up());
    EXPECT_EQ(Quaternion::Slerp(start, end, 0.5f), Quaternion::AngleAxis(45, Vector3::up()));
    // Slerp clamps t to 1 and stops at the end; the unclamped form carries on to 2 * 90 = 180
    // degrees.
    EXPECT_EQ(Quaternion::Slerp(start, end, 2.0f), end);
    EXPECT_EQ(Quaternion::SlerpUnclamped(start, end, 2.0f),
              Quaternion::AngleAxis(180, Vector3::up()));
    // Lerp agrees with Slerp at the midpoint by symmetry, but not at every t. The blend must also
    // be normalized: halfway between these ends its raw length is only about 0.92.
    EXPECT_EQ(Quaternion::Lerp(start, end, 0.5f), Quaternion::AngleAxis(45, Vector3::up()));
    // The shorter way round whichever sign the end has.
    const Quaternion negEnd{-end.x, -end.y, -end.z, -end.w};
    // Without flipping the sign of one end, the path would run the long way, 270 degrees
    // backwards, and its midpoint would be -135 instead of 45.
    EXPECT_EQ(Quaternion::Slerp(start, negEnd, 0.5f), Quaternion::AngleAxis(45, Vector3::up()));
    EXPECT_EQ(Quaternion::Lerp(start, negEnd, 0.5f), Quaternion::AngleAxis(45, Vector3::up()));
    // Nearly equal ends do not divide by a vanishing sine.
    const Quaternion close = Quaternion::AngleAxis(0.001f, Vector3::up());
    const Quaternion mid = Quaternion::Slerp(start, close, 0.5f);
    EXPECT_FALSE(std::isnan(mid.w));
    // The midpoint is 0.0005 degrees from start, well inside the tolerance of ==.
    EXPECT_EQ(mid, start);

    EXPECT_EQ(Quaternion::RotateTowards(start, end, 30), Quaternion::AngleAxis(30, Vector3::up()));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::RotateTowards(start, end, 30), end), 60.0f, 1e-3f);
    // A step larger than the 90 degrees left must land on the end without passing it.
    EXPECT_EQ(Quaternion::RotateTowards(start, end, 200), end);
    // With no angle left, the step fraction 5 / 0 must not be used.
    EXPECT_EQ(Quaternion::RotateTowards(end, end, 5), end);
}

TEST(QuaternionNormalize, ZeroGivesIdentityAndAngleAxisRoundTrips) {
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    // The length is 5, so the parts become 3 / 5 and 4 / 5.
    const Quaternion n = Quaternion(0, 0, 3, 4).normalized();
    EXPECT_FLOAT_EQ(n.z, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);

    float angle = 0.0f;
    Vector3 axis;
    Quaternion::AngleAxis(70, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-4f);
    EXPECT_EQ(axis, Vector3(1, 1, 0).normalized());
    // No turn has no axis of its own, so right is reported. Reusing the variables from the 70
    // degree case also shows that both outputs are written.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right());
}

}  // namespace
}  // namespace engine
