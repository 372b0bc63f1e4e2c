#pragma once

#include <memory>

#include "core/singletons/ZorvSinglePrefab.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Texture.h"

namespace vd {

// The one shared asset of the car's reflections: the garage cube map and the glass textures of
// the three views. Made from the object template "PlayerVehicleShaderAdjustmentData".
class PlayerVehicleShaderAdjustmentData : public ZorvSinglePrefab<PlayerVehicleShaderAdjustmentData> {
public:
    PlayerVehicleShaderAdjustmentData() = default;
    PlayerVehicleShaderAdjustmentData(const PlayerVehicleShaderAdjustmentData& other) = default;

    engine::CubemapPtr GarageCubemap;
    std::shared_ptr<engine::Texture> GlassMainTexExterrior, GlassAlphaTexExterrior;
    std::shared_ptr<engine::Texture> GlassMainTexInterrior, GlassAlphaTexInterrior;
    std::shared_ptr<engine::Texture> GlassMainTexGarage, GlassAlphaTexGarage;
};

}  // namespace vd
