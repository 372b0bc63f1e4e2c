/*
 * Reads and writes the one settings object held by the current engine. Each accessor goes through
 * data(), so a change shows at the next read, and values are stored as given, with no range check
 * or ordering of the fog distances.
 */
#include "engine/render/RenderSettings.h"

#include "engine/app/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace engine {

RenderSettingsData& RenderSettings::data() {
    // Looked up on each call and not cached, so the settings follow whichever engine is current.
    return Engine::Current().renderSettings();
}

Color RenderSettings::ambientLight() {
    return data().ambientLight;
}
void RenderSettings::SetAmbientLight(const Color& color) {
    data().ambientLight = color;
}
float RenderSettings::ambientIntensity() {
    return data().ambientIntensity;
}
void RenderSettings::SetAmbientIntensity(float intensity) {
    data().ambientIntensity = intensity;
}

bool RenderSettings::fog() {
    return data().fog;
}
void RenderSettings::SetFog(bool on) {
    data().fog = on;
}
Color RenderSettings::fogColor() {
    return data().fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    data().fogColor = color;
}
FogMode RenderSettings::fogMode() {
    return data().fogMode;
}
void RenderSettings::SetFogMode(FogMode mode) {
    data().fogMode = mode;
}
float RenderSettings::fogDensity() {
    return data().fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    data().fogDensity = density;
}
float RenderSettings::fogStartDistance() {
    return data().fogStartDistance;
}
void RenderSettings::SetFogStartDistance(float distance) {
    data().fogStartDistance = distance;
}
float RenderSettings::fogEndDistance() {
    return data().fogEndDistance;
}
void RenderSettings::SetFogEndDistance(float distance) {
    data().fogEndDistance = distance;
}

std::shared_ptr<Material> RenderSettings::skybox() {
    return data().skybox;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) {
    data().skybox = std::move(material);
}
Light* RenderSettings::sun() {
    return data().sun.get();
}
void RenderSettings::SetSun(Light* light) {
    // Kept as a Ref, not an owning pointer type like the skybox's; sun() unwraps it again.
    data().sun = Ref<Light>(light);
}

void RenderSettings::Reset() {
    // Overwrites the object in place, so references to it stay valid. The skybox and sun are
    // cleared too, and fog is off again with its end distance at 300.
    data() = RenderSettingsData{};
}

}  // namespace engine
