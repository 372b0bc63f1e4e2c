#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine::ui {
class UISprite;
}

namespace vd {

// A dashboard component that holds its figures and does nothing.
class CarDashboardController : public engine::Behaviour {
public:
    CarDashboardController() = default;
    CarDashboardController(const CarDashboardController& other) = default;

    engine::Ref<engine::ui::UISprite> Rpm;
    float MaxRpmValue = 8000.0f;
    float MinRpmValue = 100.0f;
    float MaxRpmFillValue = 0.75f;
    float MinRpmFillValue = 0.0f;

    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace vd
