#pragma once

#include <string>
#include <string_view>

#include "core/singletons/ZorvSingleManager.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace vd {

// Turns a copy of a wheel-collider car into one that only shows motion: a see-through ghost that
// replays a recording, a replay car that looks like the real one, or a bare car from a template
// with its driving parts taken off.
class CarUtils : public ZorvSingleManager<CarUtils> {
public:
    CarUtils() = default;
    CarUtils(const CarUtils& other) = default;

    // The tint a ghost's presentation fades toward, (90, 255, 255, 47) of 255.
    static constexpr float kGhostTint[4] = {0.3529412f, 1.0f, 1.0f, 0.18431373f};

    engine::GameObject* CreateGhostCar(engine::GameObject* source, std::string_view layerName);
    engine::GameObject* CreateReplayCar(engine::GameObject* source, std::string_view layerName);
    void LoadNullVehicle(std::string_view aResourceName, engine::GameObject*& vehicle, const engine::Vector3& position,
                         const engine::Vector3& rotation, std::string_view layerName);
    void RemoveComponents(engine::GameObject*& vehicle);
    void DestroyImmadiateSafe(engine::Transform* transform);
    void DestroyImmadiateSafe(engine::GameObject* object);

    // The child of that name directly under the parent, or nothing.
    static engine::Transform* Child(const engine::Transform* parent, std::string_view name);
};

}  // namespace vd
