/*
 * Runs the lamps of one traffic car: brake and tail flares, head lamp flares and light planes, and
 * blinking turn signals. Setters mostly record what should be lit; AdjustBrightness then turns
 * those states into enabled flares with a brightness that follows the camera distance, so it has
 * to be called repeatedly for the flares to stay right. Blinking runs beside it on two delay
 * timers, which flip the signal lamp states that AdjustBrightness reads. Enabling the component
 * runs Init, which clears every state left from earlier use before adjustment starts again.
 */
#include "world/traffic/AIVehicleBackLights.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "profile/RaceContext.h"
#include "world/environment/EnvManager.h"
#include "world/traffic/AIVehicle.h"

namespace vd {

// A copy blinks on its own: pending halves stay with the original.
AIVehicleBackLights::AIVehicleBackLights(const AIVehicleBackLights& other) = default;

// Copied references still name the original's flares, glasses and planes; without the remap a copy
// would switch the lamps of the car it was cloned from.
void AIVehicleBackLights::OnCloned(const engine::CloneMap& map) {
    for (auto* group : {&BackLights, &LeftSignals, &RightSignals, &HeadLamps})
        for (auto& flare : *group) map.Remap(flare);
    map.Remap(TurnLeft);
    map.Remap(TurnRight);
    map.Remap(HeadLightPlaneShort);
    map.Remap(HeadLightPlaneLong);
    map.Remap(Vehicle);
}

// Records each flare's base brightness, which has to be kept apart because switching a group off
// writes 0 into the flares. Back lights and head lamps take their own brightness, or 0.2 where a
// flare is missing; signals take 0.2 throughout.
void AIVehicleBackLights::Awake() {
    // A copy keeps the bases of its original: its flares may already be dimmed.
    auto bases = [](std::vector<float>& out, const std::vector<engine::Ref<engine::LensFlare>>& in,
                    bool ownBrightness) {
        if (out.size() == in.size()) return;
        out.assign(in.size(), 0.2f);
        if (!ownBrightness) return;
        for (std::size_t i = 0; i < in.size(); ++i)
            if (const engine::LensFlare* flare = in[i].get()) out[i] = flare->brightness;
    };
    bases(mBackLightsInitial, BackLights, true);
    bases(mHeadLampsInitial, HeadLamps, true);
    bases(mLeftSignalsInitial, LeftSignals, false);
    bases(mRightSignalsInitial, RightSignals, false);
    if (!Vehicle) Vehicle = gameObject()->GetComponent<AIVehicle>();
    if (!mRegistered) {
        mRegistered = true;
        EnvManager::Add(engine::Ref<ILensFlareAdjust>(this));
    }
}

void AIVehicleBackLights::OnEnable() {
    Init();
    mAdjustmentEnabled = true;
}

void AIVehicleBackLights::OnDisable() {
    mAdjustmentEnabled = false;
}

AIVehicle* AIVehicleBackLights::Car() {
    if (!Vehicle) Vehicle = gameObject()->GetComponent<AIVehicle>();
    return Vehicle.get();
}

// The race of the car decides; the local flag counts only when there is no car to ask.
bool AIVehicleBackLights::NeedToOpenLamps() {
    const AIVehicle* car = Car();
    return car ? car->Race().HeadlightsNeeded() : mHeadlightsNeeded;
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
    SetLightPlanes();
    const bool open = NeedToOpenLamps();
    // Starting in far mode matches the far flags passed below. If the car is in fact close, the
    // first AdjustBrightness sees the mode change and lights the remaining flares.
    mFarMode = true;
    mBackLightState = open;
    mShortHeadLightState = open;
    SetLightPlanes();
    // The forced toggle is needed because the remembered group state may be left from earlier use
    // and equal the new one, in which case ApplyGroup would skip the flares.
    SetBackLightFlares(open, true, true);
    SetHeadLampFlares(open, true, true);
    SetLeftSignalFlares(false, true);
    SetRightSignalFlares(false, true);
}

void AIVehicleBackLights::SetBlinkerState(bool on) {
    // A running cycle is left alone, so repeated requests neither restart the lit half nor stack
    // timers. Switching off passes through even when already off, and so also clears pending
    // halves.
    if (on && mBlinkerState) return;
    mBlinkerState = on;
    Blink(on);
}

void AIVehicleBackLights::Blink(bool on) {
    if (!on) {
        // Pending halves would otherwise run a second cycle beside the next one.
        mOffDelay.Cancel();
        mOnDelay.Cancel();
        mBlinkerState = false;
        mBlinkerOutput = false;
        SetSignalLamps(false, false);
        return;
    }
    mBlinkerOutput = true;
    // The switches are read at the start of each lit half, so changing side or adding the hazard
    // lights during a cycle shows from the next lit half on.
    SetSignalLamps(mLeftSignalSwitch || mFlashorSwitch, mRightSignalSwitch || mFlashorSwitch);
    // One cycle is a lit half, then a dark half, then Blink again: a period of twice kBlinkHalf.
    // The dark half is scheduled only from inside the lit one, so cancelling both timers ends the
    // chain at any point.
    mOffDelay.InvokeLater(this, kBlinkHalf, [this] {
        mBlinkerOutput = false;
        SetSignalLamps(false, false);
        mOnDelay.InvokeLater(this, kBlinkHalf, [this] {
            if (mBlinkerState) Blink(true);
        });
    });
}

// Ending the hazard lights keeps the cycle going while a turn signal is still switched on.
void AIVehicleBackLights::SetFlashor(bool on) {
    mFlashorSwitch = on;
    SetBlinkerState(on || mLeftSignalSwitch || mRightSignalSwitch);
}

// Left and right exclude each other: switching one on clears the other. Switching one off stops
// the blinker only if neither the hazard lights nor the other side needs it.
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
}

// Only records the state; the flares follow at the next AdjustBrightness.
void AIVehicleBackLights::SetBrakeLights(bool on) {
    mBrakeLightState = on;
}

void AIVehicleBackLights::SetShortLamps(bool on) {
    mShortHeadLightState = on;
    SetLightPlanes();
}

void AIVehicleBackLights::SetLongLamps(bool on) {
    mLongHeadLightState = on;
    SetLightPlanes();
}

// Applies the flares at once instead of waiting for AdjustBrightness, but sets no brightness:
// flares that were off stay at 0 until that runs. Long lamps keep their state, and a braking car
// gets its back lights again at the next adjustment.
void AIVehicleBackLights::OpenLamps(bool open) {
    mBackLightState = open;
    mShortHeadLightState = open;
    SetLightPlanes();
    const AIVehicle* car = Car();
    const bool far = !(car && car->CloseToPlayerVehicle());
    SetBackLightFlares(open, far, true);
    SetHeadLampFlares(open, far, true);
}

void AIVehicleBackLights::SetSignalLamps(bool left, bool right) {
    mLeftSignalLampState = left;
    mRightSignalLampState = right;
    if (engine::MeshRenderer* glass = TurnLeft.get()) glass->SetEnabled(left);
    if (engine::MeshRenderer* glass = TurnRight.get()) glass->SetEnabled(right);
}

// --- Flare groups and brightness ---

void AIVehicleBackLights::ApplyGroup(std::vector<engine::Ref<engine::LensFlare>>& flares,
                                     bool enabled, bool farMode, bool& previous,
                                     bool ignoreToggle) {
    // Flares are touched only when the group's state changes or the caller forces it; a switch
    // between near and far mode alone needs the force.
    if (enabled != previous || ignoreToggle) {
        for (std::size_t i = 0; i < flares.size(); ++i) {
            engine::LensFlare* flare = flares[i].get();
            if (!flare) continue;
            if (enabled) {
                // Far mode keeps just the first two flares: of four, 0 and 1 stay on while 2 and 3
                // go off.
                flare->SetEnabled(!farMode || i < 2);
            } else {
                flare->brightness = 0.0f;
                flare->SetEnabled(false);
            }
        }
    }
    previous = enabled;
}

void AIVehicleBackLights::SetBackLightFlares(bool enabled, bool farMode, bool ignoreToggle) {
    ApplyGroup(BackLights, enabled, farMode, mPreviousBackLightFlareState, ignoreToggle);
}
void AIVehicleBackLights::SetHeadLampFlares(bool enabled, bool farMode, bool ignoreToggle) {
    ApplyGroup(HeadLamps, enabled, farMode, mPreviousHeadLampFlareState, ignoreToggle);
}
void AIVehicleBackLights::SetLeftSignalFlares(bool enabled, bool ignoreToggle) {
    ApplyGroup(LeftSignals, enabled, false, mPreviousLeftSignalState, ignoreToggle);
}
void AIVehicleBackLights::SetRightSignalFlares(bool enabled, bool ignoreToggle) {
    ApplyGroup(RightSignals, enabled, false, mPreviousRightSignalState, ignoreToggle);
}

void AIVehicleBackLights::SetBrightness(std::vector<engine::Ref<engine::LensFlare>>& flares,
                                        const std::vector<float>& bases, float factor) {
    // The shorter length bounds the loop, so a flare added after the bases were recorded is
    // skipped.
    const std::size_t n = std::min(flares.size(), bases.size());
    for (std::size_t i = 0; i < n; ++i)
        if (engine::LensFlare* flare = flares[i].get()) flare->brightness = factor * bases[i];
}

float AIVehicleBackLights::DistanceFactor(const engine::Vector3& lamp,
                                          const engine::Vector3& camera) {
    // From 50 m along z the sideways offset hardly matters and is ignored: 10 m aside changes 50 m
    // to about 51 m. Nearer, the true distance is used.
    float d = std::fabs(lamp.z - camera.z);
    if (d < 50.0f) d = engine::Vector3::Distance(lamp, camera);
    // The lower bound caps the factor at about 3.55; the upper one keeps it from falling below
    // about 0.014.
    d = engine::Mathf::Clamp(d, 0.8f, 1000.0f);
    // The two curves nearly meet at 13 m, both giving about 0.4, so a lamp crossing that distance
    // shows no visible jump. At 20 m the result is about 0.29.
    if (d > 13.0f) return 3.0f / std::pow(d, 0.78f);
    return 4.6f / std::pow(d + 0.5f, 0.78f) - 0.2f;
}

float AIVehicleBackLights::CheckDistance() {
    if (!mCamera)
        if (engine::Camera* camera = engine::Camera::main()) mCamera = camera->transform();
    const engine::Transform* camera = mCamera.get();
    // Without a camera the lamps are treated as 1000 m away, which leaves them almost dark.
    if (!camera) return DistanceFactor({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1000.0f});
    return DistanceFactor(transform()->position(), camera->position());
}

void AIVehicleBackLights::AdjustBrightness() {
    if (!mAdjustmentEnabled) return;
    const float k = CheckDistance();
    mDistanceMultiplier = k;
    AIVehicle* car = Car();
    const bool wasFar = mFarMode;
    const bool far = !(car && car->CloseToPlayerVehicle());
    mFarMode = far;

    // The blink timers change only the lamp states and the glass; the signal flares catch up here,
    // with all of them lit whatever the far mode.
    SetLeftSignalFlares(mLeftSignalLampState, false);
    if (mLeftSignalLampState) SetBrightness(LeftSignals, mLeftSignalsInitial, k);
    if (engine::MeshRenderer* glass = TurnLeft.get()) glass->SetEnabled(mLeftSignalLampState);
    SetRightSignalFlares(mRightSignalLampState, false);
    if (mRightSignalLampState) SetBrightness(RightSignals, mRightSignalsInitial, k);
    if (engine::MeshRenderer* glass = TurnRight.get()) glass->SetEnabled(mRightSignalLampState);

    // A group that stays on must be applied again when the mode changes, or its extra flares would
    // keep their old state.
    const bool toggle = wasFar != far;
    // Factors multiply: a far car 20 m away, not braking, with a base of 0.2 gets 1.4 x 1 x 0.29 x
    // 0.2, about 0.08.
    const float g = far ? 1.4f : 1.0f;
    const bool inverse = car && car->IsInverse();

    if (mBrakeLightState || mBackLightState) {
        const float f = mBrakeLightState ? BrakeLightMultiplier : 1.0f;
        // An oncoming car turns its back to the player only after passing, so its back lights stay
        // off until then.
        if (!inverse || (car && car->BehindOfPlayerVehicle())) {
            SetBackLightFlares(true, far, toggle);
            SetBrightness(BackLights, mBackLightsInitial, g * f * k);
        } else {
            SetBackLightFlares(false, far, false);
        }
    } else {
        SetBackLightFlares(false, far, false);
    }

    if (!mLongHeadLightState && !mShortHeadLightState) {
        SetHeadLampFlares(false, far, false);
        return;
    }
    const float f = mLongHeadLightState ? LongHeadLampMultiplier : 1.0f;
    // The mirror case: a car driving the player's way hides its head lamps while it is ahead, and
    // oncoming cars always show theirs. With no car found, the lamps are shown.
    if (inverse || !(car && car->FrontOfPlayerVehicle())) {
        SetHeadLampFlares(true, far, toggle);
        SetBrightness(HeadLamps, mHeadLampsInitial, g * f * k);
    } else {
        SetHeadLampFlares(false, far, false);
    }
}

}  // namespace vd
