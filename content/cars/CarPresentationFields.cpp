/*
 * Reads and checks the car file sections for lamps, cockpit, engine sound, exhaust and interior.
 * Parse fills CarTemplateData from the file, and Validate later checks the filled data. Both go
 * through the same row tables, so a field added to a table is read and checked together. What the
 * rows can't express, such as values that must rise or the nested interior arrays, is written out
 * by hand.
 */
#include "content/cars/CarPresentationFields.h"

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "content/fields/FieldRow.h"

namespace vd {

namespace {

using L = CarTemplateData::Lamps;
using K = CarTemplateData::Cockpit;
using ES = CarTemplateData::EngineSoundRamps;
using X = CarTemplateData::Exhaust;

// Each row ties a name in the file to a member and, where Between is given, to the range allowed
// for it. Spot angles end at 179 degrees, short of a flat half circle.
constexpr FieldRow<L> kLamps[] = {
    Row("BrakeLightIntensity", &L::BrakeLightIntensity).Between(0.0f, 10.0f),
    Row("BackLightIntensity", &L::BackLightIntensity).Between(0.0f, 10.0f),
    Row("FrontLightIntensity", &L::FrontLightIntensity).Between(0.0f, 10.0f),
    Row("ShortLightRange", &L::ShortLightRange).Between(1.0f, 500.0f),
    Row("ShortLightIntensity", &L::ShortLightIntensity).Between(0.0f, 10.0f),
    Row("ShortLightSpotAngle", &L::ShortLightSpotAngle).Between(1.0f, 179.0f),
    Row("LongLightRange", &L::LongLightRange).Between(1.0f, 500.0f),
    Row("LongLightIntensity", &L::LongLightIntensity).Between(0.0f, 10.0f),
    Row("LongLightSpotAngle", &L::LongLightSpotAngle).Between(1.0f, 179.0f),
};

// The arc's middle and top points and the three lamp thresholds must rise: checked below.
constexpr FieldRow<K> kCockpit[] = {
    Row("GearMoveAngle", &K::GearMoveAngle).Between(0.0f, 45.0f),
    Row("SteeringWheelAngle", &K::SteeringWheelAngle).Between(0.0f, 540.0f),
    Row("HandBrakeAngle", &K::HandBrakeAngle).Between(0.0f, 90.0f),
    Row("DashboardEnabled", &K::DashboardEnabled),
    Row("MinRpmValue", &K::MinRpmValue).Between(0.0f, 30000.0f),
    Row("MidRpmValue", &K::MidRpmValue),
    Row("MaxRpmValue", &K::MaxRpmValue),
    Row("MinRpmFillValue", &K::MinRpmFillValue).Between(0.0f, 1.0f),
    Row("MidRpmFillValue", &K::MidRpmFillValue).Between(0.0f, 1.0f),
    Row("MaxRpmFillValue", &K::MaxRpmFillValue).Between(0.0f, 1.0f),
    Row("LowRPM", &K::LowRPM).Between(0.0f, 30000.0f),
    Row("MidRPM", &K::MidRPM),
    Row("HighRPM", &K::HighRPM),
    Row("HandSpeed", &K::HandSpeed).Between(0.1f, 20.0f),
};

// Each minimum and maximum is checked against its range alone; no row compares the two with each
// other.
constexpr FieldRow<ES> kEngineSound[] = {
    Row("ThrottleMinPitch", &ES::ThrottleMinPitch).Between(0.05f, 3.0f),
    Row("ThrottleMaxPitch", &ES::ThrottleMaxPitch).Between(0.05f, 3.0f),
    Row("ThrottleMinVol", &ES::ThrottleMinVol).Between(0.0f, 1.0f),
    Row("ThrottleMaxVol", &ES::ThrottleMaxVol).Between(0.0f, 1.0f),
    Row("LowRPMMinPitch", &ES::LowRPMMinPitch).Between(0.05f, 3.0f),
    Row("LowRPMMaxPitch", &ES::LowRPMMaxPitch).Between(0.05f, 3.0f),
    Row("LowRPMMinVol", &ES::LowRPMMinVol).Between(0.0f, 1.0f),
    Row("LowRPMMaxVol", &ES::LowRPMMaxVol).Between(0.0f, 1.0f),
    Row("HighRPMMinPitch", &ES::HighRPMMinPitch).Between(0.05f, 3.0f),
    Row("HighRPMMaxPitch", &ES::HighRPMMaxPitch).Between(0.05f, 3.0f),
    Row("HighRPMMinVol", &ES::HighRPMMinVol).Between(0.0f, 1.0f),
    Row("HighRPMMaxVol", &ES::HighRPMMaxVol).Between(0.0f, 1.0f),
    Row("RPMNoise", &ES::RPMNoise).Between(0.0f, 500.0f),
};

// The lower bound is above zero, so the effect has some length in every valid file.
constexpr FieldRow<X> kExhaust[] = {
    Row("GearShiftEffectLength", &X::GearShiftEffectLength).Between(0.01f, 5.0f),
};

std::string Num(float v) { return FaultList::Num(v); }

}  // namespace

// A section is read only if Object yields one; otherwise its part of d keeps the values it had.
// Ranges are left to Validate.
void CarPresentationFields::Parse(FieldReader& r, const Field& root, CarTemplateData& d) {
    if (const Field f = r.Object(root, "lamps")) r.ReadRows(f, std::span(kLamps), d.lamps);
    if (const Field f = r.Object(root, "cockpit")) r.ReadRows(f, std::span(kCockpit), d.cockpit);
    if (const Field f = r.Object(root, "engineSound"))
        r.ReadRows(f, std::span(kEngineSound), d.engineSound);
    if (const Field f = r.Object(root, "exhaust")) r.ReadRows(f, std::span(kExhaust), d.exhaust);
    if (const Field f = r.Object(root, "interior")) {
        // The interior has no row table because its values are arrays, so its known names are
        // listed here by hand. A new field must be added to this list too.
        r.OnlyKnown(f, {"Colors", "LampIntensity"});
        if (const Field colors = r.Array(f, "Colors")) {
            // The count is checked first, since the loop below writes into a fixed array of three
            // colours.
            if (r.Size(colors) != 3) {
                r.Fault(colors.path, "needs 3 colours: morning, evening, midnight (has " +
                                         std::to_string(r.Size(colors)) + ")");
            } else {
                for (std::size_t i = 0; i < 3; ++i) {
                    const Field rgb = r.Element(colors, i);
                    // An element that could not be had is skipped, and the other colours are still
                    // read.
                    if (!rgb) continue;
                    // Must be tested before the components are read: rgb may be a number or a
                    // text, and a shorter array has no third component.
                    if (!rgb.value->is_array() || r.Size(rgb) != 3) {
                        r.Fault(rgb.path, "must be [red, green, blue]");
                        continue;
                    }
                    // i is the time of day (0 morning, 1 evening, 2 midnight) and k the component
                    // (red, green, blue), so Colors[2][0] is the red of midnight.
                    for (std::size_t k = 0; k < 3; ++k) r.ReadFloat(r.Element(rgb, k), d.interior.Colors[i][k]);
                }
            }
        }
        // Read into a vector of any length first, so a wrong count can be reported before anything
        // reaches the fixed array.
        std::vector<float> lamp;
        if (r.FloatArray(f, "LampIntensity", lamp)) {
            if (lamp.size() != 3)
                r.Fault(FaultList::Join(f.path, "LampIntensity"),
                        "needs 3 values: morning, evening, midnight (has " + std::to_string(lamp.size()) + ")");
            else
                for (std::size_t i = 0; i < 3; ++i) d.interior.LampIntensity[i] = lamp[i];
        }
    }
}

// Works on the data alone and needs no file, so it can also check values that were set in code.
void CarPresentationFields::Validate(FaultList& c, const CarTemplateData& d) {
    c.CheckRows("lamps", std::span(kLamps), d.lamps);
    c.CheckRows("cockpit", std::span(kCockpit), d.cockpit);
    c.CheckRows("engineSound", std::span(kEngineSound), d.engineSound);
    c.CheckRows("exhaust", std::span(kExhaust), d.exhaust);

    // The middle and top values have no fixed range in the table, because their lower limit is the
    // value before them. Finite is asked first, and the order is compared only for a value it
    // accepts. Equal values are faulted: a minimum and middle of 1000 would leave a span of zero
    // to divide by.
    const auto& k = d.cockpit;
    // The arc divides by the spans between its three points: they must rise.
    if (c.Finite("cockpit.MidRpmValue", k.MidRpmValue) && !(k.MidRpmValue > k.MinRpmValue))
        c.Fault("cockpit.MidRpmValue", "must be above cockpit.MinRpmValue (is " + Num(k.MidRpmValue) + ")");
    // MaxRpmValue is compared with the middle value alone; together with the check before it this
    // gives min < mid < max.
    if (c.Finite("cockpit.MaxRpmValue", k.MaxRpmValue) && !(k.MaxRpmValue > k.MidRpmValue))
        c.Fault("cockpit.MaxRpmValue",
                "must be above cockpit.MidRpmValue (is " + Num(k.MaxRpmValue) + ")");
    // Fills may be equal, unlike the rpm values: 0, 0.5, 0.5 passes and 0, 0.6, 0.5 does not. The
    // negated form also faults a NaN, for which every comparison is false.
    if (!(k.MinRpmFillValue <= k.MidRpmFillValue && k.MidRpmFillValue <= k.MaxRpmFillValue))
        c.Fault("cockpit.MidRpmFillValue", "the arc's fills must rise from min to mid to max");
    // The lamp thresholds follow the same strict rule: 4000, 5500, 6500 passes, while 4000, 4000,
    // 6500 is faulted at MidRPM.
    if (c.Finite("cockpit.MidRPM", k.MidRPM) && !(k.MidRPM > k.LowRPM))
        c.Fault("cockpit.MidRPM", "must be above cockpit.LowRPM (is " + Num(k.MidRPM) + ")");
    if (c.Finite("cockpit.HighRPM", k.HighRPM) && !(k.HighRPM > k.MidRPM))
        c.Fault("cockpit.HighRPM", "must be above cockpit.MidRPM (is " + Num(k.HighRPM) + ")");

    // Every component is checked on its own, so a fault names the exact colour and channel. Lamp
    // intensity may go above 1, up to 8.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string colour = FaultList::Index("interior.Colors", i);
        for (std::size_t k2 = 0; k2 < 3; ++k2)
            c.Between(FaultList::Index(colour, k2), d.interior.Colors[i][k2], 0.0f, 1.0f);
        c.Between(FaultList::Index("interior.LampIntensity", i), d.interior.LampIntensity[i], 0.0f, 8.0f);
    }
}

}  // namespace vd
