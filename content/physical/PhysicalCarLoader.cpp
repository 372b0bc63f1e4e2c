#include "content/physical/PhysicalCarLoader.h"

#include <algorithm>
#include <cmath>

#include "content/fields/FieldReader.h"

namespace vd {
namespace {

bool Vec3(FieldReader& r, const Field& f, std::string_view key, engine::Vector3& out) {
    std::vector<float> v;
    if (!r.FloatArray(f, key, v)) return false;
    if (v.size() != 3) {
        r.Fault(FaultList::Join(f.path, key), "needs three numbers (x, y, z)");
        return false;
    }
    out = {v[0], v[1], v[2]};
    return true;
}

void Clip(FieldReader& r, const Field& parent, std::string_view key, PhysicalCarClip& c, bool ramp, bool pitched) {
    const Field f = r.Object(parent, key);
    if (!f) return;
    if (ramp) {
        r.OnlyKnown(f, {"minPitch", "maxPitch", "minVolume", "maxVolume", "length", "minSpeed", "maxSpeed"});
        r.Float(f, "minPitch", c.minPitch);
        r.Float(f, "maxPitch", c.maxPitch);
        r.Float(f, "minVolume", c.minVolume);
        r.Float(f, "maxVolume", c.maxVolume);
        r.Between(FaultList::Join(f.path, "minPitch"), c.minPitch, 0.05f, 3.0f);
        r.Between(FaultList::Join(f.path, "maxPitch"), c.maxPitch, 0.05f, 3.0f);
        r.Between(FaultList::Join(f.path, "minVolume"), c.minVolume, 0.0f, 1.0f);
        r.Between(FaultList::Join(f.path, "maxVolume"), c.maxVolume, 0.0f, 1.0f);
    } else {
        r.OnlyKnown(f, pitched ? std::initializer_list<std::string_view>{"pitch", "volume", "length"}
                               : std::initializer_list<std::string_view>{"volume", "length"});
        if (pitched) {
            r.Float(f, "pitch", c.pitch);
            r.Between(FaultList::Join(f.path, "pitch"), c.pitch, 0.05f, 3.0f);
        }
        r.Float(f, "volume", c.maxVolume);
        r.Between(FaultList::Join(f.path, "volume"), c.maxVolume, 0.0f, 1.0f);
    }
    r.Float(f, "length", c.length);
    r.Between(FaultList::Join(f.path, "length"), c.length, 0.05f, 30.0f);
}

}  // namespace

std::filesystem::path PhysicalCarLoader::Folder() { return std::filesystem::path(VD_CONTENT_DIR) / "physical"; }

std::vector<std::string> PhysicalCarLoader::Available() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ec)) {
        const auto& p = entry.path();
        if (p.extension() == ".json" && p.stem() != "TestDrive") names.push_back(p.stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

PhysicalCarLoader::Result PhysicalCarLoader::LoadFile(const std::filesystem::path& file) {
    Result result;
    std::string text;
    if (!ReadDataFile(file, text, result.errors)) return result;
    return Parse(text, file.filename().string(), file.stem().string());
}

PhysicalCarLoader::Result PhysicalCarLoader::Parse(std::string_view text, std::string_view fileName, std::string name) {
    FieldReader r{std::string(fileName)};
    Result result;
    PhysicalCarData& c = result.car;
    c.Name = std::move(name);
    const Field root = r.Parse(text);
    if (!root) {
        result.errors = r.TakeFaults();
        return result;
    }
    r.OnlyKnown(root, {"description", "body", "wheels", "engine", "handling", "sounds"});
    std::string description;
    r.String(root, "description", description, "");

    if (const Field b = r.Object(root, "body")) {
        r.OnlyKnown(b, {"mass", "drag", "angularDrag", "size", "center", "cabinSize", "cabinCenter", "centerOfMass", "color"});
        r.Float(b, "mass", c.Mass);
        r.Float(b, "drag", c.Drag);
        r.Float(b, "angularDrag", c.AngularDrag);
        Vec3(r, b, "size", c.BodySize);
        Vec3(r, b, "center", c.BodyCenter);
        Vec3(r, b, "cabinSize", c.CabinSize);
        Vec3(r, b, "cabinCenter", c.CabinCenter);
        Vec3(r, b, "centerOfMass", c.CenterOfMass);
        engine::Vector3 color;
        if (Vec3(r, b, "color", color)) c.BodyColor = engine::Color(color.x, color.y, color.z, 1);
        r.Between(FaultList::Join(b.path, "mass"), c.Mass, 200.0f, 10000.0f);
        r.Between(FaultList::Join(b.path, "drag"), c.Drag, 0.0f, 1.0f);
        r.Between(FaultList::Join(b.path, "angularDrag"), c.AngularDrag, 0.0f, 10.0f);
        for (auto [key, v] : {std::pair{"size", c.BodySize}, std::pair{"cabinSize", c.CabinSize}})
            for (int i = 0; i < 3; ++i) r.Between(FaultList::Index(FaultList::Join(b.path, key), static_cast<std::size_t>(i)), v[i], 0.1f, 20.0f);
        for (int i = 0; i < 3; ++i)
            r.Between(FaultList::Index(FaultList::Join(b.path, "color"), static_cast<std::size_t>(i)), color[i], 0.0f, 1.0f);
    }

    if (const Field w = r.Object(root, "wheels")) {
        r.OnlyKnown(w, {"radius", "width", "mass", "dampingRate", "frontZ", "rearZ", "halfTrack", "height",
                        "suspensionDistance", "spring", "damper", "targetPosition", "forceAppPointDistance",
                        "forwardSlip", "sidewaysSlip", "lonGrip", "lonDrift", "latGrip", "latDrift", "skidStartLateralSlip"});
        const std::pair<const char*, float*> fields[] = {
            {"radius", &c.WheelRadius}, {"width", &c.WheelWidth}, {"mass", &c.WheelMass},
            {"dampingRate", &c.WheelDampingRate}, {"frontZ", &c.FrontZ}, {"rearZ", &c.RearZ},
            {"halfTrack", &c.HalfTrack}, {"height", &c.WheelHeight}, {"suspensionDistance", &c.SuspensionDistance},
            {"spring", &c.Spring}, {"damper", &c.Damper}, {"targetPosition", &c.TargetPosition},
            {"forceAppPointDistance", &c.ForceAppPointDistance}, {"lonGrip", &c.LonGrip}, {"lonDrift", &c.LonDrift},
            {"latGrip", &c.LatGrip}, {"latDrift", &c.LatDrift}, {"skidStartLateralSlip", &c.SkidStartLateralSlip}};
        for (auto [key, out] : fields) r.Float(w, key, *out);
        const std::string& p = w.path;
        r.Between(FaultList::Join(p, "radius"), c.WheelRadius, 0.15f, 1.0f);
        r.Between(FaultList::Join(p, "width"), c.WheelWidth, 0.05f, 1.0f);
        r.Between(FaultList::Join(p, "mass"), c.WheelMass, 1.0f, 200.0f);
        r.Between(FaultList::Join(p, "dampingRate"), c.WheelDampingRate, 0.0f, 10.0f);
        r.Between(FaultList::Join(p, "frontZ"), c.FrontZ, 0.3f, 5.0f);
        r.Between(FaultList::Join(p, "rearZ"), c.RearZ, -5.0f, -0.3f);
        r.Between(FaultList::Join(p, "halfTrack"), c.HalfTrack, 0.3f, 2.0f);
        r.Between(FaultList::Join(p, "height"), c.WheelHeight, 0.1f, 2.0f);
        r.Between(FaultList::Join(p, "suspensionDistance"), c.SuspensionDistance, 0.02f, 1.0f);
        r.Between(FaultList::Join(p, "spring"), c.Spring, 1000.0f, 1000000.0f);
        r.Between(FaultList::Join(p, "damper"), c.Damper, 0.0f, 100000.0f);
        r.Between(FaultList::Join(p, "targetPosition"), c.TargetPosition, 0.0f, 1.0f);
        r.Between(FaultList::Join(p, "forceAppPointDistance"), c.ForceAppPointDistance, 0.0f, 1.0f);
        r.Between(FaultList::Join(p, "lonGrip"), c.LonGrip, 100.0f, 100000.0f);
        r.Between(FaultList::Join(p, "lonDrift"), c.LonDrift, 100.0f, 100000.0f);
        r.Between(FaultList::Join(p, "latGrip"), c.LatGrip, 100.0f, 100000.0f);
        r.Between(FaultList::Join(p, "latDrift"), c.LatDrift, 100.0f, 100000.0f);
        r.Between(FaultList::Join(p, "skidStartLateralSlip"), c.SkidStartLateralSlip, 0.0f, 50.0f);
        for (auto [key, lo, hi] : {std::tuple{"forwardSlip", &c.ForwardExtremumSlip, &c.ForwardAsymptoteSlip},
                                   std::tuple{"sidewaysSlip", &c.SidewaysExtremumSlip, &c.SidewaysAsymptoteSlip}}) {
            std::vector<float> v;
            if (!r.FloatArray(w, key, v)) continue;
            const std::string field = FaultList::Join(p, key);
            if (v.size() != 2 || !(v[0] > 0.01f) || !(v[1] > v[0]) || !(v[1] < 100.0f))
                r.Fault(field, "needs the extremum and the asymptote slip, 0.01 < extremum < asymptote < 100 (m/s)");
            else
                *lo = v[0], *hi = v[1];
        }
    }

    if (const Field e = r.Object(root, "engine")) {
        r.OnlyKnown(e, {"maxRPM", "minRPM", "maxTorque", "torqueConstant", "friction", "inertia", "gearRatios",
                        "finalRatio", "automatic", "rwd", "fwd"});
        r.Float(e, "maxRPM", c.MaxEngineRPM);
        r.Float(e, "minRPM", c.MinEngineRPM);
        r.Float(e, "maxTorque", c.MaxEngineTorque);
        r.Float(e, "torqueConstant", c.EngineTorqueConstant);
        r.Float(e, "friction", c.EngineFriction);
        r.Float(e, "inertia", c.EngineInertia);
        r.Float(e, "finalRatio", c.FinalGearRatio);
        r.Bool(e, "automatic", c.Automatic);
        r.Bool(e, "rwd", c.Rwd);
        r.Bool(e, "fwd", c.Fwd);
        const std::string& p = e.path;
        r.Between(FaultList::Join(p, "minRPM"), c.MinEngineRPM, 300.0f, 3000.0f);
        r.Between(FaultList::Join(p, "maxRPM"), c.MaxEngineRPM, 2000.0f, 20000.0f);
        if (std::isfinite(c.MinEngineRPM) && !(c.MaxEngineRPM > c.MinEngineRPM + 500.0f))
            r.Fault(FaultList::Join(p, "maxRPM"), "must lie 500 above minRPM (" + FaultList::Num(c.MinEngineRPM) + ")");
        r.Between(FaultList::Join(p, "maxTorque"), c.MaxEngineTorque, 10.0f, 5000.0f);
        r.Between(FaultList::Join(p, "torqueConstant"), c.EngineTorqueConstant, 0.01f, 100.0f);
        r.Between(FaultList::Join(p, "friction"), c.EngineFriction, 0.0f, 10.0f);
        r.Between(FaultList::Join(p, "inertia"), c.EngineInertia, 0.01f, 100.0f);
        r.Between(FaultList::Join(p, "finalRatio"), c.FinalGearRatio, 0.5f, 20.0f);
        if (!c.Rwd && !c.Fwd) r.Fault(FaultList::Join(p, "rwd"), "one axle must be driven (rwd, fwd or both)");
        if (r.FloatArray(e, "gearRatios", c.GearRatio)) {
            const std::string field = FaultList::Join(p, "gearRatios");
            const auto& g = c.GearRatio;
            if (g.size() < 3 || g.size() > 12) {
                r.Fault(field, "needs reverse, neutral and 1 to 10 forward ratios");
            } else {
                if (!(g[0] < 0.0f) || !(g[0] > -20.0f)) r.Fault(FaultList::Index(field, 0), "the reverse ratio must lie in (-20, 0) (is " + FaultList::Num(g[0]) + ")");
                if (g[1] != 0.0f) r.Fault(FaultList::Index(field, 1), "the neutral ratio must be 0 (is " + FaultList::Num(g[1]) + ")");
                for (std::size_t i = 2; i < g.size(); ++i) {
                    r.Between(FaultList::Index(field, i), g[i], 0.1f, 20.0f);
                    if (i > 2 && !(g[i] < g[i - 1]))
                        r.Fault(FaultList::Index(field, i), "forward ratios must fall from gear to gear");
                }
            }
        }
    }

    if (const Field h = r.Object(root, "handling")) {
        r.OnlyKnown(h, {"steerAngle", "steerSpeedReducement", "brakeTorque", "handlingCoefficient", "antiRoll",
                        "antiRollCorrection", "driftCoefficient", "brakeLightStartValue"});
        const std::pair<const char*, float*> fields[] = {
            {"steerAngle", &c.SteerAngle}, {"steerSpeedReducement", &c.SteerSpeedReducement},
            {"brakeTorque", &c.BrakeTorque}, {"handlingCoefficient", &c.HandlingCoefficient},
            {"antiRoll", &c.AntiRoll}, {"antiRollCorrection", &c.AntiRollCorrection},
            {"driftCoefficient", &c.DriftCoefficient}, {"brakeLightStartValue", &c.BrakeLightStartValue}};
        for (auto [key, out] : fields) r.Float(h, key, *out);
        const std::string& p = h.path;
        r.Between(FaultList::Join(p, "steerAngle"), c.SteerAngle, 1.0f, 60.0f);
        r.Between(FaultList::Join(p, "steerSpeedReducement"), c.SteerSpeedReducement, 0.0f, 5.0f);
        r.Between(FaultList::Join(p, "brakeTorque"), c.BrakeTorque, 10.0f, 100000.0f);
        r.Between(FaultList::Join(p, "handlingCoefficient"), c.HandlingCoefficient, 0.1f, 10.0f);
        r.Between(FaultList::Join(p, "antiRoll"), c.AntiRoll, 0.0f, 100000.0f);
        r.Between(FaultList::Join(p, "antiRollCorrection"), c.AntiRollCorrection, 0.0f, 10.0f);
        r.Between(FaultList::Join(p, "driftCoefficient"), c.DriftCoefficient, 0.0f, 100.0f);
        r.Between(FaultList::Join(p, "brakeLightStartValue"), c.BrakeLightStartValue, 0.0f, 10.0f);
    }

    if (const Field s = r.Object(root, "sounds")) {
        r.OnlyKnown(s, {"engineLevel", "wheelLevel", "otherLevel", "throttle", "lowRpm", "highRpm", "gearShift", "turbo",
                        "gravel", "asphalt", "grass", "skidAsphalt", "skidGravel", "crash1", "crash2", "crash3", "transmission"});
        r.Float(s, "engineLevel", c.EngineLevel);
        r.Float(s, "wheelLevel", c.WheelLevel);
        r.Float(s, "otherLevel", c.OtherLevel);
        for (auto [key, v] : {std::pair{"engineLevel", c.EngineLevel}, std::pair{"wheelLevel", c.WheelLevel},
                              std::pair{"otherLevel", c.OtherLevel}})
            r.Between(FaultList::Join(s.path, key), v, 0.0f, 1.0f);
        Clip(r, s, "throttle", c.Throttle, true, true);
        Clip(r, s, "lowRpm", c.LowRpm, true, true);
        Clip(r, s, "highRpm", c.HighRpm, true, true);
        Clip(r, s, "gearShift", c.GearShift, false, true);
        Clip(r, s, "turbo", c.Turbo, false, true);
        for (auto [key, clip] : {std::pair{"gravel", &c.Gravel}, std::pair{"asphalt", &c.Asphalt}, std::pair{"grass", &c.Grass},
                                 std::pair{"skidAsphalt", &c.SkidAsphalt}, std::pair{"skidGravel", &c.SkidGravel},
                                 std::pair{"crash1", &c.Crash1}, std::pair{"crash2", &c.Crash2}, std::pair{"crash3", &c.Crash3}})
            Clip(r, s, key, *clip, false, false);
        Clip(r, s, "transmission", c.Transmission, true, true);
        if (const Field t = r.Object(s, "transmission")) {
            r.Float(t, "minSpeed", c.TransmissionMinSpeed);
            r.Float(t, "maxSpeed", c.TransmissionMaxSpeed);
            r.Between(FaultList::Join(t.path, "minSpeed"), c.TransmissionMinSpeed, 0.0f, 400.0f);
            if (std::isfinite(c.TransmissionMinSpeed) && !(c.TransmissionMaxSpeed > c.TransmissionMinSpeed))
                r.Fault(FaultList::Join(t.path, "maxSpeed"), "must be above minSpeed (" + FaultList::Num(c.TransmissionMinSpeed) + ")");
        }
    }
    result.errors = r.TakeFaults();
    return result;
}

}  // namespace vd
