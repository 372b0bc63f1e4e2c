#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {

class Material;
class Light;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The scene's lighting and fog, as the race and menu scenes set them. One set per engine.
struct RenderSettingsData {
    Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    float ambientIntensity = 1.0f;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    std::shared_ptr<Material> skybox;
    Ref<Light> sun;
};

// Static access to the running engine's render settings. The ambient sky colour is the ambient
// light under another name.
class RenderSettings {
public:
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);
    static Color ambientSkyColor() { return ambientLight(); }
    static void SetAmbientSkyColor(const Color& color) { SetAmbientLight(color); }
    static float ambientIntensity();
    static void SetAmbientIntensity(float intensity);

    static bool fog();
    static void SetFog(bool on);
    static Color fogColor();
    static void SetFogColor(const Color& color);
    static FogMode fogMode();
    static void SetFogMode(FogMode mode);
    static float fogDensity();
    static void SetFogDensity(float density);
    static float fogStartDistance();
    static void SetFogStartDistance(float distance);
    static float fogEndDistance();
    static void SetFogEndDistance(float distance);

    static std::shared_ptr<Material> skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
    static Light* sun();
    static void SetSun(Light* light);

    // Everything back to the defaults (a scene load that brings its own lighting starts here).
    static void Reset();

    static RenderSettingsData& data();
};

}  // namespace engine
