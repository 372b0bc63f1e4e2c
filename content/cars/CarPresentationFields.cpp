#include "content/cars/CarPresentationFields.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vd {

namespace {
std::string Num(float v) { return FaultList::Num(v); }
}  // namespace

void CarPresentationFields::Parse(FieldReader& r, const Field& root, CarTemplateData& d) {
    if (const Field f = r.Object(root, "lamps")) {
        r.OnlyKnown(f, {"BrakeLightIntensity", "BackLightIntensity", "FrontLightIntensity", "ShortLightRange",
                        "ShortLightIntensity", "ShortLightSpotAngle", "LongLightRange", "LongLightIntensity",
                        "LongLightSpotAngle"});
        auto& x = d.lamps;
        r.Float(f, "BrakeLightIntensity", x.BrakeLightIntensity);
        r.Float(f, "BackLightIntensity", x.BackLightIntensity);
        r.Float(f, "FrontLightIntensity", x.FrontLightIntensity);
        r.Float(f, "ShortLightRange", x.ShortLightRange);
        r.Float(f, "ShortLightIntensity", x.ShortLightIntensity);
        r.Float(f, "ShortLightSpotAngle", x.ShortLightSpotAngle);
        r.Float(f, "LongLightRange", x.LongLightRange);
        r.Float(f, "LongLightIntensity", x.LongLightIntensity);
        r.Float(f, "LongLightSpotAngle", x.LongLightSpotAngle);
    }
    if (const Field f = r.Object(root, "cockpit")) {
        r.OnlyKnown(f, {"GearMoveAngle", "SteeringWheelAngle", "HandBrakeAngle", "DashboardEnabled", "MinRpmValue",
                        "MidRpmValue", "MaxRpmValue", "MinRpmFillValue", "MidRpmFillValue", "MaxRpmFillValue",
                        "LowRPM", "MidRPM", "HighRPM", "HandSpeed"});
        auto& x = d.cockpit;
        r.Float(f, "GearMoveAngle", x.GearMoveAngle);
        r.Float(f, "SteeringWheelAngle", x.SteeringWheelAngle);
        r.Float(f, "HandBrakeAngle", x.HandBrakeAngle);
        r.Bool(f, "DashboardEnabled", x.DashboardEnabled);
        r.Float(f, "MinRpmValue", x.MinRpmValue);
        r.Float(f, "MidRpmValue", x.MidRpmValue);
        r.Float(f, "MaxRpmValue", x.MaxRpmValue);
        r.Float(f, "MinRpmFillValue", x.MinRpmFillValue);
        r.Float(f, "MidRpmFillValue", x.MidRpmFillValue);
        r.Float(f, "MaxRpmFillValue", x.MaxRpmFillValue);
        r.Float(f, "LowRPM", x.LowRPM);
        r.Float(f, "MidRPM", x.MidRPM);
        r.Float(f, "HighRPM", x.HighRPM);
        r.Float(f, "HandSpeed", x.HandSpeed);
    }
    if (const Field f = r.Object(root, "engineSound")) {
        r.OnlyKnown(f, {"ThrottleMinPitch", "ThrottleMaxPitch", "ThrottleMinVol", "ThrottleMaxVol", "LowRPMMinPitch",
                        "LowRPMMaxPitch", "LowRPMMinVol", "LowRPMMaxVol", "HighRPMMinPitch", "HighRPMMaxPitch",
                        "HighRPMMinVol", "HighRPMMaxVol", "RPMNoise"});
        auto& x = d.engineSound;
        r.Float(f, "ThrottleMinPitch", x.ThrottleMinPitch);
        r.Float(f, "ThrottleMaxPitch", x.ThrottleMaxPitch);
        r.Float(f, "ThrottleMinVol", x.ThrottleMinVol);
        r.Float(f, "ThrottleMaxVol", x.ThrottleMaxVol);
        r.Float(f, "LowRPMMinPitch", x.LowRPMMinPitch);
        r.Float(f, "LowRPMMaxPitch", x.LowRPMMaxPitch);
        r.Float(f, "LowRPMMinVol", x.LowRPMMinVol);
        r.Float(f, "LowRPMMaxVol", x.LowRPMMaxVol);
        r.Float(f, "HighRPMMinPitch", x.HighRPMMinPitch);
        r.Float(f, "HighRPMMaxPitch", x.HighRPMMaxPitch);
        r.Float(f, "HighRPMMinVol", x.HighRPMMinVol);
        r.Float(f, "HighRPMMaxVol", x.HighRPMMaxVol);
        r.Float(f, "RPMNoise", x.RPMNoise);
    }
    if (const Field f = r.Object(root, "exhaust")) {
        r.OnlyKnown(f, {"GearShiftEffectLength"});
        r.Float(f, "GearShiftEffectLength", d.exhaust.GearShiftEffectLength);
    }
    if (const Field f = r.Object(root, "interior")) {
        r.OnlyKnown(f, {"Colors", "LampIntensity"});
        if (const Field colors = r.Array(f, "Colors")) {
            if (r.Size(colors) != 3) {
                r.Fault(colors.path, "needs 3 colours: morning, evening, midnight (has " +
                                         std::to_string(r.Size(colors)) + ")");
            } else {
                for (std::size_t i = 0; i < 3; ++i) {
                    const Field rgb = r.Element(colors, i);
                    if (!rgb) continue;
                    if (!rgb.value->is_array() || r.Size(rgb) != 3) {
                        r.Fault(rgb.path, "must be [red, green, blue]");
                        continue;
                    }
                    for (std::size_t k = 0; k < 3; ++k) r.ReadFloat(r.Element(rgb, k), d.interior.Colors[i][k]);
                }
            }
        }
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

void CarPresentationFields::Validate(FaultList& c, const CarTemplateData& d) {
    c.Between("wheels.SkidSoundLevel", d.wheels.SkidSoundLevel, 0.0f, 1.0f);
    c.Between("sounds.EngineThrottle", d.sounds.EngineThrottle, 0.01f, 60.0f);
    c.Between("sounds.EngineLowRPM", d.sounds.EngineLowRPM, 0.01f, 60.0f);
    c.Between("sounds.EngineHighRPM", d.sounds.EngineHighRPM, 0.01f, 60.0f);
    c.Between("sounds.TyreSqueal", d.sounds.TyreSqueal, 0.01f, 60.0f);

    const auto& l = d.lamps;
    c.Between("lamps.BrakeLightIntensity", l.BrakeLightIntensity, 0.0f, 10.0f);
    c.Between("lamps.BackLightIntensity", l.BackLightIntensity, 0.0f, 10.0f);
    c.Between("lamps.FrontLightIntensity", l.FrontLightIntensity, 0.0f, 10.0f);
    c.Between("lamps.ShortLightRange", l.ShortLightRange, 1.0f, 500.0f);
    c.Between("lamps.ShortLightIntensity", l.ShortLightIntensity, 0.0f, 10.0f);
    c.Between("lamps.ShortLightSpotAngle", l.ShortLightSpotAngle, 1.0f, 179.0f);
    c.Between("lamps.LongLightRange", l.LongLightRange, 1.0f, 500.0f);
    c.Between("lamps.LongLightIntensity", l.LongLightIntensity, 0.0f, 10.0f);
    c.Between("lamps.LongLightSpotAngle", l.LongLightSpotAngle, 1.0f, 179.0f);

    const auto& k = d.cockpit;
    c.Between("cockpit.GearMoveAngle", k.GearMoveAngle, 0.0f, 45.0f);
    c.Between("cockpit.SteeringWheelAngle", k.SteeringWheelAngle, 0.0f, 540.0f);
    c.Between("cockpit.HandBrakeAngle", k.HandBrakeAngle, 0.0f, 90.0f);
    c.Between("cockpit.HandSpeed", k.HandSpeed, 0.1f, 20.0f);
    // The arc divides by the spans between its three points: they must rise.
    c.Between("cockpit.MinRpmValue", k.MinRpmValue, 0.0f, 30000.0f);
    if (c.Finite("cockpit.MidRpmValue", k.MidRpmValue) && !(k.MidRpmValue > k.MinRpmValue))
        c.Fault("cockpit.MidRpmValue", "must be above cockpit.MinRpmValue (is " + Num(k.MidRpmValue) + ")");
    if (c.Finite("cockpit.MaxRpmValue", k.MaxRpmValue) && !(k.MaxRpmValue > k.MidRpmValue))
        c.Fault("cockpit.MaxRpmValue", "must be above cockpit.MidRpmValue (is " + Num(k.MaxRpmValue) + ")");
    c.Between("cockpit.MinRpmFillValue", k.MinRpmFillValue, 0.0f, 1.0f);
    c.Between("cockpit.MidRpmFillValue", k.MidRpmFillValue, 0.0f, 1.0f);
    c.Between("cockpit.MaxRpmFillValue", k.MaxRpmFillValue, 0.0f, 1.0f);
    if (!(k.MinRpmFillValue <= k.MidRpmFillValue && k.MidRpmFillValue <= k.MaxRpmFillValue))
        c.Fault("cockpit.MidRpmFillValue", "the arc's fills must rise from min to mid to max");
    c.Between("cockpit.LowRPM", k.LowRPM, 0.0f, 30000.0f);
    if (c.Finite("cockpit.MidRPM", k.MidRPM) && !(k.MidRPM > k.LowRPM))
        c.Fault("cockpit.MidRPM", "must be above cockpit.LowRPM (is " + Num(k.MidRPM) + ")");
    if (c.Finite("cockpit.HighRPM", k.HighRPM) && !(k.HighRPM > k.MidRPM))
        c.Fault("cockpit.HighRPM", "must be above cockpit.MidRPM (is " + Num(k.HighRPM) + ")");

    const auto& s = d.engineSound;
    struct Ramp {
        const char* field;
        float value, lo, hi;
    };
    for (const Ramp& ramp : {Ramp{"engineSound.ThrottleMinPitch", s.ThrottleMinPitch, 0.05f, 3.0f},
                             Ramp{"engineSound.ThrottleMaxPitch", s.ThrottleMaxPitch, 0.05f, 3.0f},
                             Ramp{"engineSound.LowRPMMinPitch", s.LowRPMMinPitch, 0.05f, 3.0f},
                             Ramp{"engineSound.LowRPMMaxPitch", s.LowRPMMaxPitch, 0.05f, 3.0f},
                             Ramp{"engineSound.HighRPMMinPitch", s.HighRPMMinPitch, 0.05f, 3.0f},
                             Ramp{"engineSound.HighRPMMaxPitch", s.HighRPMMaxPitch, 0.05f, 3.0f},
                             Ramp{"engineSound.ThrottleMinVol", s.ThrottleMinVol, 0.0f, 1.0f},
                             Ramp{"engineSound.ThrottleMaxVol", s.ThrottleMaxVol, 0.0f, 1.0f},
                             Ramp{"engineSound.LowRPMMinVol", s.LowRPMMinVol, 0.0f, 1.0f},
                             Ramp{"engineSound.LowRPMMaxVol", s.LowRPMMaxVol, 0.0f, 1.0f},
                             Ramp{"engineSound.HighRPMMinVol", s.HighRPMMinVol, 0.0f, 1.0f},
                             Ramp{"engineSound.HighRPMMaxVol", s.HighRPMMaxVol, 0.0f, 1.0f},
                             Ramp{"engineSound.RPMNoise", s.RPMNoise, 0.0f, 500.0f}})
        c.Between(ramp.field, ramp.value, ramp.lo, ramp.hi);

    c.Between("exhaust.GearShiftEffectLength", d.exhaust.GearShiftEffectLength, 0.01f, 5.0f);

    for (std::size_t i = 0; i < 3; ++i) {
        const std::string colour = FaultList::Index("interior.Colors", i);
        for (std::size_t k2 = 0; k2 < 3; ++k2)
            c.Between(FaultList::Index(colour, k2), d.interior.Colors[i][k2], 0.0f, 1.0f);
        c.Between(FaultList::Index("interior.LampIntensity", i), d.interior.LampIntensity[i], 0.0f, 8.0f);
    }
}

}  // namespace vd
