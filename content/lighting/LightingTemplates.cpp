#include "content/lighting/LightingTemplates.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "content/ContentFolder.h"
#include "content/fields/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "world/environment/TimeOfDayManager.h"

namespace vd {
namespace {

constexpr std::size_t kPresets = 6;
constexpr float kMaxSunIntensity = 8.0f;
constexpr int kSkySize = 8;

bool ReadColor(FieldReader& r, const Field& f, std::string_view key, engine::Color& out) {
    std::vector<float> c;
    if (!r.FloatArray(f, key, c)) return false;
    const std::string field = FaultList::Join(f.path, key);
    if (c.size() != 3) {
        r.Fault(field, "needs three components (red, green, blue)");
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!(c[i] >= 0.0f && c[i] <= 1.0f)) ok = false;
        r.Between(FaultList::Index(field, i), c[i], 0.0f, 1.0f);
    }
    if (ok) out = engine::Color(c[0], c[1], c[2], 1.0f);
    return ok;
}

// A plain sky: the horizon colour on the sides, shading to the zenith colour at the top.
engine::MaterialPtr Sky(const std::string& name, const engine::Color& zenith,
                        const engine::Color& horizon) {
    auto cube = std::make_shared<engine::Cubemap>(kSkySize);
    using F = engine::CubemapFace;
    for (F face : {F::PositiveX, F::NegativeX, F::PositiveY, F::NegativeY, F::PositiveZ, F::NegativeZ})
        for (int y = 0; y < kSkySize; ++y)
            for (int x = 0; x < kSkySize; ++x) {
                float up = 0.5f;  // the sides, bottom to top
                if (face == F::PositiveY) up = 1.0f;
                else if (face == F::NegativeY) up = 0.0f;
                else up = static_cast<float>(y) / (kSkySize - 1);
                const float t = std::clamp(up * up, 0.0f, 1.0f);
                cube->SetPixel(face, x, y, horizon + (zenith - horizon) * t);
            }
    auto material = engine::Material::Create("Skybox/Cubemap");
    material->SetName(name);
    material->SetTexture("_Tex", cube);
    material->SetColor("_Tint", engine::Color::white());
    return material;
}

std::shared_ptr<engine::Texture> Illumination(const engine::Color& glow) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, glow);
    texture->Apply();
    return texture;
}

}  // namespace

LightingTemplates::Result LightingTemplates::Parse(std::string_view text,
                                                   std::string_view fileName,
                                                   std::string_view scene) {
    FieldReader r{std::string(fileName)};
    Result result;
    auto set = std::make_shared<LightingSet>();
    set->Scene = std::string(scene);
    const Field root = r.Parse(text);
    if (root) {
        r.OnlyKnown(root, {"description", "presets", "dayNightMaterials", "colorMaterials"});
        std::string description;
        r.String(root, "description", description, "");

        const Field presets = r.Array(root, "presets");
        if (presets && r.Size(presets) != kPresets)
            r.Fault("presets", "needs six presets (morning A and B, evening A and B, midnight A "
                               "and B), not " + std::to_string(r.Size(presets)));
        for (std::size_t i = 0; i < std::min(r.Size(presets), kPresets); ++i) {
            const Field f = r.Element(presets, i);
            r.OnlyKnown(f, {"name", "ambient", "fog", "sunColor", "sunIntensity", "skyZenith",
                            "skyHorizon"});
            LightingSet::Preset& p = set->Presets[i];
            r.String(f, "name", p.Name);
            r.NotEmpty(FaultList::Join(f.path, "name"), p.Name);
            ReadColor(r, f, "ambient", p.Ambient);
            ReadColor(r, f, "fog", p.Fog);
            ReadColor(r, f, "sunColor", p.SunColor);
            if (r.Float(f, "sunIntensity", p.SunIntensity))
                r.Between(FaultList::Join(f.path, "sunIntensity"), p.SunIntensity, 0.0f,
                          kMaxSunIntensity);
            engine::Color zenith, horizon;
            const bool hasZenith = ReadColor(r, f, "skyZenith", zenith);
            const bool hasHorizon = ReadColor(r, f, "skyHorizon", horizon);
            if (hasZenith && hasHorizon)
                p.SkyBox = Sky(std::string(scene) + "Sky" + std::to_string(i), zenith, horizon);
        }

        std::set<std::string> names;
        auto material = [&](const Field& f, const std::string& name) {
            const std::string field = FaultList::Join(f.path, "name");
            r.NotEmpty(field, name);
            if (!name.empty() && !names.insert(name).second)
                r.Fault(field, "\"" + name + "\" is given twice");
            auto m = engine::Material::Create(TimeOfDayManager::kDayShader);
            m->SetName(name);
            return m;
        };

        const Field dayNight = r.Array(root, "dayNightMaterials");
        for (std::size_t i = 0; i < r.Size(dayNight); ++i) {
            const Field f = r.Element(dayNight, i);
            r.OnlyKnown(f, {"name", "color", "nightGlow"});
            std::string name;
            r.String(f, "name", name);
            LightingSet::DayNightMaterial entry;
            entry.Material = material(f, name);
            engine::Color color = engine::Color::white();
            if (ReadColor(r, f, "color", color)) entry.Material->SetColor(color);
            if (r.Has(f, "nightGlow")) {
                engine::Color glow;
                if (ReadColor(r, f, "nightGlow", glow)) entry.NightLumTexture = Illumination(glow);
            }
            set->DayNight.push_back(std::move(entry));
        }

        const Field colored = r.Array(root, "colorMaterials");
        if (colored && r.Size(colored) > TimeOfDayManager::kColorArrays)
            r.Fault("colorMaterials", "holds at most 25 materials, not " +
                                          std::to_string(r.Size(colored)));
        for (std::size_t i = 0; i < r.Size(colored); ++i) {
            const Field f = r.Element(colored, i);
            r.OnlyKnown(f, {"name", "colors"});
            std::string name;
            r.String(f, "name", name);
            LightingSet::ColoredMaterial entry;
            entry.Material = material(f, name);
            const Field colors = r.Array(f, "colors");
            if (colors && r.Size(colors) != kPresets)
                r.Fault(FaultList::Join(f.path, "colors"),
                        "needs one colour per preset (six), not " + std::to_string(r.Size(colors)));
            for (std::size_t k = 0; k < std::min(r.Size(colors), kPresets); ++k) {
                // Each element is itself an [r, g, b] triple.
                const Field c = r.Element(colors, k);
                const std::string field = FaultList::Index(FaultList::Join(f.path, "colors"), k);
                if (!c || !c.value->is_array() || c.value->size() != 3) {
                    r.Fault(field, "needs three components (red, green, blue)");
                    continue;
                }
                float rgb[3] = {0, 0, 0};
                bool ok = true;
                for (std::size_t j = 0; j < 3; ++j) {
                    const Field component = r.Element(c, j);
                    if (!r.ReadFloat(component, rgb[j]) || !(rgb[j] >= 0.0f && rgb[j] <= 1.0f)) {
                        ok = false;
                        r.Between(FaultList::Index(field, j), rgb[j], 0.0f, 1.0f);
                    }
                }
                if (ok) entry.Colors[k] = engine::Color(rgb[0], rgb[1], rgb[2], 1.0f);
            }
            set->Colored.push_back(std::move(entry));
        }
    }
    result.errors = r.TakeFaults();
    if (result.errors.empty()) result.lighting = std::move(set);
    return result;
}

LightingTemplates::Result LightingTemplates::LoadFile(const std::filesystem::path& file,
                                                      std::string_view scene) {
    Result result;
    std::string text;
    if (!ReadDataFile(file, text, result.errors)) return result;
    return Parse(text, file.filename().string(), scene);
}

std::filesystem::path LightingTemplates::DefaultFolder() {
    return ContentFolder::Path() / "lighting";
}

bool LightingTemplates::RegisterAll(const std::filesystem::path& folder) {
    std::vector<std::shared_ptr<LightingSet>> sets;
    std::vector<std::string> errors;
    for (std::string_view scene : kScenes) {
        Result result = LoadFile(folder / (std::string(scene) + ".json"), scene);
        errors.insert(errors.end(), result.errors.begin(), result.errors.end());
        if (result.ok()) sets.push_back(result.lighting);
    }
    if (!FaultList::LogAll("Lighting data", errors, "no lighting was registered")) return false;
    for (auto& set : sets) {
        const std::string name = LightingSet::DataName(set->Scene);
        engine::Resources::RegisterData<LightingSet>(name, std::move(set));
    }
    return true;
}

bool LightingTemplates::RegisterAll() {
    return RegisterAll(DefaultFolder());
}

}  // namespace vd
