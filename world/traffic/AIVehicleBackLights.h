#pragma once

#include <vector>

#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "vehicle/lamps/ILensFlareAdjust.h"

namespace engine {
class LensFlare;
class MeshRenderer;
class Transform;
struct Vector3;
}  // namespace engine

namespace vd {

class AIVehicle;

// The lamps of a traffic car: tail, brake, dipped and long-beam lamps and the two indicators
// with their blink cycle (0.6 s lit, 0.6 s dark, on real time), also used as hazard lights.
// The car writes the states and drives the indicators, the hazard switch and the long beam.
// After each frame the environment has it set every flare's brightness from the distance to the
// camera; a far car shows only the first two flares of a group, 1.4 times brighter.
class AIVehicleBackLights : public engine::Behaviour, public ILensFlareAdjust {
public:
    static constexpr float kBlinkHalf = 0.6f;  // s, real time

    AIVehicleBackLights() = default;
    AIVehicleBackLights(const AIVehicleBackLights& other);

    // --- Template values ---
    std::vector<engine::Ref<engine::LensFlare>> BackLights, LeftSignals, RightSignals, HeadLamps;
    engine::Ref<engine::MeshRenderer> TurnLeft, TurnRight;                   // lit indicator glass
    engine::Ref<engine::Transform> HeadLightPlaneShort, HeadLightPlaneLong;  // optional
    engine::Ref<AIVehicle> Vehicle;  // the car on this object when unset
    float BrakeLightMultiplier = 2.0f;
    float LongHeadLampMultiplier = 2.0f;

    // Base brightness per flare: back and head flares keep the one they had at creation,
    // indicator flares get 0.2.
    std::vector<float> mBackLightsInitial, mLeftSignalsInitial, mRightSignalsInitial,
        mHeadLampsInitial;
    float mDistanceMultiplier = 1.0f;
    bool mFarMode = true;

    // --- State, written by the car ---
    bool mLeftSignalLampState = false, mRightSignalLampState = false;
    bool mBackLightState = false;
    bool mBrakeLightState = false;
    bool mFlashorSwitch = false, mLeftSignalSwitch = false, mRightSignalSwitch = false;
    bool mShortHeadLightState = false, mLongHeadLightState = false;
    bool mBlinkerState = false;   // the blinker runs
    bool mBlinkerOutput = false;  // the cycle is in its lit half
    bool mHeadlightsNeeded = false;  // without a car

    void SetBlinkerState(bool on);
    void Blink(bool on);
    void SetFlashor(bool on);
    void SetLeftSignal(bool on);
    void SetRightSignal(bool on);
    void SetLightPlanes();
    void SetBrakeLights(bool on);
    void SetBackLights(bool on) { mBackLightState = on; }
    void SetShortLamps(bool on);
    void SetLongLamps(bool on);
    void LeftSignalLamp(bool on) { mLeftSignalLampState = on; }
    void RightSignalLamp(bool on) { mRightSignalLampState = on; }
    // A far car enables only the first two flares of a group; a disabled group gets brightness 0.
    void SetBackLightFlares(bool enabled, bool farMode, bool ignoreToggle);
    void SetHeadLampFlares(bool enabled, bool farMode, bool ignoreToggle);
    void SetLeftSignalFlares(bool enabled, bool ignoreToggle);
    void SetRightSignalFlares(bool enabled, bool ignoreToggle);
    // Tail lamps and dipped beam.
    void OpenLamps(bool open);
    bool LampState() const { return mBackLightState && mShortHeadLightState; }
    // Lamps are on unless the car's race is in the morning. A lamp set without a car is told
    // whether its race needs them.
    bool NeedToOpenLamps();
    void SetHeadlightsNeeded(bool needed) { mHeadlightsNeeded = needed; }
    void Init();

    // 3 / D^0.78, or 4.6 / (D + 0.5)^0.78 - 0.2 up to 13 m; D is the z distance to the camera
    // from 50 m on, clamped to [0.8, 1000].
    static float DistanceFactor(const engine::Vector3& lamp, const engine::Vector3& camera);
    float CheckDistance();

    bool AdjustmentEnabled() const override { return mAdjustmentEnabled; }
    void SetAdjustmentEnabled(bool enabled) override { mAdjustmentEnabled = enabled; }
    void AdjustBrightness() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void SetSignalLamps(bool left, bool right);
    AIVehicle* Car();
    static void ApplyGroup(std::vector<engine::Ref<engine::LensFlare>>& flares, bool enabled,
                           bool farMode, bool& previous, bool ignoreToggle);
    static void SetBrightness(std::vector<engine::Ref<engine::LensFlare>>& flares,
                              const std::vector<float>& bases, float factor);

    bool mPreviousBackLightFlareState = false, mPreviousHeadLampFlareState = false;
    bool mPreviousLeftSignalState = false, mPreviousRightSignalState = false;
    bool mAdjustmentEnabled = false;
    bool mRegistered = false;
    engine::Ref<engine::Transform> mCamera;

    DelayedInvoke mOffDelay, mOnDelay;
};

}  // namespace vd
