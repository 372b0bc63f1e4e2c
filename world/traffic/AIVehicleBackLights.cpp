#include "world/traffic/AIVehicleBackLights.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/DrivingConditions.h"
#include "world/RaceConditions.h"

namespace vd {

// A copy blinks on its own: pending halves stay with the original.
AIVehicleBackLights::AIVehicleBackLights(const AIVehicleBackLights& other) = default;

void AIVehicleBackLights::OnCloned(const engine::CloneMap& map) {
    for (auto* group : {&BackLights, &LeftSignals, &RightSignals, &HeadLamps})
        for (auto& flare : *group) map.Remap(flare);
    map.Remap(TurnLeft);
    map.Remap(TurnRight);
    map.Remap(HeadLightPlaneShort);
    map.Remap(HeadLightPlaneLong);
}

void AIVehicleBackLights::OnEnable() {
    Init();
}

bool AIVehicleBackLights::NeedToOpenLamps() {
    return DrivingConditions::HeadlightsNeeded();
}

void AIVehicleBackLights::Init() {
    mLeftSignalLampState = mRightSignalLampState = false;
    mBackLightState = mBrakeLightState = false;
    mFlashorSwitch = mLeftSignalSwitch = mRightSignalSwitch = false;
    mShortHeadLightState = mLongHeadLightState = false;
    // Halves still pending from before the car was parked must not come back.
    mOffDelay.Cancel();
    mOnDelay.Cancel();
    SetBlinkerState(false);
    OpenLamps(NeedToOpenLamps());
}

void AIVehicleBackLights::SetBlinkerState(bool on) {
    if (on && mBlinkerState) return;
    mBlinkerState = on;
    Blink(on);
}

void AIVehicleBackLights::Blink(bool on) {
    if (!on) {
        mBlinkerState = false;
        mBlinkerOutput = false;
        SetSignalLamps(false, false);
        return;
    }
    mBlinkerOutput = true;
    SetSignalLamps(mLeftSignalSwitch || mFlashorSwitch, mRightSignalSwitch || mFlashorSwitch);
    mOffDelay.InvokeLater(this, kBlinkHalf, [this] {
        mBlinkerOutput = false;
        SetSignalLamps(false, false);
        mOnDelay.InvokeLater(this, kBlinkHalf, [this] {
            if (mBlinkerState) Blink(true);
        });
    });
}

void AIVehicleBackLights::SetFlashor(bool on) {
    mFlashorSwitch = on;
    SetBlinkerState(on || mLeftSignalSwitch || mRightSignalSwitch);
}

void AIVehicleBackLights::SetLeftSignal(bool on) {
    mLeftSignalSwitch = on;
    if (on) {
        mRightSignalSwitch = false;
        SetBlinkerState(true);
    } else {
        SetBlinkerState(mFlashorSwitch || mRightSignalSwitch);
    }
}

void AIVehicleBackLights::SetRightSignal(bool on) {
    mRightSignalSwitch = on;
    if (on) mLeftSignalSwitch = false;
    SetBlinkerState(mFlashorSwitch || on || mLeftSignalSwitch);
}

void AIVehicleBackLights::SetLightPlanes() {
    if (engine::Transform* plane = HeadLightPlaneLong.get())
        plane->gameObject()->SetActive(mLongHeadLightState);
    if (engine::Transform* plane = HeadLightPlaneShort.get())
        plane->gameObject()->SetActive(mShortHeadLightState);
    ApplyGroups();
}

void AIVehicleBackLights::SetBrakeLights(bool on) {
    if (mBrakeLightState == on) return;
    mBrakeLightState = on;
    ApplyGroups();
}

void AIVehicleBackLights::OpenLamps(bool open) {
    mBackLightState = open;
    mShortHeadLightState = open;
    SetLightPlanes();
}

void AIVehicleBackLights::SetSignalLamps(bool left, bool right) {
    mLeftSignalLampState = left;
    mRightSignalLampState = right;
    if (engine::MeshRenderer* glass = TurnLeft.get()) glass->SetEnabled(left);
    if (engine::MeshRenderer* glass = TurnRight.get()) glass->SetEnabled(right);
    for (auto& flare : LeftSignals)
        if (flare) flare->SetEnabled(left);
    for (auto& flare : RightSignals)
        if (flare) flare->SetEnabled(right);
}

// Which flare groups show follows the lamp states; how bright they are is the environment's.
void AIVehicleBackLights::ApplyGroups() {
    const bool back = mBackLightState || mBrakeLightState;
    const bool head = mShortHeadLightState || mLongHeadLightState;
    for (auto& flare : BackLights)
        if (flare) flare->SetEnabled(back);
    for (auto& flare : HeadLamps)
        if (flare) flare->SetEnabled(head);
}

}  // namespace vd
