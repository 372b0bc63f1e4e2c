/*
 * Turns a car file's body section into the BodyFigures the mesh generator takes, and checks them
 * under the names used in the file. Validate converts through Figures itself, so the checked
 * numbers are those the generator gets.
 */
#include "content/cars/CarBodyFields.h"

#include <string>

namespace vd {

namespace {

// The names are matched to the members of BodyFieldNames by position, so their order must follow
// that struct.
const BodyFieldNames& Names() {
    static const BodyFieldNames names{"body.Style",  "body.Length", "body.Width", "body.Height",
                                      "body.Wheelbase", "body.Track", "setup.WheelRadius", "body.TyreWidth",
                                      "body.GroundClearance", "body.Bonnet", "body.Roof", "body.Beltline"};
    return names;
}

}  // namespace

void CarBodyFields::Validate(FaultList& c, const CarTemplateData& d) {
    const auto& b = d.body;
    if (!BodyFigures::StyleNamed(b.Style))
        c.Fault("body.Style", "must be one of hatchback, saloon, estate, coupe, sports, muscle, suv, pickup, van, "
                              "bus or truck (is \"" + b.Style + "\")");
    if (b.Paint.size() != 3) {
        c.Fault("body.Paint", "needs three components (red, green, blue)");
    } else {
        for (std::size_t i = 0; i < 3; ++i) c.Between(FaultList::Index("body.Paint", i), b.Paint[i], 0.0f, 1.0f);
    }
    // Runs even after a bad style or paint, since Figures copes with both.
    CheckBodyFigures(c, Figures(d), Names());
}

BodyFigures CarBodyFields::Figures(const CarTemplateData& d) {
    const auto& b = d.body;
    BodyFigures f;
    // An unknown style becomes a saloon so the other figures can still be checked; Validate
    // reports the name.
    f.style = BodyFigures::StyleNamed(b.Style).value_or(BodyStyle::Saloon);
    f.length = b.Length, f.width = b.Width, f.height = b.Height;
    f.wheelbase = b.Wheelbase, f.track = b.Track, f.tyreWidth = b.TyreWidth;
    f.wheelRadius = d.setup.WheelRadius;
    f.groundClearance = b.GroundClearance;
    f.bonnet = b.Bonnet, f.roof = b.Roof, f.beltline = b.Beltline;
    // With any other number of components the default paint stays, which also avoids reading past
    // the end.
    if (b.Paint.size() == 3) f.paint = engine::Color(b.Paint[0], b.Paint[1], b.Paint[2], 1.0f);
    return f;
}

}  // namespace vd
