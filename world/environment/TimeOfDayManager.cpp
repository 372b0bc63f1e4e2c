/*
 * Picks one lighting preset for the race and writes it to the render settings, the sun and the
 * scene's materials. UseLighting can fill the arrays, directly or through LoadSceneLighting; Start
 * then calls SetLightings, which settles mCurrentIndex. Find hands that index to the road
 * reflections and SetTunnel returns to it on leaving a tunnel, so the race and the arrays must be
 * in place before Start.
 */
#include "world/environment/TimeOfDayManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "world/environment/LightingSet.h"
#include "world/road/RoadCubeMapInfo.h"

namespace vd {

// A copy fades on its own.
TimeOfDayManager::TimeOfDayManager(const TimeOfDayManager& other)
    : ZorvSingleManager<TimeOfDayManager>(other), IRoadReflections(other),
      UseTimeOfDay(other.UseTimeOfDay), TimeOfDay(other.TimeOfDay), Sun(other.Sun),
      AmbientColor(other.AmbientColor), FogColor(other.FogColor),
      DirectionalLightColor(other.DirectionalLightColor),
      DirectionalLightIntensity(other.DirectionalLightIntensity), SkyBox(other.SkyBox),
      DayNightChangeShaders(other.DayNightChangeShaders), NightLumTextures(other.NightLumTextures),
      Materials(other.Materials), MaterialColors(other.MaterialColors), mRace(other.mRace) {}

bool TimeOfDayManager::Find(const engine::BoxCollider* hit, RoadReflection& out) {
    RoadCubeMapInfo* info = RoadCubeMapInfo::Find(hit);
    if (!info) return false;
    RoadCubeMapInfo::LightingPreset preset;
    preset.index = GetIndex();
    // Index 5 goes with the normalized index 1, the B variant; before the first SetLightings the
    // pair is -1 and 0.
    preset.normalizedIndex = GetNormalizedIndex();
    out.info = engine::Ref<engine::Behaviour>(info);
    out.cube = info->GetCube(preset);
    out.rotationSpeedConstant = info->RotationSpeedConstant;
    return true;
}

void TimeOfDayManager::Start() {
    SetLightings();
}

void TimeOfDayManager::Update() {
    // Outside the preview this must not run each frame: SetLightings would draw the variant again
    // and overwrite a running tunnel fade.
    if (UseTimeOfDay) SetLightings();
}

void TimeOfDayManager::UseLighting(const LightingSet& lighting) {
    // Cleared first, so a second call replaces the old values instead of adding to them. The scene
    // does not change until SetLightings runs.
    AmbientColor.clear();
    FogColor.clear();
    DirectionalLightColor.clear();
    DirectionalLightIntensity.clear();
    SkyBox.clear();
    for (const LightingSet::Preset& p : lighting.Presets) {
        AmbientColor.push_back(p.Ambient);
        FogColor.push_back(p.Fog);
        DirectionalLightColor.push_back(p.SunColor);
        DirectionalLightIntensity.push_back(p.SunIntensity);
        SkyBox.push_back(p.SkyBox);
    }
    DayNightChangeShaders.clear();
    NightLumTextures.clear();
    for (const auto& m : lighting.DayNight) {
        DayNightChangeShaders.push_back(m.Material);
        // Pushed even when empty, so that entry k here still belongs to material k.
        NightLumTextures.push_back(m.NightLumTexture);
    }
    Materials.clear();
    MaterialColors.clear();
    for (const auto& m : lighting.Colored) {
        Materials.push_back(m.Material);
        MaterialColors.emplace_back(m.Colors.begin(), m.Colors.end());
    }
}

bool TimeOfDayManager::LoadSceneLighting(std::string_view scene) {
    auto data = engine::Resources::LoadData<LightingSet>(LightingSet::DataName(scene));
    // The fallback reads the race, so SetRace has to come first. With neither asset found the
    // arrays keep their former contents.
    if (!data) data = engine::Resources::LoadData<LightingSet>(LightingSet::DataName(mRace.Level));
    if (!data) {
        engine::Log::Warning("TimeOfDayManager: no lighting for the scene " + std::string(scene));
        return false;
    }
    UseLighting(*data);
    return true;
}

int TimeOfDayManager::PresetIndex(int timeOfDay, bool variantB) {
    if (timeOfDay < 1 || timeOfDay > 3) timeOfDay = 1;
    // Evening, 2, gives 2 * 2 - 2 = 2, or 3 for variant B; an out-of-range 7 counts as 1 and gives
    // 0 or 1.
    return 2 * timeOfDay - 2 + (variantB ? 1 : 0);
}

engine::Light* TimeOfDayManager::SunLight() const {
    if (engine::Light* sun = Sun.get()) return sun;
    return engine::RenderSettings::sun();
}

bool TimeOfDayManager::Has(std::size_t size, int index, const char* name) {
    if (index >= 0 && static_cast<std::size_t>(index) < size) return true;
    // Keyed by name alone, so a second bad index in the same array stays silent. SetLightings runs
    // every frame in the preview and would otherwise flood the log.
    if (std::find(mReported.begin(), mReported.end(), name) == mReported.end()) {
        mReported.emplace_back(name);
        engine::Log::Warning(std::string("TimeOfDayManager: ") + name + " has no entry " +
                             std::to_string(index) + "; skipped");
    }
    return false;
}

void TimeOfDayManager::SetLightings() {
    int i;
    if (UseTimeOfDay) {
        // Here TimeOfDay is a preset index from 0 to 5, not the race's 1 to 3.
        i = std::clamp(TimeOfDay, 0, kPresetCount - 1);
    } else {
        // The variant is a local draw: the two players of a duel may see different ones.
        const bool variantB = engine::Random::Range(0, 100) >= 51;
        i = PresetIndex(mRace.TimeOfDayNumber(), variantB);
    }
    mCurrentIndex = i;

    if (Has(AmbientColor.size(), i, "AmbientColor"))
        engine::RenderSettings::SetAmbientSkyColor(AmbientColor[i]);
    if (Has(FogColor.size(), i, "FogColor")) engine::RenderSettings::SetFogColor(FogColor[i]);
    if (Has(SkyBox.size(), i, "SkyBox")) engine::RenderSettings::SetSkybox(SkyBox[i]);
    if (engine::Light* sun = SunLight()) {
        if (Has(DirectionalLightColor.size(), i, "DirectionalLightColor"))
            sun->color = DirectionalLightColor[i];
        if (Has(DirectionalLightIntensity.size(), i, "DirectionalLightIntensity"))
            sun->intensity = DirectionalLightIntensity[i];
    }

    const bool morning = i < 2;
    const engine::Shader day = engine::Shader::Find(kDayShader);
    const engine::Shader night = engine::Shader::Find(kNightShader);
    for (std::size_t k = 0; k < DayNightChangeShaders.size(); ++k) {
        engine::Material* material = DayNightChangeShaders[k].get();
        if (!material) continue;
        if (morning) {
            material->SetShader(day);
            engine::Log::Info(std::string("SHADER ") + day.name());
            continue;
        }
        material->SetShader(night);
        // Without a texture the night shader is still set, but _Illum and _Emission are left as
        // they were.
        if (k < NightLumTextures.size() && NightLumTextures[k]) {
            material->SetTexture("_Illum", NightLumTextures[k]);
            material->SetFloat("_Emission", 1.0f);
            engine::Log::Info(std::string("SHADER ") + night.name());
        }
    }

    // Called just for its warning: with 5 materials and 3 colour arrays it asks for entry 4 of 3
    // and logs that, and the loop below handles the first 3.
    if (MaterialColors.size() < Materials.size())
        Has(MaterialColors.size(), static_cast<int>(Materials.size()) - 1, "MaterialColors");
    const std::size_t colored = std::min(Materials.size(), MaterialColors.size());
    for (std::size_t k = 0; k < colored; ++k) {
        engine::Material* material = Materials[k].get();
        const std::string name = "Color" + std::to_string(k);
        if (material && Has(MaterialColors[k].size(), i, name.c_str()))
            material->SetColor(MaterialColors[k][i]);
    }
}

void TimeOfDayManager::SetTunnel(bool tunnelIn, bool /*intencityDegree*/) {
    if (tunnelIn == mInTunnel) return;
    if (mCurrentIndex > 3) return;
    // An evening race on preset 3 fades to 4 going in and back to 3 coming out.
    const int target = tunnelIn ? 4 : mCurrentIndex;
    if (!Has(AmbientColor.size(), target, "AmbientColor") ||
        !Has(DirectionalLightIntensity.size(), target, "DirectionalLightIntensity"))
        return;
    mTunnelAmbient = AmbientColor[target];
    mTunnelIntensity = DirectionalLightIntensity[target];
    mTunnelIn = tunnelIn;

    mLerpVal = 0.0f;
    mTunnelLightChangeThread.Cancel();
    // The fade reads its goal from the members, so its steps need no memory of their own.
    mTunnelLightChangeThread.Tick(
        this, kTunnelLoopSeconds,
        [this] {
            const float t = engine::Mathf::Clamp01(mLerpVal);
            // Smoothstep: t = 0.25 gives about 0.156 and t = 0.5 gives 0.5. It is applied to the
            // gap left from the current light, not from the starting one, so the steps compound
            // and at usual frame rates the goal is nearly reached long before t is 1.
            const float s = 3.0f * t * t - 2.0f * t * t * t;
            const engine::Color current = engine::RenderSettings::ambientSkyColor();
            engine::RenderSettings::SetAmbientSkyColor(current + (mTunnelAmbient - current) * s);
            if (engine::Light* sun = SunLight())
                sun->intensity += (mTunnelIntensity - sun->intensity) * s;
            if (mLerpVal < 1.0f) mLerpVal += engine::Time::deltaTime() / kTunnelFadeSeconds;
        },
        [this] {
            // Scaled time may lag behind the real-time loop and leave the steps short, so the goal
            // is set exactly here before the flag that SetTunnel checks flips.
            engine::RenderSettings::SetAmbientSkyColor(mTunnelAmbient);
            if (engine::Light* sun = SunLight()) sun->intensity = mTunnelIntensity;
            mInTunnel = mTunnelIn;
        });
}

}  // namespace vd
