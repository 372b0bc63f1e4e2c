/*
 * Converts points between world, viewport and screen space for a view that is registered with the
 * render server while it is in the world. The screen conversions scale by the pixel size and hand
 * over to the viewport ones, which share HalfHeightAt for the extent of the view at a given depth.
 * Rays are built on ViewportToWorldPoint. These conversions work from the transform and the public
 * settings, not from the two matrices, so a change to the projection has to be made in both
 * places.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderServer.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace engine {

Camera* Camera::main() { return Engine::Current().render().mainCamera(); }

void Camera::OnEnterWorld() { Engine::Current().render().Register(this); }

void Camera::OnExitWorld() {
    // Teardown may run when no engine is current; there is then nothing to unregister from.
    if (Engine* engine = Engine::CurrentOrNull()) engine->render().Unregister(this);
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::aspect() const {
    if (mAspect > 0.0f) return mAspect;
    const int h = pixelHeight();
    // A screen without height would divide by zero, so it counts as square.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    const Matrix4x4 view = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
    // Camera space looks down -z, as the projection expects.
    return Matrix4x4::Scale(Vector3{1.0f, 1.0f, -1.0f}) * view;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

float Camera::HalfHeightAt(float distance) const {
    if (orthographic) return orthographicSize;
    // The field of view spans the full height, hence the half angle: 60 degrees at distance 10
    // gives 10 * tan(30 degrees), about 5.77.
    return distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = transform();
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    const float halfH = HalfHeightAt(local.z);
    const float halfW = halfH * aspect();
    // In perspective the view shrinks to a point at the camera's own depth; the centre is returned
    // instead of dividing by zero.
    if (halfH == 0.0f) return {0.5f, 0.5f, local.z};
    return {0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform* t = transform();
    const float halfH = HalfHeightAt(viewport.z);
    const float halfW = halfH * aspect();
    // Reverses WorldToViewportPoint by taking 0..1 to -1..1: viewport x 0.75 becomes 0.5, half of
    // halfW to the right of centre.
    const Vector3 local{(viewport.x * 2.0f - 1.0f) * halfW, (viewport.y * 2.0f - 1.0f) * halfH,
                        viewport.z};
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    return ViewportToWorldPoint(
        {w > 0 ? screen.x / w : 0.5f, h > 0 ? screen.y / h : 0.5f, screen.z});
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform()->forward());
    // Perspective rays fan out from the camera's position, while orthographic ones all run along
    // forward.
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    // The z given here is unused: ViewportPointToRay puts the near plane's distance in its place.
    return ViewportPointToRay({w > 0 ? screen.x / w : 0.5f, h > 0 ? screen.y / h : 0.5f, 0.0f});
}

}  // namespace engine
