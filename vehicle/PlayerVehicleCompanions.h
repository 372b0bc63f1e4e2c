#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "vehicle/looks/IRoadReflections.h"

namespace vd {

class IVehicleControlInterface;

// What the player's car asks of its optional presentation components. Each is implemented by a
// component on the car (or, for the hands and the exhaust, on one of its children); the car
// looks them up once on creation and skips every call to one that is missing.

// Lamps: headlights, brake lamps and the long-beam flasher.
class IPlayerVehicleLights {
public:
    virtual ~IPlayerVehicleLights() = default;
    virtual void SetLights(bool on) = 0;
    virtual bool LampState() const = 0;
    virtual void SetBrakeLights(bool on) = 0;
    virtual bool GetBrakeLights() const = 0;
    virtual void SetSelector(bool on) = 0;
    virtual bool GetSelector() const = 0;
};

// Groups of body parts shown per camera view.
class IPlayerVehiclePartSets {
public:
    virtual ~IPlayerVehiclePartSets() = default;
    virtual void SetInterriorEnabled() = 0;
    virtual void SetExterriorEnabled() = 0;
    virtual void SetHoodEnabled() = 0;
    virtual void SetGarageEnabled() = 0;
    virtual void SetMultiplayerExterriorEnabled(bool enabled) = 0;
};

// Glass and reflection shaders per camera view.
class IPlayerVehicleShaders {
public:
    virtual ~IPlayerVehicleShaders() = default;
    virtual void AdjustInterriorShaders() = 0;
    virtual void AdjustExterriorShaders() = 0;
    virtual void AdjustGarageShaders() = 0;
    // The race's time of day (0 morning, 1 evening, 2 midnight) and where the road's reflections
    // are looked up; handed over before the first frame.
    virtual void SetRace(int timeOfDayIndex, engine::Ref<IRoadReflections> reflections) = 0;
};

// The cockpit: its steering wheel follows the smoothed steering. The car enables and disables
// the component itself (it is a behaviour) for the interior view.
class ICarInterior {
public:
    virtual ~ICarInterior() = default;
    virtual void SetSteer(float steer) = 0;
};

// The driver's hands: steering, and the right hand's trip to the gear lever.
class IHandsAnimator {
public:
    virtual ~IHandsAnimator() = default;
    virtual void SetSteer(float steer) = 0;
    virtual bool IsHandOnGear() const = 0;
    // Moves the hand to the lever for the given shown gear (index - 1), then calls onComplete
    // (which may be empty).
    virtual void ShiftGear(int shownGear, std::function<void()> onComplete) = 0;
};

// Exhaust flames on gear shifts and nitro.
class IExhaustFire {
public:
    virtual ~IExhaustFire() = default;
    virtual void Init(IVehicleControlInterface* vehicle) = 0;
    virtual bool GetGearShiftFireActive() const = 0;
};

// The scene's smoothed global sound level (0..1), which every in-race sound multiplies in (read
// through CarSoundPort::EnvironmentSoundLevel). The car fades it in at the start and out on a
// pause or a crash through the scene component that implements this.
class IEnvironmentSoundFader {
public:
    virtual ~IEnvironmentSoundFader() = default;
    virtual void SetSoundLevelSmoothly(float level, float duration) = 0;
    virtual float SoundLevel() const = 0;
};

}  // namespace vd
