/*
 * Builds car and traffic bodies from their figures and measures the resulting meshes, then counts
 * pixels in a rendered car picture. Figures come from the catalogue files through CarBodyFields or
 * from a traffic box through TrafficBodyFigures, and CarMeshes::Make turns both into meshes.
 * CarMeshes::For adds sharing on top, by name and figures. Sizes are compared with small
 * tolerances instead of exact vertices, so shapes may change within their box.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/cars/CarBodyFields.h"
#include "content/cars/CarTemplateLoader.h"
#include "content/meshes/BodyStyles.h"
#include "content/meshes/CarMeshes.h"
#include "content/meshes/CarThumbnail.h"
#include "profile/CarCatalogue.h"
#include "tests/content/ContentFileSupport.h"

namespace vd {
namespace {

using engine::Vector3;

// The catalogue is loaded on the first call and kept until the program ends, so the returned
// reference stays valid.
const CarTemplateLoader::Catalogue& Cars() {
    static const auto catalogue = CarTemplateLoader::LoadCatalogue(CarTemplateLoader::DefaultCarsFolder());
    return catalogue;
}

// True when b lies inside the box lo to hi with all six sides moved outwards by slack. With lo.x =
// -1 and slack 0.02, a minimum of -1.01 passes and -1.03 does not.
bool Within(const engine::Bounds& b, const Vector3& lo, const Vector3& hi, float slack) {
    return b.min().x >= lo.x - slack && b.min().y >= lo.y - slack && b.min().z >= lo.z - slack &&
           b.max().x <= hi.x + slack && b.max().y <= hi.y + slack && b.max().z <= hi.z + slack;
}

// Every catalogue car's body fills its figures' box: as long, wide and tall as the file says
// (the mirrors stand out a little), with the glass above the window line and wheels as big as the
// set-up's.
TEST(CarMeshes, EveryCatalogueCarIsBuiltToItsFigures) {
    ASSERT_TRUE(Cars().ok()) << testing::Joined(Cars().errors);
    std::set<int> styles;
    for (const auto& [name, data] : Cars().cars) {
        SCOPED_TRACE(name);
        const BodyFigures f = CarBodyFields::Figures(data);
        styles.insert(static_cast<int>(f.style));
        const auto m = CarMeshes::Make(f);
        const engine::Bounds& body = m->body->bounds();
        EXPECT_NEAR(body.max().z - body.min().z, f.length, 0.03f);
        EXPECT_NEAR(body.max().y, f.height, 0.03f);
        EXPECT_NEAR(body.min().y, f.groundClearance, 0.03f);
        // This also pins the position: the body must be centred on x and z and stand on or above y
        // = 0. For a width of 1.8 the sides may reach 0.9 + 0.12 = 1.02, plus the slack.
        EXPECT_TRUE(Within(body, {-f.width * 0.5f - 0.12f, 0, -f.length * 0.5f}, {f.width * 0.5f + 0.12f, f.height, f.length * 0.5f},
                           0.02f));
        // beltline is a fraction of the height: with a height of 1.4 and a beltline of 0.65, the
        // glass may begin no lower than 0.91 - 0.01 = 0.90.
        EXPECT_GE(m->glass->bounds().min().y, f.height * f.beltline - 0.01f);
        // The top of the wheel is compared with the radius, not the diameter, so the mesh must
        // have its axle at the origin.
        EXPECT_NEAR(m->wheel->bounds().max().y, f.wheelRadius, 0.03f * f.wheelRadius);
        EXPECT_NEAR(m->wheel->bounds().max().x - m->wheel->bounds().min().x, f.tyreWidth, 0.02f);
        EXPECT_EQ(m->body->subMeshCount(), 2);
        EXPECT_GT(m->frontLamps->GetTriangles(1).size(), 0u) << "the indicators";
        EXPECT_GT(m->tailLamps->GetTriangles(0).size(), 0u);
        EXPECT_GT(m->cockpit->vertices().size(), 0u);
    }
    EXPECT_GE(styles.size(), 7u) << "the catalogue shows every car style";
}

// A car asked for twice shares its meshes; new figures under the same name make new ones.
TEST(CarMeshes, CopiesOfACarShareItsMeshes) {
    BodyFigures f;
    const auto a = CarMeshes::For("Test", f);
    EXPECT_EQ(CarMeshes::For("Test", f), a);
    // The name stays the same, so a lookup by name alone would return the old meshes and fail
    // here.
    f.length += 0.2f;
    EXPECT_NE(CarMeshes::For("Test", f), a);
}

// Every traffic style makes a body from the box the traffic file gives.
TEST(CarMeshes, EveryTrafficStyleFitsItsBox) {
    struct Box {
        BodyStyle style;
        float length, width, height;
    };
    // Truck appears twice, at 13.5 and 6 long; the trace below includes the length to tell them
    // apart.
    const Box boxes[] = {{BodyStyle::Hatchback, 3.6f, 1.6f, 1.48f}, {BodyStyle::Saloon, 4.62f, 1.81f, 1.43f},
                         {BodyStyle::Estate, 4.66f, 1.81f, 1.46f},  {BodyStyle::Suv, 4.69f, 1.88f, 1.68f},
                         {BodyStyle::Pickup, 5.3f, 1.86f, 1.78f},   {BodyStyle::Van, 4.89f, 1.9f, 1.97f},
                         {BodyStyle::Bus, 10.5f, 2.55f, 3.6f},      {BodyStyle::Truck, 13.5f, 2.5f, 3.9f},
                         {BodyStyle::Truck, 6.0f, 2.4f, 3.0f}};
    for (const Box& box : boxes) {
        SCOPED_TRACE(std::string(BodyFigures::NameOf(box.style)) + " " + std::to_string(box.length));
        const BodyFigures f = TrafficBodyFigures(box.style, box.length, box.width, box.height);
        FaultList faults("traffic.json");
        // The figures worked out from the three box sizes must pass the body checks too. The names
        // are matched by position, so their order matters.
        CheckBodyFigures(faults, f, BodyFieldNames{"style", "length", "width", "height", "wheelbase", "track",
                                                   "wheelRadius", "tyreWidth", "clearance", "bonnet", "roof", "belt"});
        EXPECT_TRUE(faults.Empty()) << testing::Joined(faults.Faults());
        const auto m = CarMeshes::Make(f);
        // The box is an upper limit here: a body smaller than it would also pass.
        EXPECT_TRUE(Within(m->body->bounds(), {-box.width * 0.5f - 0.12f, 0, -box.length * 0.5f},
                           {box.width * 0.5f + 0.12f, box.height, box.length * 0.5f}, 0.02f));
    }
}

// The car bar's picture: the car in its paint in the middle, nothing around it, edges soft.
TEST(CarThumbnail, ShowsTheCarInItsPaintOnATransparentBackground) {
    const auto picture = CarThumbnail::Render("Ferrari488", 240, 140);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 240);
    EXPECT_EQ(picture->height(), 140);
    for (auto [x, y] : {std::pair{0, 0}, {239, 0}, {0, 139}, {239, 139}}) EXPECT_EQ(picture->GetPixel32(x, y).a, 0);
    int opaque = 0, partial = 0, red = 0, dark = 0;
    for (const engine::Color32& p : picture->GetPixels32()) {
        if (p.a == 255) ++opaque;
        if (p.a > 0 && p.a < 255) ++partial;
        // Red must be more than twice green and twice blue, and above 90: (200, 20, 20) counts,
        // while a dim (60, 10, 10) does not.
        if (p.a == 255 && p.r > 2 * p.g && p.r > 2 * p.b && p.r > 90) ++red;
        if (p.a == 255 && p.r < 40 && p.g < 40 && p.b < 40) ++dark;
    }
    // 33600 pixels, so the limits below are over 6720 and under 30240 opaque, over 2240 red and
    // over 336 dark.
    const int all = 240 * 140;
    EXPECT_GT(opaque, all / 5) << "the car fills the picture";
    EXPECT_LT(opaque, all * 9 / 10);
    EXPECT_GT(partial, 100) << "smoothed edges";
    EXPECT_GT(red, all / 15) << "the file's red paint";
    EXPECT_GT(dark, all / 100) << "the tyres and the glass";

    // Render returns an empty result for a name it does not know, for a name with path parts in
    // it, and for a width of 0.
    EXPECT_FALSE(CarThumbnail::Render("Trabant", 240, 140));
    EXPECT_FALSE(CarThumbnail::Render("../cars/MiniCooper", 240, 140));
    EXPECT_FALSE(CarThumbnail::Render("MiniCooper", 0, 140));
}

}  // namespace
}  // namespace vd
