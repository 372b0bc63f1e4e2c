/*
 * Pins how field reading, range checks and row tables report faults, by feeding small inline JSON
 * texts and comparing fault lists. The file name given to a FieldReader or FaultList starts the
 * text of its faults, and the field's path follows. Faults pile up in that object in the order of
 * the calls, so moving a call in a test also moves its line in the expected list. The Field that
 * Parse returns is the root for the later reads, and Object, Array and Element lead down from it
 * to nested values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "content/fields/FieldReader.h"
#include "content/fields/FieldRow.h"

namespace vd {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(FieldReader, ReadsTypedFieldsAtNestedPaths) {
    FieldReader r("road.json");
    const Field root = r.Parse(R"({"name": "Desert", "lanes": 4, "wet": true,
                                   "fog": {"start": 12.5, "colour": [0.1, 0.2, 0.3]}})");
    ASSERT_TRUE(root);
    std::string name;
    int lanes = 0;
    bool wet = false;
    float start = 0.0f;
    std::vector<float> colour;
    EXPECT_TRUE(r.String(root, "name", name));
    EXPECT_TRUE(r.Int(root, "lanes", lanes));
    EXPECT_TRUE(r.Bool(root, "wet", wet));
    const Field fog = r.Object(root, "fog");
    ASSERT_TRUE(fog);
    // Object hands back a Field that carries its own path, with no dot in front for a child of the
    // root. Later faults are built on it, as in fog.colour[1] in the next test.
    EXPECT_EQ(fog.path, "fog");
    EXPECT_TRUE(r.Float(fog, "start", start));
    EXPECT_TRUE(r.FloatArray(fog, "colour", colour));
    // OnlyKnown looks for keys outside this list, so leaving out "fog" would add a fault and break
    // the empty list expected next.
    r.OnlyKnown(root, {"name", "lanes", "wet", "fog"});
    EXPECT_THAT(r.Faults(), IsEmpty());
    EXPECT_EQ(name, "Desert");
    EXPECT_EQ(lanes, 4);
    EXPECT_TRUE(wet);
    EXPECT_FLOAT_EQ(start, 12.5f);
    EXPECT_THAT(colour, ElementsAre(0.1f, 0.2f, 0.3f));
}

TEST(FieldReader, NamesFileAndFieldOfEveryFaultAndKeepsTheOldValue) {
    FieldReader r("road.json");
    // Values that are close to right but refused: 2.5 is not whole, 4000000000 is above the
    // largest 32-bit int (2147483647), and 1 does not pass for true.
    const Field root = r.Parse(R"({"lanes": 2.5, "big": 4000000000, "wet": 1, "name": 7,
                                   "fog": {"colour": [1, "red"]}, "list": {}, "typo": 0})");
    ASSERT_TRUE(root);
    int lanes = 3, big = 0;
    bool wet = false;
    std::string name = "keep";
    // Element 0 of the text's colour is a good number and element 1 is not. The vector must still
    // hold 9 afterwards, so a list is taken whole or not at all.
    std::vector<float> colour{9.0f};
    float missing = 1.0f;
    r.Int(root, "lanes", lanes);
    r.Int(root, "big", big);
    r.Bool(root, "wet", wet);
    r.String(root, "name", name);
    const Field fog = r.Object(root, "fog");
    r.FloatArray(fog, "colour", colour);
    r.Float(fog, "start", missing);
    r.Array(root, "list");
    r.Object(root, "absent");
    r.Float(r.Object(root, "absent2"), "inner", missing);  // the parent's fault only
    r.OnlyKnown(root, {"lanes", "big", "wet", "name", "fog", "list"});
    // ElementsAre compares order as well as text. The typo comes last because OnlyKnown is called
    // last, and nothing is listed for absent2.inner.
    EXPECT_THAT(r.Faults(), ElementsAre("road.json: lanes: must be a whole number",
                                        "road.json: big: out of range",
                                        "road.json: wet: must be true or false",
                                        "road.json: name: must be a text",
                                        "road.json: fog.colour[1]: must be a number",
                                        "road.json: fog.start: missing",
                                        "road.json: list: must be a list",
                                        "road.json: absent: missing",
                                        "road.json: absent2: missing",
                                        "road.json: typo: unknown field"));
    EXPECT_EQ(lanes, 3);
    EXPECT_EQ(name, "keep");
    EXPECT_THAT(colour, ElementsAre(9.0f));
    EXPECT_FLOAT_EQ(missing, 1.0f);
}

TEST(FieldReader, OptionalFieldsTakeTheirDefaultOnlyWhenAbsent) {
    FieldReader r("text.json");
    const Field root = r.Parse(R"({"size": "big", "bold": false})");
    int size = 0, lines = 0;
    bool bold = true;
    std::string font;
    double scale = 0.0;
    EXPECT_FALSE(r.Int(root, "size", size, 12));  // present but wrong: a fault, no default
    EXPECT_TRUE(r.Int(root, "lines", lines, 2));
    // Both the starting value and the default are true, so bold can end up false only by being
    // read from the text.
    EXPECT_TRUE(r.Bool(root, "bold", bold, true));
    EXPECT_TRUE(r.String(root, "font", font, "Sans"));
    EXPECT_TRUE(r.Number(root, "scale", scale, 1.5));
    EXPECT_THAT(r.Faults(), ElementsAre("text.json: size: must be a whole number"));
    // Neither the text's "big" nor the default 12 was stored.
    EXPECT_EQ(size, 0);
    EXPECT_EQ(lines, 2);
    EXPECT_FALSE(bold);
    EXPECT_EQ(font, "Sans");
    EXPECT_DOUBLE_EQ(scale, 1.5);
}

TEST(FieldReader, ArraysOfObjectsAreWalkedByElement) {
    FieldReader r("traffic.json");
    const Field root = r.Parse(R"({"cars": [{"speed": 20}, {"speed": "fast"}]})");
    const Field cars = r.Array(root, "cars");
    ASSERT_EQ(r.Size(cars), 2u);
    float speed = 0.0f;
    EXPECT_TRUE(r.Float(r.Element(cars, 0), "speed", speed));
    EXPECT_FLOAT_EQ(speed, 20.0f);
    EXPECT_FALSE(r.Float(r.Element(cars, 1), "speed", speed));
    // Index 2 is one past the end of two elements: the result tests false and no fault is added,
    // as the list below shows.
    EXPECT_FALSE(r.Element(cars, 2));
    EXPECT_THAT(r.Faults(), ElementsAre("traffic.json: cars[1].speed: must be a number"));
}

TEST(FieldReader, TextThatIsNotOneObjectIsAFaultOfTheFile) {
    // The first text breaks off and the third is empty, while the second and fourth are valid JSON
    // whose top value is not an object.
    for (const char* text : {"{", "[1, 2]", "", "3"}) {
        FieldReader r("layout.json");
        EXPECT_FALSE(r.Parse(text)) << text;
        ASSERT_EQ(r.Faults().size(), 1u) << text;
        // rfind with position 0 can match only at the very start, so this is a starts-with test.
        // The wording after the file name is left open.
        EXPECT_EQ(r.Faults().front().rfind("layout.json: ", 0), 0u) << r.Faults().front();
    }
}

TEST(FieldReader, RangeChecksNameTheFieldAndTheValue) {
    // FaultList needs no parsed text: the caller passes the finished path and a value it already
    // holds.
    FaultList c("car.json");
    c.Between("setup.Mass", 50.0f, 100.0f, 10000.0f);
    // 500 lies inside [100, 10000] and adds nothing, so setup.Mass is listed once, for the 50
    // above.
    c.Between("setup.Mass", 500.0f, 100.0f, 10000.0f);
    c.Positive("engine.Inertia", 0.0f);
    c.NonNegative("engine.Friction", -1.0f);
    c.IntBetween("setup.Count", 21, 0, 20);
    c.NotEmpty("engine.Type", "");
    c.Finite("body.Width", std::numeric_limits<float>::quiet_NaN());
    EXPECT_THAT(c.Faults(), ElementsAre("car.json: setup.Mass: must lie in [100, 10000] (is 50)",
                                        "car.json: engine.Inertia: must be above 0 (is 0)",
                                        "car.json: engine.Friction: must not be negative (is -1)",
                                        "car.json: setup.Count: must lie in [0, 20] (is 21)",
                                        "car.json: engine.Type: must not be empty",
                                        "car.json: body.Width: not a finite number"));
}

// The defaults satisfy the checks in kLamp below, so a range fault in these tests comes from a
// value that was read or set by hand.
struct Lamp {
    std::string Name = "lamp";
    float Range = 50.0f;
    int Count = 2;
    bool On = true;
    std::vector<float> Colour{1, 1, 1};
};

// A row ties a JSON key to a member and may add a check. On and Colour have none, so they are read
// but never range-checked.
constexpr FieldRow<Lamp> kLamp[] = {
    Row("Name", &Lamp::Name).NotEmpty(),
    Row("Range", &Lamp::Range).Between(1.0f, 500.0f),
    Row("Count", &Lamp::Count).Between(1, 8),
    Row("On", &Lamp::On),
    Row("Colour", &Lamp::Colour),
};

// One row names a field for the unknown-key check, the read and the range check alike.
TEST(FieldRows, OneTableRefusesUnknownKeysReadsEveryFieldAndChecksEveryRange) {
    FieldReader r("car.json");
    const Field root = r.Parse(R"({"lamp": {"Name": "", "Range": 900, "Count": 9,
                                            "Colour": [0.5, 0.5], "Shape": "round", "Typo": 1}})");
    Lamp lamp;
    // ReadRows does not apply the checks: the empty Name, 900 and 9 are stored without a fault.
    // Shape has no row and passes only because it is in the extra list. The unknown key is
    // reported before the missing On, though On's row is read from the same table.
    r.ReadRows(r.Object(root, "lamp"), std::span(kLamp), lamp, {"Shape"});
    EXPECT_THAT(r.Faults(),
                ElementsAre("car.json: lamp.Typo: unknown field", "car.json: lamp.On: missing"));
    EXPECT_EQ(lamp.Name, "");
    EXPECT_FLOAT_EQ(lamp.Range, 900.0f);
    EXPECT_EQ(lamp.Count, 9);
    EXPECT_THAT(lamp.Colour, ElementsAre(0.5f, 0.5f));

    FaultList c("car.json");
    c.CheckRows("lamp", std::span(kLamp), lamp);
    // The second CheckRows appends to the same list, giving three faults from each call. Infinity
    // is reported as not finite, not as outside [1, 500].
    lamp.Range = std::numeric_limits<float>::infinity();
    c.CheckRows("lamp", std::span(kLamp), lamp);
    EXPECT_THAT(c.Faults(), ElementsAre("car.json: lamp.Name: must not be empty",
                                        "car.json: lamp.Range: must lie in [1, 500] (is 900)",
                                        "car.json: lamp.Count: must lie in [1, 8] (is 9)",
                                        "car.json: lamp.Name: must not be empty",
                                        "car.json: lamp.Range: not a finite number",
                                        "car.json: lamp.Count: must lie in [1, 8] (is 9)"));
}

// Checked as read: a field that could not be read keeps its value and is not checked again.
TEST(FieldRows, CheckedAsReadOnlyWhatWasRead) {
    FieldReader r("road.json");
    const Field root = r.Parse(R"({"Name": "x", "Range": "far", "Count": 0, "On": false,
                                   "Colour": []})");
    Lamp lamp;
    // 99 is itself outside [1, 8], so the "(is 0)" in the fault shows that the check saw the value
    // read from the text and not the old one.
    lamp.Count = 99;
    // The rows are read straight from the root here, so the paths have no prefix. The empty Colour
    // list is accepted.
    r.ReadCheckedRows(root, std::span(kLamp), lamp);
    EXPECT_THAT(r.Faults(), ElementsAre("road.json: Range: must be a number",
                                        "road.json: Count: must lie in [1, 8] (is 0)"));
    EXPECT_FLOAT_EQ(lamp.Range, 50.0f);
    EXPECT_FALSE(lamp.On);
}

}  // namespace
}  // namespace vd
