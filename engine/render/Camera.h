#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderKinds.h"

namespace engine {

// A view into the scene. It looks along its transform's forward (+z) with +y up; screen points
// are pixels from the bottom-left corner of the screen, with z the distance in front of the
// camera. The camera's scale is ignored.
class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera() = default;
    Camera(const Camera& other) = default;

    // The first enabled camera tagged "MainCamera" on an active object, or nothing.
    static Camera* main();

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    int cullingMask = -1;
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};

    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the screen unless set.
    float aspect() const;
    void SetAspect(float aspect) { mAspect = aspect; }
    void ResetAspect() { mAspect = 0.0f; }

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // Viewport points run from (0, 0) at the bottom-left to (1, 1) at the top-right.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

protected:
    // The render server draws it while it is in the world.
    void OnEnterWorld() override;
    void OnExitWorld() override;

private:
    float HalfHeightAt(float distance) const;

    float mAspect = 0.0f;  // 0: from the screen
};

}  // namespace engine
