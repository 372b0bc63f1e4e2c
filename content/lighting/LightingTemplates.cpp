/*
 * Turns the JSON lighting description of each race scene into a LightingSet and registers the sets
 * as engine data. LoadFile reads the text, and Parse fills a set through a FieldReader, generating
 * the sky cube maps and night textures on the way. Faults are gathered rather than stopping the
 * read, so one run reports as many as it can, and a set is handed out only when its list of faults
 * is empty. RegisterAll loads all the scenes before it registers the first, so a bad file leaves
 * nothing half registered.
 */
#include "content/lighting/LightingTemplates.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include <nlohmann/json.hpp>

#include "content/ContentFolder.h"
#include "content/fields/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Resources.h"
#include "world/environment/TimeOfDayManager.h"

namespace vd {
namespace {

// The position in this order carries meaning: Sky picks day, evening or midnight from the index,
// and the colours of a colour material are stored under the same index.
constexpr std::size_t kPresets = 6;
constexpr float kMaxSunIntensity = 8.0f;
constexpr int kSkySize = 64;
constexpr int kNightSkySize = 128;  // a star a texel

// Reads a required [r, g, b] array and sets alpha to 1. `out` is written only when all three
// components lie in 0 to 1, so on false the caller's colour is untouched and the fault is already
// recorded.
bool ReadColor(FieldReader& r, const Field& f, std::string_view key, engine::Color& out) {
    std::vector<float> c;
    if (!r.FloatArray(f, key, c)) return false;
    const std::string field = FaultList::Join(f.path, key);
    // The count must be checked before the loop below, which indexes three components.
    if (c.size() != 3) {
        r.Fault(field, "needs three components (red, green, blue)");
        return false;
    }
    bool ok = true;
    // Goes on past a bad component so that each one gets its own fault, named by its index. The
    // negated test also refuses NaN.
    for (std::size_t i = 0; i < 3; ++i) {
        if (!(c[i] >= 0.0f && c[i] <= 1.0f)) ok = false;
        r.Between(FaultList::Index(field, i), c[i], 0.0f, 1.0f);
    }
    if (ok) out = engine::Color(c[0], c[1], c[2], 1.0f);
    return ok;
}

// Where a texel of a cube face looks, for a face whose row 0 is its bottom (as the sky is
// painted): the face's own axes, s to the right and t downward.
engine::Vector3 Direction(engine::CubemapFace face, int x, int y, int size) {
    // The half texel samples texel centres, so with size 64 the values run from -0.984 to 0.984
    // and never reach the edge. For PositiveZ, x = 63 and y = 63 give sc = 0.984 and tc = -0.984,
    // so d is (0.984, 0.984, 1) before normalizing: the last row looks up.
    const float sc = 2.0f * (static_cast<float>(x) + 0.5f) / static_cast<float>(size) - 1.0f;
    const float tc = 1.0f - 2.0f * (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
    using F = engine::CubemapFace;
    engine::Vector3 d;
    switch (face) {
        case F::PositiveX: d = {1.0f, -tc, -sc}; break;
        case F::NegativeX: d = {-1.0f, -tc, sc}; break;
        case F::PositiveY: d = {sc, 1.0f, tc}; break;
        case F::NegativeY: d = {sc, -1.0f, -tc}; break;
        case F::PositiveZ: d = {sc, -tc, 1.0f}; break;
        case F::NegativeZ: d = {-sc, -tc, -1.0f}; break;
    }
    return d.normalized();
}

// A hash of a texel into [0, 1), for the stars.
float Speck(int face, int x, int y) {
    // Unsigned arithmetic wraps on overflow, which is well defined, so a texel gets the same value
    // on each run.
    std::uint32_t h = static_cast<std::uint32_t>(face) * 73856093u ^ static_cast<std::uint32_t>(x) * 19349663u ^
                      static_cast<std::uint32_t>(y) * 83492791u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps 16 bits, so the largest result is 65535/65536, just under 1.
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65536.0f;
}

// The sky of a preset: the horizon colour shading to the zenith colour overhead, and ahead of
// the road the sun high by day, low and large in the evening, or the moon among stars at
// midnight (presets 0-1, 2-3 and 4-5).
engine::MaterialPtr Sky(const std::string& name, std::size_t preset, const engine::Color& zenith,
                        const engine::Color& horizon, const engine::Color& sunColor) {
    const bool night = preset >= 4, evening = preset == 2 || preset == 3;
    const int size = night ? kNightSkySize : kSkySize;
    // Normalized because the dot product with a texel's direction is compared with a cosine below.
    // The heights come to about 29 degrees by day, 4 in the evening and 22 at midnight.
    const engine::Vector3 sun = (night ? engine::Vector3{0.35f, 0.42f, 1.0f}
                                 : evening ? engine::Vector3{-0.3f, 0.07f, 1.0f}
                                           : engine::Vector3{0.35f, 0.6f, 1.0f})
                                    .normalized();
    // The disc's half-angle as a cosine, and how wide its glow spreads.
    const float disc = night ? 0.9992f : evening ? 0.9985f : 0.9990f;
    // A lower power fades more slowly away from the sun: where the cosine is 0.9, power 6 leaves
    // 0.53 of the glow and power 24 only 0.08.
    const float glowPower = evening ? 6.0f : 24.0f;
    const engine::Color discColor = night ? engine::Color(0.92f, 0.93f, 0.98f, 1.0f)
                                    : evening ? engine::Color(1.0f, 0.72f, 0.38f, 1.0f)
                                              : engine::Color(1.0f, 0.98f, 0.9f, 1.0f);
    auto cube = std::make_shared<engine::Cubemap>(size);
    // The stars stay sharp points.
    if (night) cube->filterMode = engine::FilterMode::Point;
    using F = engine::CubemapFace;
    // Counts along with the faces only to feed Speck, so that each face gets its own pattern of
    // stars.
    int faceIndex = 0;
    for (F face : {F::PositiveX, F::NegativeX, F::PositiveY, F::NegativeY, F::PositiveZ, F::NegativeZ}) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const engine::Vector3 d = Direction(face, x, y, size);
                const float up = std::clamp(d.y * 0.5f + 0.5f, 0.0f, 1.0f);
                // Together with the line above this is d.y limited to 0 to 1, so everything below
                // the horizon has the plain horizon colour. The square root brings the zenith
                // colour in early: at d.y = 0.25 the blend is already half way.
                const float t = std::clamp((up - 0.5f) * 2.0f, 0.0f, 1.0f);
                engine::Color c = horizon + (zenith - horizon) * std::sqrt(t);
                const float toSun = engine::Vector3::Dot(d, sun);
                // The test for a positive cosine keeps the glow to the sun's half of the sky. At
                // night the glow takes the moon's colour, so the preset's sun colour has no part
                // in a midnight sky.
                if (toSun > 0.0f && !night) c = c + sunColor * (0.45f * std::pow(toSun, glowPower));
                if (toSun > 0.0f && night) c = c + discColor * (0.08f * std::pow(toSun, 60.0f));
                // The disc is drawn over the glow and wins over a star. Stars begin a little above
                // the horizon and take about 6 texels in 1000. Their brightness comes from a
                // second hash (face + 7), since the first is below 0.006 for each star and would
                // make them all equally dim.
                if (toSun > disc) c = discColor;
                else if (night && d.y > 0.08f && Speck(faceIndex, x, y) < 0.006f)
                    c = engine::Color(0.85f, 0.87f, 0.95f, 1.0f) * (0.5f + 0.5f * Speck(faceIndex + 7, x, y));
                // Adding the glow can push a channel above 1, and the arithmetic may have changed
                // alpha, so both are put right before the texel is stored.
                c.r = std::min(c.r, 1.0f), c.g = std::min(c.g, 1.0f), c.b = std::min(c.b, 1.0f), c.a = 1.0f;
                cube->SetPixel(face, x, y, c);
            }
        ++faceIndex;
    }
    auto material = engine::Material::Create("Skybox/Cubemap");
    material->SetName(name);
    material->SetTexture("_Tex", cube);
    material->SetColor("_Tint", engine::Color::white());
    return material;
}

// Makes a texture of one colour throughout, so the glow is even whatever texture coordinates a
// mesh has.
std::shared_ptr<engine::Texture> Illumination(const engine::Color& glow) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, glow);
    texture->Apply();
    return texture;
}

}  // namespace

// `fileName` serves to name the file in faults, while `scene` is stored in the set and begins the
// names of its skies.
LightingTemplates::Result LightingTemplates::Parse(std::string_view text,
                                                   std::string_view fileName,
                                                   std::string_view scene) {
    FieldReader r{std::string(fileName)};
    Result result;
    auto set = std::make_shared<LightingSet>();
    set->Scene = std::string(scene);
    const Field root = r.Parse(text);
    // Without a root object there is nothing to read, and the result carries just the fault from
    // parsing.
    if (root) {
        r.OnlyKnown(root, {"description", "presets", "dayNightMaterials", "colorMaterials"});
        std::string description;
        r.String(root, "description", description, "");

        const Field presets = r.Array(root, "presets");
        // A missing or mistyped array already has its fault, so the count is judged only when the
        // array was found.
        if (presets && r.Size(presets) != kPresets)
            r.Fault("presets", "needs six presets (morning A and B, evening A and B, midnight A "
                               "and B), not " + std::to_string(r.Size(presets)));
        // Capped so that `i` stays inside the presets of the set. With eight given, the count is a
        // fault, yet the first six are still read to report their own faults.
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
            // The range is checked only after a successful read, otherwise a value that is not
            // from the file would be judged.
            if (r.Float(f, "sunIntensity", p.SunIntensity))
                r.Between(FaultList::Join(f.path, "sunIntensity"), p.SunIntensity, 0.0f,
                          kMaxSunIntensity);
            engine::Color zenith, horizon;
            // Both colours are read before either result is tested; joining the calls with &&
            // would skip the second one's faults when the first fails.
            const bool hasZenith = ReadColor(r, f, "skyZenith", zenith);
            const bool hasHorizon = ReadColor(r, f, "skyHorizon", horizon);
            // Must follow the reading of sunColor, which tints the glow. For scene "Desert" and i
            // = 3 this makes "DesertSky3", an evening sky.
            if (hasZenith && hasHorizon)
                p.SkyBox = Sky(std::string(scene) + "Sky" + std::to_string(i), i, zenith, horizon, p.SunColor);
        }

        // Shared by both material lists below, so a name used once in each is also a duplicate.
        std::set<std::string> names;
        auto material = [&](const Field& f, const std::string& name) {
            const std::string field = FaultList::Join(f.path, "name");
            r.NotEmpty(field, name);
            // An empty name has its fault from the line above and is kept out of the set, so
            // several empty names are not reported as duplicates too.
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
            // The glow is optional, but ReadColor treats its key as required, hence the test
            // first. A glow that is present but wrong is still a fault.
            if (r.Has(f, "nightGlow")) {
                engine::Color glow;
                if (ReadColor(r, f, "nightGlow", glow)) entry.NightLumTexture = Illumination(glow);
            }
            set->DayNight.push_back(std::move(entry));
        }

        const Field colored = r.Array(root, "colorMaterials");
        // Too many materials is a fault, but the loop needs no cap as the presets do, because
        // entries are appended to a growing list.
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
                // ReadColor looks a colour up by key, and these are array elements, so its checks
                // are repeated here by hand. `!c` comes first because the value pointer may be
                // null.
                if (!c || !c.value->is_array() || c.value->size() != 3) {
                    r.Fault(field, "needs three components (red, green, blue)");
                    continue;
                }
                // The zeros matter: a failed ReadFloat leaves its target alone, so the range check
                // below sees 0, which is in range, and adds no second fault. A component of 1.5 is
                // read and then gets the range fault.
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
    // With any fault the partly filled set is dropped and `lighting` stays null.
    if (result.errors.empty()) result.lighting = std::move(set);
    return result;
}

LightingTemplates::Result LightingTemplates::LoadFile(const std::filesystem::path& file,
                                                      std::string_view scene) {
    Result result;
    std::string text;
    // A file that cannot be read returns here with its fault and no lighting.
    if (!ReadDataFile(file, text, result.errors)) return result;
    return Parse(text, file.filename().string(), scene);
}

std::filesystem::path LightingTemplates::DefaultFolder() {
    return ContentFolder::Path() / "lighting";
}

bool LightingTemplates::RegisterAll(const std::filesystem::path& folder) {
    // Holds the finished sets until every scene has been read, so that nothing is registered
    // before all the faults are known.
    std::vector<std::shared_ptr<LightingSet>> sets;
    std::vector<std::string> errors;
    for (std::string_view scene : kScenes) {
        Result result = LoadFile(folder / (std::string(scene) + ".json"), scene);
        errors.insert(errors.end(), result.errors.begin(), result.errors.end());
        if (result.ok()) sets.push_back(result.lighting);
    }
    if (!FaultList::LogAll("Lighting data", errors, "no lighting was registered")) return false;
    for (auto& set : sets) {
        // Taken in a statement of its own because the next line moves `set` away; the order in
        // which arguments are evaluated is not fixed, so reading the scene there could meet an
        // empty pointer.
        const std::string name = LightingSet::DataName(set->Scene);
        engine::Resources::RegisterData<LightingSet>(name, std::move(set));
    }
    return true;
}

bool LightingTemplates::RegisterAll() {
    return RegisterAll(DefaultFolder());
}

}  // namespace vd
