#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/render/RenderKinds.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };

// A scene light: plain settings the renderer reads.
class Light : public Behaviour {
public:
    Light() = default;
    Light(const Light& other) = default;

    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;  // degrees, full cone
    int cullingMask = -1;     // every layer
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1.0f;

protected:
    // The render server draws it while it is in the world.
    void OnEnterWorld() override;
    void OnExitWorld() override;
};

}  // namespace engine
