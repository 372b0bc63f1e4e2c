#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/ZorvSingleManager.h"
#include "core/timers/CoroutineThread.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "profile/RaceContext.h"
#include "vehicle/looks/IRoadReflections.h"

namespace engine {
class Light;
}

namespace vd {

struct LightingSet;

// The six lighting presets of a race scene: 0 and 1 morning, 2 and 3 evening, 4 and 5 midnight,
// the second of each pair the B variant. One is picked when the race starts; the tunnel fades
// move the ambient light and the sun toward the first midnight preset and back.
class TimeOfDayManager : public ZorvSingleManager<TimeOfDayManager>, public IRoadReflections {
public:
    static constexpr int kPresetCount = 6;
    static constexpr int kColorArrays = 25;
    static constexpr float kTunnelFadeSeconds = 3.0f;  // of scaled time
    static constexpr float kTunnelLoopSeconds = 3.2f;  // of real time
    // The built-in shaders of the day and night swap.
    static constexpr const char* kDayShader = "Diffuse Fast";
    static constexpr const char* kNightShader = "Self-Illumin Diffuse";

    TimeOfDayManager() = default;
    TimeOfDayManager(const TimeOfDayManager& other);

    // --- Scene values ---
    bool UseTimeOfDay = false;  // preview: light with TimeOfDay and re-apply every frame
    int TimeOfDay = 1;
    engine::Ref<engine::Light> Sun;  // the render settings' sun when unset
    std::vector<engine::Color> AmbientColor, FogColor, DirectionalLightColor;
    std::vector<float> DirectionalLightIntensity;
    std::vector<engine::MaterialPtr> SkyBox;
    std::vector<engine::MaterialPtr> DayNightChangeShaders;
    std::vector<std::shared_ptr<engine::Texture>> NightLumTextures;  // may be shorter
    std::vector<engine::MaterialPtr> Materials;
    // Colour k of each preset for Materials[k] (the scene's Color0 ... Color24).
    std::vector<std::vector<engine::Color>> MaterialColors;

    // The race the scene is lit for (its level and time of day); set as the scene is built,
    // before the first frame picks the preset.
    void SetRace(const RaceContext& race) { mRace = race; }
    const RaceContext& Race() const { return mRace; }

    // Takes the scene's presets and materials (the arrays above).
    void UseLighting(const LightingSet& lighting);
    // The registered lighting of the scene, else of the race's level; false (and one log line)
    // when there is none.
    bool LoadSceneLighting(std::string_view scene);

    void SetLightings();
    int GetIndex() const { return mCurrentIndex; }
    int GetNormalizedIndex() const { return mCurrentIndex < 0 ? 0 : mCurrentIndex % 2; }
    engine::Vector3 LensFlareOffset() const { return mLensFlareOffset; }
    bool InTunnel() const { return mInTunnel; }
    float LerpValue() const { return mLerpVal; }
    // Fades toward the tunnel lighting (tunnelIn) or back to the race's preset. Only a change
    // acts; the in-tunnel flag flips at the end of the fade; nothing happens at midnight.
    void SetTunnel(bool tunnelIn, bool intencityDegree);
    void SetMorning() {}
    void SetEvening() {}
    void SetMidnight() {}

    // The preset index of a race's time of day (1 to 3; anything else is morning) and variant.
    static int PresetIndex(int timeOfDay, bool variantB);

    // The reflection of the roadside stretch behind a collider, under the preset in use.
    bool Find(const engine::BoxCollider* hit, RoadReflection& out) override;

    void Start() override;
    void Update() override;

private:
    engine::Light* SunLight() const;
    // Logs once per array when one is too short for the index.
    bool Has(std::size_t size, int index, const char* name);

    RaceContext mRace;
    engine::Vector3 mLensFlareOffset{0.0f, 0.0f, 0.0f};
    int mCurrentIndex = -1;
    bool mInTunnel = false;
    CoroutineThread mTunnelLightChangeThread;
    float mLerpVal = 0.0f;
    // Where the running tunnel fade goes (one fade at a time: a new one cancels the last).
    engine::Color mTunnelAmbient;
    float mTunnelIntensity = 0.0f;
    bool mTunnelIn = false;
    std::vector<std::string> mReported;
};

}  // namespace vd
