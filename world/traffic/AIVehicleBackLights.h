#pragma once

#include <vector>

#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class LensFlare;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace vd {

// The lamps of a traffic car: tail, brake, dipped and long-beam lamps and the two indicators
// with their blink cycle (0.6 s lit, 0.6 s dark, on real time), also used as hazard lights.
// The car writes the states and drives the indicators, the hazard switch and the long beam.
// Lamp groups are switched on and off with the states; their brightness by distance belongs to
// the environment's per-frame flare step.
class AIVehicleBackLights : public engine::Behaviour {
public:
    static constexpr float kBlinkHalf = 0.6f;  // s, real time

    AIVehicleBackLights() = default;
    AIVehicleBackLights(const AIVehicleBackLights& other);

    // --- Template values ---
    std::vector<engine::Ref<engine::LensFlare>> BackLights, LeftSignals, RightSignals, HeadLamps;
    engine::Ref<engine::MeshRenderer> TurnLeft, TurnRight;                   // lit indicator glass
    engine::Ref<engine::Transform> HeadLightPlaneShort, HeadLightPlaneLong;  // optional

    // --- State, written by the car ---
    bool mLeftSignalLampState = false, mRightSignalLampState = false;
    bool mBackLightState = false;
    bool mBrakeLightState = false;
    bool mFlashorSwitch = false, mLeftSignalSwitch = false, mRightSignalSwitch = false;
    bool mShortHeadLightState = false, mLongHeadLightState = false;
    bool mBlinkerState = false;   // the blinker runs
    bool mBlinkerOutput = false;  // the cycle is in its lit half

    void SetBlinkerState(bool on);
    void Blink(bool on);
    void SetFlashor(bool on);
    void SetLeftSignal(bool on);
    void SetRightSignal(bool on);
    void SetLightPlanes();
    void SetBrakeLights(bool on);
    // Tail lamps and dipped beam.
    void OpenLamps(bool open);
    bool LampState() const { return mBackLightState && mShortHeadLightState; }
    // Lamps are on unless the race is in the morning.
    static bool NeedToOpenLamps();
    void Init();

    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void SetSignalLamps(bool left, bool right);
    void ApplyGroups();

    DelayedInvoke mOffDelay, mOnDelay;
};

}  // namespace vd
