/*
 * Checks the global random source: equal seeds and restored states replay equal draws, ranges keep
 * their bounds, and sampled shapes stay inside theirs. All draws share one state, so the fixture
 * saves it before each test and puts it back afterwards. Each test seeds the source or sets its
 * state before drawing, which makes runs repeatable.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <set>
#include <vector>

#include "engine/math/Random.h"

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    // The source is global; leave it as other tests found it.
    void SetUp() override { saved_ = Random::GetState(); }
    void TearDown() override { Random::SetState(saved_); }

private:
    Random::State saved_;
};

// Reseeds the shared source, so the result does not depend on earlier draws; the source is left
// count draws further on.
std::vector<float> Draw(std::uint32_t seed, int count) {
    Random::InitState(seed);
    std::vector<float> out;
    for (int i = 0; i < count; ++i) out.push_back(Random::value());
    return out;
}

TEST_F(RandomTest, SameSeedSameSequence) {
    EXPECT_EQ(Draw(42, 100), Draw(42, 100));
    EXPECT_NE(Draw(42, 100), Draw(43, 100));
    EXPECT_NE(Draw(0, 100), Draw(1, 100));

    Random::InitState(7);
    Random::value();
    // Taken one draw after seeding, so restoring it must bring back the position in the sequence
    // and not just the seed.
    const Random::State mid = Random::GetState();
    const int a = Random::Range(0, 1000);
    const Vector3 v = Random::insideUnitSphere();
    Random::SetState(mid);
    EXPECT_EQ(Random::Range(0, 1000), a);
    const Vector3 w = Random::insideUnitSphere();
    // Compared by component because vector == would accept values that are merely close.
    EXPECT_TRUE(v.x == w.x && v.y == w.y && v.z == w.z);
}

TEST_F(RandomTest, ZeroStateDoesNotStick) {
    Random::SetState({0, 0, 0, 0});
    std::set<float> seen;
    for (int i = 0; i < 10; ++i) seen.insert(Random::value());
    // A stuck source would leave a single value in the set.
    EXPECT_GT(seen.size(), 5u);
}

TEST_F(RandomTest, FloatRangesAreInclusiveInEitherOrder) {
    Random::InitState(1);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        const float r = Random::Range(5.0f, 2.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 5.0f);
        // The width of this range is twice the largest float, so computing max - min first would
        // give infinity.
        const float big =
            Random::Range(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
        ASSERT_TRUE(std::isfinite(big));
    }
    // About 100 of the 100000 draws should fall this close to each end.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

TEST_F(RandomTest, IntRangeExcludesTheSecondEnd) {
    struct Case {
        int a, b;
        std::set<int> expected;
    };
    // The first argument can be drawn and the second cannot, whichever is larger: (3, 0) gives 1
    // to 3. Equal ends return that value.
    const std::vector<Case> cases = {
        {0, 3, {0, 1, 2}}, {3, 0, {1, 2, 3}}, {-2, 1, {-2, -1, 0}}, {5, 5, {5}}, {5, 6, {5}},
    };
    Random::InitState(99);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << ", " << c.b);
        std::set<int> seen;
        for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(c.a, c.b));
        EXPECT_EQ(seen, c.expected);
    }
    // The full int span does not overflow.
    for (int i = 0; i < 1000; ++i) {
        // The span is 2^32 - 1, too wide for an int.
        ASSERT_NE(Random::Range(INT_MIN, INT_MAX), INT_MAX);
        ASSERT_NE(Random::Range(INT_MAX, INT_MIN), INT_MIN);
    }
}

TEST_F(RandomTest, ShapesStayInside) {
    Random::InitState(5);
    for (int i = 0; i < 10000; ++i) {
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
}

}  // namespace
}  // namespace engine
