/*
 * Places the camera each frame according to the current mode, then brings the audio listener, the
 * lens flare and the brightness up to date. Init supplies the anchors and the car; a mode whose
 * anchor is null leaves the view where it was. GameOver starts a timed flight along z, after which
 * the mode becomes Nothing and ViewStep no longer moves the camera. ViewStep has to come first in
 * LateUpdate, because the listener and the flare follow the position it sets.
 */
#include "world/cameras/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "vehicle/IVehicleControlInterface.h"
#include "world/environment/EnvManager.h"
#include "world/environment/TimeOfDayManager.h"

namespace vd {

using engine::Quaternion;
using engine::Vector3;

// A copy flies on its own.
CameraController::CameraController(const CameraController& other)
    : engine::Behaviour(other), LensFlare(other.LensFlare), LensFlareOffset(other.LensFlareOffset),
      Distance(other.Distance), Height(other.Height), Rotation(other.Rotation),
      AudioListnerObject(other.AudioListnerObject), RotationDamping(other.RotationDamping),
      BackDistance(other.BackDistance), BackHeight(other.BackHeight),
      BackRotation(other.BackRotation), mOriginalFOV(other.mOriginalFOV),
      mCameraFollowData(other.mCameraFollowData) {}

// The copy constructor takes these two references over unchanged, so they need remapping to the
// clone's own objects.
void CameraController::OnCloned(const engine::CloneMap& map) {
    map.Remap(LensFlare);
    map.Remap(AudioListnerObject);
}

void CameraController::Awake() {
    mCamera = gameObject()->GetComponent<engine::Camera>();
    if (engine::Camera* camera = mCamera.get()) mOriginalFOV = camera->fieldOfView;
}

void CameraController::OnEnable() {
    EnvManager::Instance()->SetCameraDriven(engine::Ref<engine::Behaviour>(this));
}

void CameraController::Init(engine::Transform* aTopCamRefPos, engine::Transform* aDriverPos,
                            engine::Transform* aHoodPos, engine::Transform* aBackPos,
                            IVehicleControlInterface* aVehicle) {
    mTopCamRefPos = aTopCamRefPos;
    mDriverPos = aDriverPos;
    mHoodPos = aHoodPos;
    mBackPos = aBackPos;
    mVehicle = engine::Ref<IVehicleControlInterface>(aVehicle);
    if (engine::Transform* flare = LensFlare.get()) flare->SetRotation(Quaternion::identity());
}

void CameraController::SetCameraMode(ECameraMode mode) {
    mTransition = true;
    mCameraMode = mode;
    // A mode can be set before Awake has run; calling it here finds the camera and records its
    // field of view before ViewStep overwrites it.
    if (!mCamera) Awake();
    engine::Camera* camera = mCamera.get();
    if (mode == ECameraMode::GameOver) {
        if (camera) camera->nearClipPlane = kNearClip;
        return;
    }
    // Choosing a mode other than GameOver cancels the pending end of a flight, and aOnComplete
    // with it, so callers cannot count on that callback.
    mGameOverFlyingDelayedInvoke.Cancel();
    const bool wide = mode == ECameraMode::RudavadUzori || mode == ECameraMode::Outside;
    if (camera) camera->nearClipPlane = wide ? kWideNearClip : kNearClip;
}

// Camera and listener move by the same amount, so the gap that ListenerStep works from is
// unchanged and the listener has no jump to catch up with.
void CameraController::Shift(float aDistance) {
    const Vector3 delta{0.0f, 0.0f, aDistance};
    transform()->SetPosition(transform()->position() + delta);
    if (engine::Transform* listener = AudioListnerObject.get())
        listener->SetPosition(listener->position() + delta);
    // A flight in progress goes on from the shifted place.
    mCameraGameOverStartPosition += delta;
}

void CameraController::GameOver(float aFlyVelocity, float aDuration,
                                std::function<void()> aOnComplete) {
    mCameraGameOverStartPosition = transform()->position();
    mCameraGameOverFlyZPos = 0.0f;
    mGameOverFlyVelocity = aFlyVelocity;
    SetCameraMode(ECameraMode::GameOver);
    mGameOverFlyingDelayedInvoke.InvokeLater(this, aDuration, [this, aOnComplete] {
        // The mode is set before the callback runs, so a mode chosen inside aOnComplete is not
        // overwritten.
        SetCameraMode(ECameraMode::Nothing);
        if (aOnComplete) aOnComplete();
    });
}

void CameraController::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    ViewStep(dt);
    ListenerStep(dt);
    if (engine::Transform* flare = LensFlare.get()) {
        // The check comes first so that Instance is not called once the manager has been
        // destroyed.
        const Vector3 offset = TimeOfDayManager::IsDestroyed()
                                   ? Vector3{0.0f, 0.0f, 0.0f}
                                   : TimeOfDayManager::Instance()->LensFlareOffset();
        flare->SetPosition(transform()->position() + offset);
    }
    EnvManager::Instance()->AdjustBrightness();
}

void CameraController::ViewStep(float dt) {
    engine::Transform* self = transform();
    engine::Camera* camera = mCamera.get();
    const CameraFollowData& f = mCameraFollowData;
    switch (mCameraMode) {
        case ECameraMode::Nothing:
            return;
        case ECameraMode::RudavadUzori: {
            engine::Transform* top = mTopCamRefPos.get();
            if (!top) return;
            const Vector3 p = top->position();
            // Takes x from the shake alone: the view follows the anchor in height and along z but
            // stays around x 0 when the anchor moves sideways.
            self->SetPosition({f.Shake.x, p.y + Height + f.TFRacer.CameraHeight + f.Shake.y,
                               p.z - Distance + f.TFRacer.CameraFar + f.Shake.z});
            self->SetRotation(top->rotation() *
                              Quaternion::Euler(Rotation + f.TFRacer.CameraTilt, 0.0f, 0.0f));
            if (camera) camera->fieldOfView = mOriginalFOV;
            return;
        }
        case ECameraMode::Outside: {
            engine::Transform* back = mBackPos.get();
            if (!back) return;
            // Only the yaw is damped. Position and rotation both use the damped value, so the
            // camera swings round behind the anchor in a turn while still facing the same way as
            // its offset. At yaw 0, dir is +z and the camera sits BackDistance behind on z.
            const float yaw = mDamperBackRotation.SmoothDampAngle(
                self->eulerAngles().y, back->eulerAngles().y, RotationDamping,
                engine::Mathf::Infinity, dt);
            const Vector3 dir = Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward();
            self->SetPosition(back->position() - dir * BackDistance +
                              Vector3{f.Back.CameraStrafe, BackHeight + f.Back.CameraHeight,
                                      f.Back.CameraFar} +
                              f.Shake);
            self->SetRotation(Quaternion::Euler(BackRotation + f.Back.CameraTilt, yaw, 0.0f));
            if (camera) camera->fieldOfView = f.Back.CameraFOV;
            return;
        }
        case ECameraMode::Inside:
        case ECameraMode::Hood: {
            // Inside and Hood differ only in where the camera sits. Both turn with the driver
            // anchor, which is why Hood needs it as well.
            engine::Transform* anchor =
                mCameraMode == ECameraMode::Inside ? mDriverPos.get() : mHoodPos.get();
            engine::Transform* driver = mDriverPos.get();
            if (!anchor || !driver) return;
            self->SetPosition(anchor->position() +
                              anchor->rotation() * Vector3{0.0f, 0.0f, f.Inside.CameraFar} +
                              f.Shake);
            // Covers a share of the remaining turn each frame: at dt 0.02 that is 0.14 of it.
            self->SetRotation(Quaternion::Slerp(self->rotation(), driver->rotation(), 7.0f * dt));
            if (camera) camera->fieldOfView = f.Inside.CameraFOV;
            return;
        }
        case ECameraMode::GameOver:
            // Distance flown is kept apart from the start position, so Shift can move the start in
            // mid-flight and the shake is never accumulated. At velocity 10, half a second gives 5
            // units.
            mCameraGameOverFlyZPos += mGameOverFlyVelocity * dt;
            self->SetPosition(mCameraGameOverStartPosition +
                              Vector3{f.Shake.x, f.Shake.y, mCameraGameOverFlyZPos + f.Shake.z});
            return;
    }
}

void CameraController::ListenerStep(float dt) {
    engine::Transform* listener = AudioListnerObject.get();
    if (!listener) return;
    const IVehicleControlInterface* car = mVehicle.get();
    const float speed = car ? car->GetSpeedMs() : 0.0f;
    // At 30 m/s and dt 0.02 the product is 0.6, which the clamp raises to 0.8. Without a car k is
    // also 0.8, and this lower limit keeps the division by k * k below away from zero.
    const float k = engine::Mathf::Clamp(speed * dt, 0.8f, 5.0f);
    const Vector3 camera = transform()->position();
    const float dz = camera.z - listener->position().z;
    // Behind the camera, the listener closes an eighth of the z gap plus k: a gap of 4 with k 0.8
    // gives a step of up to 1.3. Level with it or ahead, it aims k in front of the camera in steps
    // that shrink as k grows, 0.625 at k 0.8 but 0.016 at k 5.
    if (dz > 0.0f)
        listener->SetPosition(Vector3::MoveTowards(listener->position(), camera, dz * 0.125f + k));
    else
        listener->SetPosition(Vector3::MoveTowards(listener->position(),
                                                   camera + Vector3{0.0f, 0.0f, k}, 0.4f / (k * k)));
}

}  // namespace vd
