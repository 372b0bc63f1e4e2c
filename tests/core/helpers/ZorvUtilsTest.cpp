/*
 * Checks the helpers reached through ZorvUtils: text and number formatting, clock numbers, matrix
 * decomposition, scene objects and PNG loading. Most pure functions are driven by tables of cases,
 * so a new case is usually one more row. Tests that create scene objects need a live
 * EngineFixture, held by the ZorvUtilsScene fixture or as a local. State that would outlast a test
 * is put back by its owner: the display culture and the registered templates in TearDown, the TZ
 * variable in the TimeZone destructor.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/text/DisplayCulture.h"
#include "core/helpers/ZorvUtils.h"
#include "tests/engine/text/MalformedUtf8.h"
#include "engine/core/Log.h"
#include "engine/math/Vector4.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"

namespace vd {
namespace {

using engine::GameObject;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::RaycastHit;
using engine::Ray;
using engine::Vector3;

// The const reference limits the tests to const methods. The clock functions are static and are
// called on the class instead.
const ZorvUtils& Utils() {
    return ZorvUtils::Instance();
}

TEST(ZorvUtilsText, TimeTexts) {
    // Input that is not finite is expected to read as zero time. Even -inf prints without a minus,
    // unlike a finite negative value.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The helper calls run while the table is built, before the first comparison, so each row has
    // to own its result as a string.
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Tenths are cut, not rounded: 75.36 is 1 min 15.36 s and gives 1:15.3, and 59.99 does not
    // roll over to 1:00.0. The largest unit is open-ended, so 90061 s is 25:01:01 by hours and one
    // day plus 01:01:01 by days. The float day form prints 0D below a day, while the long form
    // drops the day part: 86399 gives 23:59:59. The smallest 32-bit value is 35791394 min 8 s
    // below zero, and its positive counterpart does not fit the same type.
    const Case cases[] = {
        {Utils().FloatToTime(59.99f), "0:59.9"},
        {Utils().FloatToTime(600.0f), "10:00.0"},
        {Utils().FloatToTime(-5.0f), "-0:05.0"},
        {Utils().FloatToTime(75.36f), "1:15.3"},
        {Utils().FloatToTime(6000.0f), "100:00.0"},  // minutes are not wrapped
        {Utils().FloatToTime(0.0f), "0:00.0"},
        {Utils().FloatToTime(nan), "0:00.0"},
        {Utils().FloatToTime(inf), "0:00.0"},
        {Utils().FloatToTime(-inf), "0:00.0"},
        {Utils().FloatToTime_Hour(inf), "0:00:00.0"},
        {Utils().FloatToTime_Day(inf), "0D 00:00:00.0"},
        {Utils().FloatToTime_Day(-inf), "0D 00:00:00.0"},
        {Utils().FloatToTime_Day(nan), "0D 00:00:00.0"},
        {Utils().FloatToTime_Hour(3725.5f), "1:02:05.5"},
        {Utils().FloatToTime_Hour(90061.0f), "25:01:01.0"},
        {Utils().FloatToTime_Hour(-5.0f), "-0:00:05.0"},
        {Utils().FloatToTime_Day(90061.0f), "1D 01:01:01.0"},
        {Utils().FloatToTime_Day(59.0f), "0D 00:00:59.0"},
        {Utils().FloatToTime_Day(-90061.0f), "-1D 01:01:01.0"},
        {Utils().IntSecondsToTime(125), "2:05"},
        {Utils().IntSecondsToTime(3600), "60:00"},
        {Utils().IntSecondsToTime(-65), "-1:05"},
        {Utils().IntSecondsToTime(std::numeric_limits<std::int32_t>::min()), "-35791394:08"},
        {Utils().LongSecondsToTime_Hour(90061), "25:01:01"},
        {Utils().LongSecondsToTime_Hour(59), "0:00:59"},
        {Utils().LongSecondsToTime_Day(86399), "23:59:59"},
        {Utils().LongSecondsToTime_Day(86400), "1d 00:00:00"},
        {Utils().LongSecondsToTime_Day(90061), "1d 01:01:01"},
        {Utils().LongSecondsToTime_Day(-5), "-0:00:05"},
    };
    // The index is printed because the table does not keep the input that led to a text.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

// The two results are not a clean split of the input. Comma and full stop are kept by both
// functions, so "US$ 1,234.50" gives "1,234.50" on one side and "US$ ,." on the other.
TEST(ZorvUtilsText, NumericsKeepUnicodeNumbersAndTheTwoSeparators) {
    struct Case {
        const char* text;
        const char* numerics;
        const char* nonNumerics;
    };
    // The literal with the stray byte is written in two pieces because a hex escape takes in every
    // hex digit that follows, so an 8 right after \xFF would become part of the escape.
    const Case cases[] = {
        {"US$ 1,234.50", "1,234.50", "US$ ,."},              // the separators are not numbers
        {"\u00BD price \u0663", "\u00BD\u0663", " price "},  // vulgar half, Arabic-Indic three
        {"\u2167 and \u00B2", "\u2167\u00B2", " and "},      // letter and other numbers
        {"\U0001D7D9x", "", "\U0001D7D9x"},  // outside the 16-bit plane: not a number
        {"7\xFF"
         "8",
         "78", "\xFF"},  // a stray byte is kept as it is, never a number
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils().GetNumerics(c.text), c.numerics) << c.text;
        EXPECT_EQ(Utils().GetNonNumerics(c.text), c.nonNumerics) << c.text;
    }
    // No character of the shared table is a number, malformed ones included; bytes stay as they are.
    for (const auto& c : engine::text::testkit::Utf8Cases()) {
        EXPECT_EQ(Utils().GetNumerics(c.bytes), "") << c.what;
        EXPECT_EQ(Utils().GetNonNumerics(c.bytes), c.bytes) << c.what;
    }
}

// The culture is set through static calls and would carry over into later tests. TearDown also
// runs after a failed assertion, so the reset does not depend on the test passing.
class PriceTest : public ::testing::Test {
protected:
    void TearDown() override { DisplayCulture::Reset(); }
};

// Text that holds no readable price gives -1. A minus sign in the text is dropped, which leaves -1
// free to mean failure.
TEST_F(PriceTest, ReadsThePriceInTheDisplayCulture) {
    struct Case {
        const char* culture;
        const char* text;
        float expected;
    };
    // In de-DE the full stop groups digits and the comma starts the decimals, so "1.234,50" is
    // 1234.5, while "1,234.50" has a group mark after the decimal mark and fails. In the French
    // row the narrow no-break space U+202F is the group mark. The long run of nines lies beyond
    // the largest float, about 3.4e38, and must end as -1 too.
    const Case cases[] = {
        {"en-US", "US$ 1,234.50", 1234.5f},
        {"de-DE", "1.234,50 \u20AC", 1234.5f},
        {"de-DE", "US$ 1,234.50", -1.0f},
        {"fr-FR", "1\u202F234,50 \u20AC", 1234.5f},
        {"en-US", "-5 coins", 5.0f},  // the sign is not a number character
        {"en-US", "free", -1.0f},
        {"en-US", "", -1.0f},
        {"en-US", "1.2.3", -1.0f},
        {"en-US", "\u0663", -1.0f},  // a number, but not one the parser reads
        {"en-US", "99999999999999999999999999999999999999999", -1.0f},  // never infinity
    };
    for (const Case& c : cases) {
        // Set for each row, since the culture of the row before stays in force until it is
        // replaced.
        DisplayCulture::Set(c.culture);
        // Exact comparison works because 1234.5, 5 and -1 all have exact float values.
        EXPECT_EQ(Utils().GetPriceFromString(c.text), c.expected) << c.culture << " " << c.text;
    }
}

// Each decimal digit becomes a part of its own, so 105 gives 1.0.5 and a single digit gets no dot.
// A part above 9 cannot be expressed this way.
TEST(ZorvUtilsText, VersionStringJoinsEveryDigit) {
    struct Case {
        std::int32_t version;
        const char* expected;
    };
    for (Case c : {Case{105, "1.0.5"}, Case{123, "1.2.3"}, Case{7, "7"}, Case{0, "0"},
                   Case{2147483647, "2.1.4.7.4.8.3.6.4.7"}})
        EXPECT_EQ(Utils().GetVersionString(c.version), c.expected);
}

// --- clock numbers ---

class TimeZone {
public:
    // Copies the old value into a string first, because the pointer from getenv may no longer be
    // valid once setenv has changed the environment.
    explicit TimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) mOld = old;
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again, so that local time conversions follow the new zone.
        tzset();
    }
    // Puts back what the constructor found. A variable that was not set is removed rather than set
    // to an empty text, which would not be the same state.
    ~TimeZone() {
        if (mOld)
            setenv("TZ", mOld->c_str(), 1);
        else
            unsetenv("TZ");
        // Needed here as well, or the C library could go on using the zone of the test.
        tzset();
    }

private:
    // Empty when TZ was not set at construction, which is different from a TZ holding an empty
    // text.
    std::optional<std::string> mOld;
};

// The count starts at midnight UTC on 1 January 2015, and earlier times give negative numbers.
TEST(ZorvUtilsClock, SecondsSince2015AreWholeUtcSeconds) {
    using namespace std::chrono;
    const sys_days start = year{2015} / January / 1;
    struct Case {
        system_clock::time_point when;
        std::int64_t expected;
    };
    // The last row is 3347.5 days after the start: nine years of 365 days, two leap days, 60 days
    // of January and February 2024, and half a day. Times 86400 that is 289224000. Truncating and
    // rounding down differ only before the start, where -500 ms must give 0 and not -1.
    const Case cases[] = {
        {start, 0},
        {start + days{1} + seconds{1}, 86401},
        {start + milliseconds{1999}, 1},
        {start - milliseconds{500}, 0},  // truncated toward zero
        {start - days{1}, -86400},
        {sys_days{year{2024} / March / 1} + hours{12}, 289224000},
    };
    for (const Case& c : cases) EXPECT_EQ(ZorvUtils::TimeSecondsAt(c.when), c.expected);
    // Time zones and cultures play no part.
    TimeZone tokyo("JST-9");
    // Five hours are 18000 s. A count based on Tokyo time would be off by nine hours, or 32400 s.
    EXPECT_EQ(ZorvUtils::TimeSecondsAt(start + hours{5}), 18000);
}

// The numbers are the date fields written side by side: year, month, day and hour, with minute and
// second added in the longer form.
TEST(ZorvUtilsClock, DateNumbersUseLocalTime) {
    using namespace std::chrono;
    // 20:06:07 UTC is 05:06:07 on the next day in Tokyo, so the day field has to change along with
    // the hour.
    const auto when = sys_days{year{2023} / July / 4} + hours{20} + minutes{6} + seconds{7};
    {
        // Each zone has its own block, so its destructor restores TZ before the next zone is set.
        TimeZone utc("UTC0");
        EXPECT_EQ(ZorvUtils::DateAt(when), 2023070420);
        EXPECT_EQ(ZorvUtils::DateWithSecondsAt(when), 20230704200607);
    }
    {
        // In POSIX notation the offset is what must be added to local time to reach UTC, so JST-9
        // lies nine hours ahead of UTC.
        TimeZone tokyo("JST-9");
        EXPECT_EQ(ZorvUtils::DateAt(when), 2023070505);
        EXPECT_EQ(ZorvUtils::DateWithSecondsAt(when), 20230705050607);
    }
}

// The largest 32-bit value is 2147483647. The last hour of 2147 gives 2147123123 and still fits,
// but the first hour of 2148 would be 2148010100, so DateAt returns 2015010100 instead. The form
// with seconds has 14 digits, is expected as a 64-bit number and needs no fallback here.
TEST(ZorvUtilsClock, DateThatDoesNotFitAnIntGivesTheFallback) {
    using namespace std::chrono;
    TimeZone utc("UTC0");
    EXPECT_EQ(ZorvUtils::DateAt(sys_days{year{2147} / December / 31} + hours{23}), 2147123123);
    EXPECT_EQ(ZorvUtils::DateAt(sys_days{year{2148} / January / 1}), 2015010100);
    EXPECT_EQ(ZorvUtils::DateWithSecondsAt(sys_days{year{2148} / January / 1}), 21480101000000);
}

// --- matrix decomposition ---

void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    // Reports a component that is not finite under its own message, before the dot product folds
    // all four into one number.
    EXPECT_TRUE(std::isfinite(actual.x) && std::isfinite(actual.y) && std::isfinite(actual.z) &&
                std::isfinite(actual.w))
        << actual;
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // ignored. A value of 1 means equality only when both have unit length.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(actual, expected)), 1.0f, 1e-5f)
        << actual << " vs " << expected;
}

// Builds a matrix from known parts and expects the same parts back. A mirrored matrix shows only
// that an odd number of axes is flipped, not which ones. The mirrored row therefore puts its minus
// on x, the axis on which GetScale is expected to report it.
TEST(ZorvUtilsMatrix, DecomposesTrsMatrices) {
    struct Case {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    // The trace of a rotation matrix is 1 + 2 cos(angle), which is -1 for a half turn. The
    // quaternion's w is then 0, so a formula that divides by w cannot be used there. The row with
    // 179.9 degrees covers the values just beside that point, where w is tiny.
    const Case cases[] = {
        {{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},   {{-4, 0, 9}, {10, 20, 30}, {2, 3, 4}},
        {{0, 0, 0}, {0, 180, 0}, {1, 1, 1}},  // half turns: the trace is -1
        {{0, 0, 0}, {180, 0, 0}, {1, 1, 1}},    {{0, 0, 0}, {0, 0, 180}, {2, 2, 2}},
        {{0, 5, 0}, {0, 179.9f, 0}, {1, 1, 1}}, {{7, 0, 0}, {45, 0, 0}, {-2, 3, 4}},  // mirrored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "euler " << c.euler << " scale " << c.scale);
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
        EXPECT_EQ(Utils().GetPosition(m), c.position);
        const Vector3 scale = Utils().GetScale(m);
        EXPECT_NEAR(scale.x, c.scale.x, 1e-5f);
        EXPECT_NEAR(scale.y, c.scale.y, 1e-5f);
        EXPECT_NEAR(scale.z, c.scale.z, 1e-5f);
        // The rows with a scale other than one show that neither size nor mirroring leaks into the
        // rotation.
        ExpectSameRotation(Utils().GetRotation(m), rotation);
    }
}

// Compared without tolerance and with a fixed sign: w must be 1, while ExpectSameRotation would
// also accept -1.
TEST(ZorvUtilsMatrix, IdentityIsExact) {
    const Quaternion q = Utils().GetRotation(Matrix4x4::identity());
    EXPECT_EQ(q.x, 0.0f);
    EXPECT_EQ(q.y, 0.0f);
    EXPECT_EQ(q.z, 0.0f);
    EXPECT_EQ(q.w, 1.0f);
}

TEST(ZorvUtilsMatrix, FromMatrixPlacesTheTransform) {
    engine::testkit::EngineFixture fx;
    GameObject* go = GameObject::Create("placed");
    const Matrix4x4 m = Matrix4x4::TRS({3, -1, 8}, Quaternion::Euler(0, 180, 0), {1, 2, 1});
    Utils().FromMatrix4x4(go->transform(), m);
    EXPECT_EQ(go->transform()->position(), Vector3(3, -1, 8));
    // The object has no parent, so its local scale can be compared directly with the scale in the
    // matrix.
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 2, 1));
    ExpectSameRotation(go->transform()->rotation(), Quaternion::Euler(0, 180, 0));
    // Ties the three parts and their order together. The point (1, 1, 1) is scaled to (1, 2, 1),
    // turned to (-1, 2, -1) and moved to (2, 1, 7).
    EXPECT_EQ(go->transform()->TransformPoint({1, 1, 1}), m.MultiplyPoint3x4({1, 1, 1}));
    Utils().FromMatrix4x4(nullptr, m);  // nothing to place
}

// --- scene objects ---

class ZorvUtilsScene : public ::testing::Test {
protected:
    // Drops the templates a test has registered, so that no later test finds them. The fixture
    // member is still alive here, because members are destroyed after TearDown.
    void TearDown() override { engine::Resources::Clear(); }

    // The box keeps its default size, and the expected distances rest on a depth of 1: centred at
    // z = 12.5, its near face is at 12.
    static engine::BoxCollider* Box(const Vector3& center) {
        GameObject* go = GameObject::Create("box");
        go->transform()->SetPosition(center);
        return go->AddComponent<engine::BoxCollider>();
    }

    engine::testkit::EngineFixture fx;
};

// Covers three forms of RaycastMulti. With a list of distances it returns the index of the ray
// with the nearest hit, or -1. With one distance and one hit it tells whether anything was hit.
// With a vector of hits it fills one slot for each ray.
TEST_F(ZorvUtilsScene, RaycastMultiFindsTheNearestHitOfAllRays) {
    Box({0, 0, 12.5f});  // ray 0 meets it at 12
    Box({20, 0, 7.5f});  // ray 2 meets it at 7
    Box({20, 0, 40});    // behind the second box on ray 2
    const std::vector<Ray> rays{
        {{0, 0, 0}, {0, 0, 1}}, {{10, 0, 0}, {0, 0, 1}}, {{20, 0, 0}, {0, 0, 1}}};

    RaycastHit hit;
    const std::vector<float> reach{100, 100, 100};
    // The nearest hit wins, not the first: ray 0 hits at 12, ray 1 misses and ray 2 hits at 7, so
    // the index is 2.
    EXPECT_EQ(Utils().RaycastMulti(rays, hit, reach, engine::LayerMask::kAllLayers), 2);
    EXPECT_FLOAT_EQ(hit.distance, 7);
    ASSERT_NE(hit.collider, nullptr);
    EXPECT_EQ(hit.collider->transform()->position(), Vector3(20, 0, 7.5f));

    const std::vector<float> shortReach{1, 1, 1};
    // The hit still holds the box from the call before, so the checks below also show that a miss
    // overwrites it.
    EXPECT_EQ(Utils().RaycastMulti(rays, hit, shortReach, engine::LayerMask::kAllLayers), -1);
    EXPECT_EQ(hit.distance, -1);
    EXPECT_EQ(hit.collider, nullptr);

    const std::vector<float> oneReach{100};  // rays without a distance are not cast
    // Ray 2 would have the nearer box, but only ray 0 has a distance, so the hit at 12 wins.
    EXPECT_EQ(Utils().RaycastMulti(rays, hit, oneReach, engine::LayerMask::kAllLayers), 0);
    EXPECT_FLOAT_EQ(hit.distance, 12);

    EXPECT_TRUE(Utils().RaycastMulti(rays, hit, 100.0f, engine::LayerMask::kAllLayers));
    EXPECT_FLOAT_EQ(hit.distance, 7);
    EXPECT_FALSE(Utils().RaycastMulti(rays, hit, 5.0f, engine::LayerMask::kAllLayers));
    EXPECT_EQ(hit.distance, -1);
    EXPECT_FALSE(Utils().RaycastMulti(rays, hit, 100.0f, 1 << 5)) << "boxes are on layer 0";

    // Starts with one slot and an old distance in it, so the call has to both grow the list to
    // three and overwrite slot 0.
    std::vector<RaycastHit> hits(1);
    hits[0].distance = 99;
    EXPECT_TRUE(Utils().RaycastMulti(rays, hits, 100.0f, engine::LayerMask::kAllLayers));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_FLOAT_EQ(hits[0].distance, 12);
    EXPECT_EQ(hits[1].collider, nullptr);
    // A missed slot in this form has distance 0, not the -1 of the single-hit forms. Test the
    // collider to recognise a miss.
    EXPECT_EQ(hits[1].distance, 0);
    EXPECT_FLOAT_EQ(hits[2].distance, 7) << "slot 2 holds ray 2's nearest hit";
    EXPECT_FALSE(Utils().RaycastMulti(rays, hits, 1.0f, engine::LayerMask::kAllLayers));
    EXPECT_EQ(hits[0].collider, nullptr) << "a miss clears the slot";
}

// A hit at distance 0 (the ray starts on a box's face) is no hit to the nearest-hit forms: any
// later hit replaces it, and alone it makes the first form report a miss.
TEST_F(ZorvUtilsScene, RaycastMultiTakesAHitAtDistanceZeroForNone) {
    Box({0, 0, 10.5f});  // ray 0 starts on its near face
    Box({20, 0, 12.5f});  // ray 1 meets it at 12
    const std::vector<Ray> rays{{{0, 0, 10}, {0, 0, 1}}, {{20, 0, 0}, {0, 0, 1}}};
    RaycastHit hit;
    // Makes sure of the starting point: the engine itself reports this hit at distance 0, so the
    // results below come from RaycastMulti.
    ASSERT_TRUE(engine::Physics::Raycast(rays[0].origin, rays[0].direction, hit, 100.0f));
    ASSERT_EQ(hit.distance, 0.0f);

    EXPECT_TRUE(Utils().RaycastMulti(rays, hit, 100.0f, engine::LayerMask::kAllLayers));
    EXPECT_FLOAT_EQ(hit.distance, 12);
    const std::vector<float> reach{100, 100};
    EXPECT_EQ(Utils().RaycastMulti(rays, hit, reach, engine::LayerMask::kAllLayers), 1);
    EXPECT_FLOAT_EQ(hit.distance, 12);

    // A view of ray 0 alone, with no later hit that could replace the one at distance 0.
    const std::span<const Ray> first(rays.data(), 1);
    EXPECT_FALSE(Utils().RaycastMulti(first, hit, 100.0f, engine::LayerMask::kAllLayers));
    // The distance stays 0 here, whereas a cast that meets nothing sets it to -1.
    EXPECT_EQ(hit.distance, 0.0f);
    // The index form names the ray that hit, whatever the distance.
    const std::vector<float> oneReach{100};
    EXPECT_EQ(Utils().RaycastMulti(first, hit, oneReach, engine::LayerMask::kAllLayers), 0);
    EXPECT_EQ(hit.distance, 0.0f);
}

// The camera's rays are the rays the multi-ray casts take.
TEST_F(ZorvUtilsScene, RaycastMultiTakesTheCamerasRays) {
    GameObject* eye = GameObject::Create("eye");
    auto* cam = eye->AddComponent<engine::Camera>();
    Box({0, 0, 12.5f});
    // The middle of the screen gives a ray along the camera's view axis, which points at the box
    // in front of it.
    const std::vector<Ray> rays{cam->ScreenPointToRay({static_cast<float>(cam->pixelWidth()) / 2,
                                                       static_cast<float>(cam->pixelHeight()) / 2, 0})};
    RaycastHit hit;
    EXPECT_TRUE(Utils().RaycastMulti(rays, hit, 100.0f, engine::LayerMask::kAllLayers));
    // The ray need not start at the camera's own position, so the z of its origin is taken off the
    // 12 to the near face.
    EXPECT_NEAR(hit.distance, 12 - rays[0].origin.z, 1e-4f);
}

TEST_F(ZorvUtilsScene, RaycastMultiLeavesWhatNoRayReaches) {
    Box({0, 0, 12.5f});
    const std::vector<Ray> none;
    RaycastHit kept;
    // A marker that no cast in this test would produce, since the only box is met at 12. Finding
    // it again proves that the hit was not written.
    kept.distance = 42;
    EXPECT_FALSE(Utils().RaycastMulti(none, kept, 100.0f, engine::LayerMask::kAllLayers));
    EXPECT_EQ(kept.distance, 42) << "no rays: the hit is left as it was";
    const std::vector<float> reach;
    EXPECT_EQ(Utils().RaycastMulti(none, kept, reach, engine::LayerMask::kAllLayers), -1);
    EXPECT_EQ(kept.distance, 42);

    std::vector<RaycastHit> hits(3);
    hits[2].distance = 42;
    EXPECT_FALSE(Utils().RaycastMulti(none, hits, 100.0f, engine::LayerMask::kAllLayers));
    EXPECT_EQ(hits.size(), 3u);
    // One ray against three slots: slot 0 is written, and the list is not cut down to the number
    // of rays.
    const std::vector<Ray> one{{{0, 0, 0}, {0, 0, 1}}};
    EXPECT_TRUE(Utils().RaycastMulti(one, hits, 100.0f, engine::LayerMask::kAllLayers));
    ASSERT_EQ(hits.size(), 3u) << "the caller's slots are kept";
    EXPECT_FLOAT_EQ(hits[0].distance, 12);
    EXPECT_EQ(hits[2].distance, 42) << "a slot without a ray is not touched";
}

TEST_F(ZorvUtilsScene, LoadItemNamesTheCopyAfterTheLastPathSegment) {
    // Both templates are named "template", so the names expected below can only come from the
    // path. "Road/Piece" gives "Piece", and "Barrier" has no slash and stays whole.
    engine::Resources::Register("Road/Piece", [] { return GameObject::Create("template"); });
    engine::Resources::Register("Barrier", [] { return GameObject::Create("template"); });

    GameObject* piece = Utils().LoadItem("Road/Piece", {1, 2, 3}, {0, 90, 0});
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->name(), "Piece");
    EXPECT_EQ(piece->transform()->position(), Vector3(1, 2, 3));
    ExpectSameRotation(piece->transform()->rotation(), Quaternion::Euler(0, 90, 0));

    GameObject* barrier = nullptr;
    Utils().LoadItem("Barrier", barrier, {0, 0, 0}, {0, 0, 0});
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(barrier->name(), "Barrier");

    engine::LogCapture log;
    // Starts with a valid pointer to show that a failed load sets the caller's variable to null
    // instead of leaving it.
    GameObject* missing = barrier;
    Utils().LoadItem("Road/Nothing", missing, {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(Utils().LoadItem("Road/Nothing", {0, 0, 0}, {0, 0, 0}), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "a missing template is not reported";
}

TEST_F(ZorvUtilsScene, DuplicateItemKeepsTheSourcesName) {
    GameObject* car = GameObject::Create("Car");
    GameObject::Create("Wheel", car->transform());
    // Name, position, rotation and children must come out the same whether or not the lighting is
    // kept.
    for (bool keepLightmap : {false, true}) {
        GameObject* copy = Utils().DuplicateItem(car, {5, 0, 0}, {0, 90, 0}, keepLightmap);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, car);
        EXPECT_EQ(copy->name(), "Car");
        EXPECT_EQ(copy->transform()->position(), Vector3(5, 0, 0));
        ExpectSameRotation(copy->transform()->rotation(), Quaternion::Euler(0, 90, 0));
        ASSERT_EQ(copy->transform()->childCount(), 1);
        EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->name(), "Wheel");
    }
    EXPECT_EQ(Utils().DuplicateItem(nullptr, {0, 0, 0}, {0, 0, 0}, true), nullptr);
}

// Run-time copies lose their baked lighting as they wake, as copies of baked scenery do.
class LoseBakedLighting : public engine::Behaviour {
public:
    // Stands for whatever resets lighting on a copy. Lighting that is to be kept must therefore be
    // in place after the copy has woken, not just at the moment of copying.
    void Awake() override {
        if (auto* renderer = GetComponent<engine::MeshRenderer>()) {
            renderer->lightmapIndex = -1;
            renderer->lightmapScaleOffset = {1, 1, 0, 0};
        }
    }
};

// The lighting is written last, after LoseBakedLighting has been added, so that its Awake cannot
// wipe the values meant for the source. The renderer returned belongs to the object passed in.
engine::MeshRenderer* BakedPart(GameObject* go, int index, const engine::Vector4& scaleOffset) {
    go->AddComponent<engine::MeshFilter>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    go->AddComponent<LoseBakedLighting>();
    renderer->lightmapIndex = index;
    renderer->lightmapScaleOffset = scaleOffset;
    return renderer;
}

TEST_F(ZorvUtilsScene, DuplicateItemCanKeepTheBakedLighting) {
    GameObject* piece = GameObject::Create("RoadPiece");
    BakedPart(piece, 2, {0.5f, 0.5f, 0.1f, 0.2f});
    GameObject* lamp = GameObject::Create("Lamp", piece->transform());
    // Each part has its own numbers and the disabled lamp is created before the rail, so lighting
    // handed to the wrong part would show up in the checks on "Rail".
    BakedPart(lamp, 7, {0.25f, 0.25f, 0, 0})->SetEnabled(false);
    GameObject* rail = GameObject::Create("Rail", piece->transform());
    BakedPart(rail, 3, {0.2f, 0.3f, 0.4f, 0.5f});

    // An empty path means the copy itself. Any other path must name an existing child, since the
    // result of Find is used without a check.
    auto lighting = [](GameObject* copy, const char* path) {
        engine::Transform* t = *path ? copy->transform()->Find(path) : copy->transform();
        return t->gameObject()->GetComponent<engine::MeshRenderer>();
    };
    GameObject* kept = Utils().DuplicateItem(piece, {0, 0, 50}, {0, 0, 0}, true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(lighting(kept, "")->lightmapIndex, 2);
    EXPECT_EQ(lighting(kept, "")->lightmapScaleOffset, engine::Vector4(0.5f, 0.5f, 0.1f, 0.2f));
    EXPECT_EQ(lighting(kept, "Rail")->lightmapIndex, 3);
    EXPECT_EQ(lighting(kept, "Rail")->lightmapScaleOffset, engine::Vector4(0.2f, 0.3f, 0.4f, 0.5f));
    EXPECT_EQ(lighting(kept, "Lamp")->lightmapIndex, -1) << "a disabled renderer is left alone";

    // With the flag off nothing is put back, so the -1 written in Awake remains on both parts.
    GameObject* plain = Utils().DuplicateItem(piece, {0, 0, 100}, {0, 0, 0}, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(lighting(plain, "")->lightmapIndex, -1);
    EXPECT_EQ(lighting(plain, "Rail")->lightmapIndex, -1);

    // A filter without a renderer is skipped rather than failing.
    GameObject::Create("Bare", piece->transform())->AddComponent<engine::MeshFilter>();
    EXPECT_NE(Utils().DuplicateItem(piece, {0, 0, 0}, {0, 0, 0}, true), nullptr);
}

TEST_F(ZorvUtilsScene, DeleteItemDestroysAtOnce) {
    GameObject* go = GameObject::Create("doomed");
    // The Ref turns false once its object is destroyed. No frame is stepped before the check, so a
    // destruction put off to the end of the frame would fail here. The raw pointer must not be
    // used after the call.
    engine::Ref<GameObject> ref(go);
    Utils().DeleteItem(go);
    EXPECT_FALSE(ref);
    Utils().DeleteItem(nullptr);
}

TEST_F(ZorvUtilsScene, SetLayerRecursivelyReachesInactiveDescendants) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    GameObject* grandChild = GameObject::Create("grandChild", child->transform());
    // Switching off the child also takes the grandchild out of the active hierarchy, so a walk
    // over active objects only would miss both.
    child->SetActive(false);
    Utils().SetLayerRecursively(root, 9);
    EXPECT_EQ(root->layer(), 9);
    EXPECT_EQ(child->layer(), 9);
    EXPECT_EQ(grandChild->layer(), 9);
    Utils().SetLayerRecursively(nullptr, 9);
}

// --- files ---

TEST(ZorvUtilsFiles, LoadPngDecodesTheFileOrGivesNothing) {
    namespace fs = std::filesystem;
    // The clock value in the folder name keeps separate runs from writing into the same folder.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const fs::path folder = fs::temp_directory_path() / ("vd-loadpng-" + std::to_string(stamp));
    fs::create_directories(folder);
    auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return folder / name;
    };
    // Width and height differ, so swapping them would be noticed. The coloured pixel sits in a
    // corner, so a flipped image would be noticed too.
    engine::Texture2D image(3, 5);
    image.SetPixel32(2, 4, engine::Color32(10, 20, 30, 255));
    const fs::path good = write("avatar.png", image.EncodeToPNG());
    // Sixty-four equal bytes cannot start with the PNG signature, so decoding has to fail although
    // the file exists and can be read.
    const fs::path bad = write("broken.png", std::vector<std::uint8_t>(64, 0x42));

    const engine::Texture2DPtr texture = Utils().LoadPNG(good);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3) << "the texture takes the image's size";
    EXPECT_EQ(texture->height(), 5);
    EXPECT_EQ(texture->GetPixel32(2, 4), engine::Color32(10, 20, 30, 255));

    EXPECT_EQ(Utils().LoadPNG(folder / "missing.png"), nullptr);
    EXPECT_EQ(Utils().LoadPNG(folder), nullptr) << "a folder is not a file";
    // Capturing starts only now, so the file name found in the log must come from the broken file.
    engine::LogCapture log;
    EXPECT_EQ(Utils().LoadPNG(bad), nullptr) << "never a placeholder passed off as the image";
    EXPECT_TRUE(log.Contains("broken.png"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace vd
