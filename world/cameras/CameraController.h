#pragma once

#include <functional>

#include "core/smoothing/ZorvSmoothDampAngle.h"
#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "vehicle/CameraFollowData.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace vd {

class IVehicleControlInterface;

// The race camera: a high view over the middle of the road, a chase view, the driver's seat and
// the hood, and the flight along the road when the race is lost. After its own step it moves the
// audio listener after it, keeps the sun-flare anchor at its position and runs the
// environment's flare pass, so that every flare sees this frame's camera.
class CameraController : public engine::Behaviour {
public:
    enum class ECameraMode { Nothing = 0, RudavadUzori = 1, Outside = 2, Inside = 3, Hood = 4, GameOver = 5 };
    static constexpr float kWideNearClip = 0.3f;  // high and chase views
    static constexpr float kNearClip = 0.12f;     // the others

    CameraController() = default;
    CameraController(const CameraController& other);

    // --- Scene values ---
    engine::Ref<engine::Transform> LensFlare;
    engine::Vector3 LensFlareOffset{0.0f, 0.0f, 0.0f};  // read by nothing
    float Distance = 7.5f;  // high view: behind the top anchor
    float Height = 9.0f;
    float Rotation = 36.0f;  // degrees of pitch
    engine::Ref<engine::Transform> AudioListnerObject;
    float RotationDamping = 3.0f;  // s, chase view yaw
    float BackDistance = 10.0f;
    float BackHeight = 10.0f;
    float BackRotation = 3.0f;

    void Init(engine::Transform* aTopCamRefPos, engine::Transform* aDriverPos,
              engine::Transform* aHoodPos, engine::Transform* aBackPos,
              IVehicleControlInterface* aVehicle);
    void SetCameraMode(int mode) { SetCameraMode(static_cast<ECameraMode>(mode)); }
    void SetCameraMode(ECameraMode mode);
    ECameraMode CameraMode() const { return mCameraMode; }
    void SetPausedState(bool paused) { mPaused = paused; }
    void SetCameraFollowData(const CameraFollowData& data) { mCameraFollowData = data; }
    const CameraFollowData& FollowData() const { return mCameraFollowData; }
    // Floating origin: camera and listener move together along z.
    void Shift(float aDistance);
    // Flies on at aFlyVelocity for aDuration seconds of real time, then sets Nothing and calls
    // aOnComplete. Another mode set before the end cancels it (no completion then).
    void GameOver(float aFlyVelocity, float aDuration, std::function<void()> aOnComplete);

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void ViewStep(float dt);
    void ListenerStep(float dt);

    engine::Ref<engine::Camera> mCamera;
    float mOriginalFOV = 60.0f;
    bool mPaused = false;
    ECameraMode mCameraMode = ECameraMode::Nothing;
    float mGameOverFlyVelocity = 0.0f;
    DelayedInvoke mGameOverFlyingDelayedInvoke;
    engine::Ref<IVehicleControlInterface> mVehicle;
    engine::Ref<engine::Transform> mTopCamRefPos, mDriverPos, mHoodPos, mBackPos;
    engine::Vector3 mCameraGameOverStartPosition{0.0f, 0.0f, 0.0f};
    float mCameraGameOverFlyZPos = 0.0f;
    bool mTransition = false;
    ZorvSmoothDampAngle mDamperBackRotation;
    CameraFollowData mCameraFollowData;
};

}  // namespace vd
