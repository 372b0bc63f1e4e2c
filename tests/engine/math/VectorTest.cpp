// Vector == is approximate (squared distance below 1e-10), so EXPECT_EQ on vectors tolerates
// rounding; component checks with EXPECT_EQ on floats are exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

// Checked by the compiler, so these constructors, constants and operators must stay constexpr.
// Both brace and parenthesis construction have to work.
static_assert(Vector3{1, 2, 3}.z == 3.0f);
static_assert(Vector3(1, 2, 3).y == 2.0f);
static_assert(Vector3{}.x == 0.0f);
// Right cross up gives +z; swapping the operands would flip the sign.
static_assert(Vector3::Cross(Vector3::right(), Vector3::up()).z == 1.0f);
static_assert((Vector3::one() * 2.0f).x == 2.0f);
static_assert(Vector2{3, 4}.sqrMagnitude() == 25.0f);
static_assert(Vector4{1, 2, 3, 4}.w == 4.0f);

TEST(VectorNormalize, TinyLengthGivesZero) {
    struct Case {
        float length;
        bool zero;
    };
    // The cases bracket the cutoff: a length of 1e-5 still counts as zero, while 2e-5 is
    // normalized to full length.
    const std::vector<Case> cases = {
        {0.0f, true}, {1e-6f, true}, {1e-5f, true}, {2e-5f, false}, {3.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const Vector3 v3 = Vector3{c.length, 0.0f, 0.0f}.normalized();
        // The length sits in x, y and w in turn, so a magnitude that skipped the last component of
        // Vector2 or Vector4 would show.
        const Vector2 v2 = Vector2{0.0f, c.length}.normalized();
        const Vector4 v4 = Vector4{0.0f, 0.0f, 0.0f, c.length}.normalized();
        if (c.zero) {
            // Checked by component because vector == would also accept a leftover of nearly 1e-5
            // as zero.
            EXPECT_TRUE(v3.x == 0.0f && v3.y == 0.0f && v3.z == 0.0f);
            EXPECT_TRUE(v2.x == 0.0f && v2.y == 0.0f);
            EXPECT_TRUE(v4.x == 0.0f && v4.w == 0.0f);
        } else {
            EXPECT_FLOAT_EQ(v3.x, 1.0f);
            EXPECT_FLOAT_EQ(v2.y, 1.0f);
            EXPECT_FLOAT_EQ(v4.w, 1.0f);
        }
        Vector3 inPlace{c.length, 0.0f, 0.0f};
        inPlace.Normalize();
        // The in-place form must match the returning one exactly on both sides of the cutoff.
        EXPECT_EQ(inPlace.x, v3.x);
    }
    EXPECT_FLOAT_EQ(Vector3(3, 4, 12).normalized().magnitude(), 1.0f);
}

TEST(VectorEquality, SquaredDistanceThreshold) {
    EXPECT_TRUE(Vector3::zero() == Vector3(9e-6f, 0, 0));  // 8.1e-11
    // 1.1e-5 squared is 1.21e-10, just over the limit.
    EXPECT_FALSE(Vector3::zero() == Vector3(1.1e-5f, 0, 0));
    EXPECT_TRUE(Vector3::zero() != Vector3(0, 0, 1e-4f));
    // The offset is in the last component, which a comparison that left one out would miss.
    EXPECT_TRUE(Vector2::zero() == Vector2(0, 9e-6f));
    EXPECT_FALSE(Vector2::zero() == Vector2(0, 1.1e-5f));
    EXPECT_TRUE(Vector4::zero() == Vector4(0, 0, 0, 9e-6f));
    EXPECT_FALSE(Vector4::zero() == Vector4(0, 0, 0, 1.1e-5f));
}

TEST(VectorIndex, OutOfRangeThrows) {
    Vector3 v{1, 2, 3};
    // The index operator returns a reference, so this writes through to y.
    v[1] = 5.0f;
    EXPECT_EQ(v.y, 5.0f);
    // The cast selects the const overload, which would otherwise go untested on this non-const
    // vector.
    EXPECT_EQ(static_cast<const Vector3&>(v)[2], 3.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(v[-1], std::out_of_range);
    Vector2 v2;
    EXPECT_THROW(v2[2], std::out_of_range);
    Vector4 v4;
    // The limit follows each type's size: 3 is w here but out of range for Vector3.
    EXPECT_NO_THROW(v4[3]);
    EXPECT_THROW(v4[4], std::out_of_range);
}

TEST(Vector3Ops, ArithmeticAndProducts) {
    const Vector3 a{1, 2, 3};
    const Vector3 b{4, -5, 6};
    EXPECT_EQ(a + b, Vector3(5, -3, 9));
    EXPECT_EQ(a - b, Vector3(-3, 7, -3));
    EXPECT_EQ(-a, Vector3(-1, -2, -3));
    EXPECT_EQ(2.0f * a, a * 2.0f);
    EXPECT_EQ(a / 2.0f, Vector3(0.5f, 1, 1.5f));
    Vector3 c = a;
    // Adding b and removing a leaves b; then * 2 / 4 halves it.
    c += b;
    c -= a;
    c *= 2.0f;
    c /= 4.0f;
    EXPECT_EQ(c, b * 0.5f);
    // 1 * 4 + 2 * -5 + 3 * 6 = 12, exact in float because all the terms are small integers.
    EXPECT_EQ(Vector3::Dot(a, b), 12.0f);
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Scale(a, b), Vector3(4, -10, 18));
    EXPECT_EQ(Vector3::Min(a, b), Vector3(1, -5, 3));
    EXPECT_EQ(Vector3::Max(a, b), Vector3(4, 2, 6));
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::zero(), Vector3(2, 3, 6)), 7.0f);
    // Lerp clamps t to 0..1, so 2 gives b and -1 gives a; LerpUnclamped carries on past the end.
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), 2.0f), Vector3(2, 2, 2));
    // Only the part along the normal flips: the dot is -1, and subtracting 2 * -1 * up turns y
    // from -1 to 1.
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
}

TEST(Vector3Ops, AnglesAndProjections) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::left()), 180.0f);
    // A zero vector has no direction; the angle is defined as 0 instead of NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // Parallel vectors whose cosine rounds above 1 must not give NaN.
    const Vector3 v{0.1f, 0.2f, 0.3f};
    const float same = Vector3::Angle(v, v * 3.0f);
    EXPECT_FALSE(std::isnan(same));
    // The tolerance is wide because acos is steep near 1: a cosine one float step too low already
    // reads as about 0.02 degrees.
    EXPECT_NEAR(same, 0.0f, 0.05f);
    // The third argument decides the sign: seen about up, forward to right is positive and the way
    // back is negative.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()),
                    90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()),
                    -90.0f);

    // The target need not be unit length: dot 8 over squared length 4 gives 2, and 2 * (0, 2, 0)
    // is (0, 4, 0).
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(3, 0, 5));
    // With no normal there is nothing to remove, so the vector comes back whole.
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::zero()), Vector3(3, 4, 5));

    // Length 50 is scaled by 5 / 50; the next case is already short enough and must not be
    // stretched.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5.0f), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 3, 0), 5.0f), Vector3(0, 3, 0));
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(30, 40), 5.0f), Vector2(3, 4));
}

TEST(Vector3Ops, MoveTowardsStopsAtTarget) {
    const Vector3 from{0, 0, 0};
    const Vector3 to{3, 4, 0};
    // The distance is 5, so a step of 1 covers a fifth of it.
    EXPECT_EQ(Vector3::MoveTowards(from, to, 1.0f), Vector3(0.6f, 0.8f, 0));
    EXPECT_EQ(Vector3::MoveTowards(from, to, 5.0f), to);
    EXPECT_EQ(Vector3::MoveTowards(from, to, 100.0f), to);
    EXPECT_EQ(Vector3::MoveTowards(to, to, 1.0f), to);  // no 0/0
    // A negative step moves directly away from the target.
    EXPECT_EQ(Vector3::MoveTowards(from, to, -1.0f), Vector3(-0.6f, -0.8f, 0));
    EXPECT_EQ(Vector2::MoveTowards(Vector2(0, 0), Vector2(3, 4), 1.0f), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector4::MoveTowards(Vector4(), Vector4(0, 0, 3, 4), 10.0f), Vector4(0, 0, 3, 4));
}

TEST(Vector3SmoothDamp, ReachesTargetWithoutOvershootAndRespectsMaxSpeed) {
    const Vector3 target{10, -4, 2};
    const float dt = 1.0f / 60.0f;
    Vector3 velocity;
    Vector3 current;
    const Vector3 direction = target.normalized();
    for (int i = 0; i < 600; ++i) {
        // The velocity is both read and written, so the caller must keep it between steps. 600
        // steps make 10 seconds, forty times the smoothing time of 0.25.
        current = Vector3::SmoothDamp(current, target, velocity, 0.25f, Mathf::Infinity, dt);
        // Motion starts at the origin, so this dot is negative on the way and turns positive only
        // once the target has been passed.
        ASSERT_LE(Vector3::Dot(current - target, direction), 1e-6f) << "passed at step " << i;
    }
    EXPECT_EQ(current, target);
    EXPECT_LT(velocity.magnitude(), 1e-4f);
    // A step that would pass the target stops on it, at rest.
    velocity = Vector3(0, 0, 50);
    const Vector3 landed =
        Vector3::SmoothDamp(Vector3(0, 0, 9), Vector3(0, 0, 10), velocity, 0.1f, 100.0f, 0.5f);
    EXPECT_TRUE(landed.z == 10.0f && landed.x == 0.0f);
    // Any velocity left over could carry the next call past the target.
    EXPECT_TRUE(velocity.x == 0.0f && velocity.y == 0.0f && velocity.z == 0.0f);

    const float maxSpeed = 3.0f;
    velocity = Vector3::zero();
    current = Vector3::zero();
    float fastest = 0.0f;
    for (int i = 0; i < 300; ++i) {
        const Vector3 next =
            Vector3::SmoothDamp(current, Vector3(100, 100, 0), velocity, 0.1f, maxSpeed, dt);
        // Speed is taken from the distance actually covered, not from the velocity the function
        // reports.
        fastest = std::max(fastest, Vector3::Distance(next, current) / dt);
        current = next;
    }
    EXPECT_LE(fastest, maxSpeed * 1.001f);
    // The lower bound shows that the limit is really approached. The target is about 141 away, and
    // 5 seconds at speed 3 cover at most 15, so there is no slowing down for arrival.
    EXPECT_GT(fastest, maxSpeed * 0.85f);
}

TEST(Vector2SmoothDamp, MatchesTheThreeDimensionalForm) {
    Vector2 v2;
    Vector3 v3;
    Vector2 c2{1, 2};
    Vector3 c3{1, 2, 0};
    for (int i = 0; i < 50; ++i) {
        c2 = Vector2::SmoothDamp(c2, Vector2(-3, 7), v2, 0.3f, 20.0f, 0.02f);
        c3 = Vector3::SmoothDamp(c3, Vector3(-3, 7, 0), v3, 0.3f, 20.0f, 0.02f);
        // Exact equality needs both forms to do the same arithmetic in the same order; z stays 0
        // and adds nothing. Changing one form alone may break this.
        ASSERT_EQ(c2.x, c3.x);
        ASSERT_EQ(c2.y, c3.y);
    }
}

TEST(VectorConversions, DropOrFillComponents) {
    EXPECT_EQ(ToVector2(Vector3(1, 2, 3)), Vector2(1, 2));
    // Added components are 0 unless the second argument supplies a value.
    EXPECT_EQ(ToVector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(ToVector3(Vector2(1, 2), 5.0f), Vector3(1, 2, 5));
    EXPECT_EQ(ToVector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
    EXPECT_EQ(ToVector4(Vector3(1, 2, 3), 1.0f), Vector4(1, 2, 3, 1));
    EXPECT_EQ(ToVector3(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
    EXPECT_EQ(ToVector2(Vector4(1, 2, 3, 4)), Vector2(1, 2));
}

TEST(Vector2Ops, AnglesAndComponentProducts) {
    // Counter-clockwise is positive, and Perpendicular turns the same way.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
    EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2(1, 0)), Vector2(0, 1));
    // Between two Vector2 values, * and / work component by component; neither is a dot product.
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
    EXPECT_EQ(Vector2(8, 15) / Vector2(4, 5), Vector2(2, 3));
    // The dot is 8 and the squared length 4, so twice the target gives 4 in w.
    EXPECT_EQ(Vector4::Project(Vector4(1, 2, 3, 4), Vector4(0, 0, 0, 2)), Vector4(0, 0, 0, 4));
    EXPECT_EQ(Vector4::Project(Vector4(1, 2, 3, 4), Vector4::zero()), Vector4::zero());
}

}  // namespace
}  // namespace engine
