/*
 * Gives tests a car and a race controller with no simulation behind them. Setters write public
 * fields or do nothing, and getters return those fields or a constant, so a test plays the other
 * side of each interface by reading and writing the fields directly. Some fields work both ways: a
 * steering, brake or nitro command is what the matching read-out then returns. Events are plain
 * members handed out by reference, and nothing here raises them. The controller turns requests
 * into lines of text instead of acting on them, so their order and arguments can be compared.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "race/controller/IGameManagerInterface.h"
#include "race/controller/IRaceHudActions.h"
#include "vehicle/CameraFollowData.h"
#include "vehicle/IVehicleControlInterface.h"

namespace vd::testing {

// A car that records the commands it is given and reports the read-outs a test sets.
class FakeVehicle : public engine::Behaviour, public IVehicleControlInterface {
public:
    // Commands of the last frame.
    float throttle = -1, brake = -1, extraBrake = -1, handBrake = -1, steer = -99;
    // The flags keep the last value given; nothing here clears them between frames. The pedals
    // start at -1 and the steering at -99, so a test can tell a command of 0 from no command.
    bool incrementGear = false, decrementGear = false, selector = false, nitro = false;
    // Separate from automatic below: this one records SetAutoShiftGearFromThrottleAndBrake and has
    // no getter, so a test reads the field.
    bool autoShift = true;
    // Read-outs.
    float rpm = 0, speed = 0, nitroLevel = 0, reverseSeconds = 0, highSpeedSeconds = 0;
    // Independent of the transform: moving the car does not change it, so a test that needs both
    // must set both.
    int distance = 0;
    std::string gear = "N";
    bool automatic = true;

    // The getters return references to these members, so a subscriber and a test that calls Invoke
    // on the field meet on the same object.
    engine::Event<> cone, drift, stopped;
    CrashEvent crash;
    engine::Event<bool> overtake, direction, reverseLine, highSpeed, nitroAvailable, nitroEvent;
    engine::Event<int> shift;
    engine::Event<float> turbo;
    CameraFollowData follow;

    // The mode is a constant and the setter drops its argument, so a camera change cannot be
    // observed through this car.
    int CameraMode() const override { return 1; }
    void SetCameraMode(int) override {}
    bool Crashed() const override { return false; }
    IVehicleSetupInterface* VehicleSetup() override { return nullptr; }
    engine::Event<>& OnConeHitEvent() override { return cone; }
    CrashEvent& OnCrashEvent() override { return crash; }
    engine::Event<>& OnDriftFailedEvent() override { return drift; }
    engine::Event<>& OnVehicleStoppedEvent() override { return stopped; }
    engine::Event<bool>& OnOverTakeEvent() override { return overtake; }
    engine::Event<int>& OnShiftGearEvent() override { return shift; }
    engine::Event<float>& OnTurboDischargedEvent() override { return turbo; }
    engine::Event<bool>& OnIntendedDirectionChangedEvent() override { return direction; }
    engine::Event<bool>& OnReverseLineEvent() override { return reverseLine; }
    engine::Event<bool>& OnHighSpeedEvent() override { return highSpeed; }
    engine::Event<bool>& OnNitroAvailableEvent() override { return nitroAvailable; }
    engine::Event<bool>& OnNitroEvent() override { return nitroEvent; }
    void SetRaceContext(const RaceContext& context, engine::Ref<ITrafficLookup>,
                        engine::Ref<IRoadReflections>) override {
        // Keeps its own copy of the context for later comparison; the traffic and reflections
        // arguments are ignored.
        race = context;
    }
    RaceContext race;  // what the race handed over
    void ResetVehicle(bool) override {}
    void InitVehicle(bool) override {}
    void SetDeltaTransform(const engine::Vector3&) override {}
    void SetGear(int, bool) override {}
    void SetThrottle(float v) override { throttle = v; }
    void SetBrake(float v) override { brake = v; }
    // Follows the last brake command: the initial -1 and a command of 0 read as off, 0.3 reads as
    // on.
    bool GetBrakeLights() const override { return brake > 0; }
    void SetExtraBrake(float v) override { extraBrake = v; }
    void SetHandBrake(float v) override { handBrake = v; }
    void SetSteer(float v) override { steer = v; }
    float GetSteer() const override { return steer; }
    void SetIncrementGear(bool v) override { incrementGear = v; }
    void SetDecrementGear(bool v) override { decrementGear = v; }
    void SetAutomaticGearMode(EAutomaticGearMode) override {}
    void SetAutomaticTransmission(bool on) override { automatic = on; }
    void SetSelector(bool v) override { selector = v; }
    bool GetSelector() const override { return selector; }
    void SetLights(bool) override {}
    bool LampState() const override { return false; }
    bool GetNitroUsed() const override { return false; }
    // The flag reads back through UsingNitro at once, whatever nitroLevel holds, and using it
    // drains nothing.
    void UseNitro(bool v) override { nitro = v; }
    bool UsingNitro() const override { return nitro; }
    // Command and read-out share one field, so a refill made by the code under test is visible
    // through GetNitroLevel.
    void SetNitroLevel(float v) override { nitroLevel = v; }
    float GetNitroLevel() const override { return nitroLevel; }
    bool GetExhaustFireActive() const override { return false; }
    bool GetExplosionActive() const override { return false; }
    void SetAutoShiftGearFromThrottleAndBrake(bool on) override { autoShift = on; }
    void ResetCounters() override {}
    void StartRace(bool) override {}
    void PauseRace(bool) override {}
    float GetRPM() const override { return rpm; }
    // No peak is kept: after the speed field goes from 150 to 50, this reads 50.
    float GetMaxReachedSpeed() const override { return speed; }
    float GetSpeed() const override { return speed; }
    // Speed is held in km/h, so 90 reads as 25 m/s here.
    float GetSpeedMs() const override { return speed / 3.6f; }
    float GetLateralSpeedMs() const override { return 0; }
    float GetSignedSpeed() const override { return speed; }
    int GetGear() const override { return 1; }
    bool IsAutomaticTransmission() const override { return automatic; }
    std::string GetGearStr() const override { return gear; }
    // The three limits keep the order red line, maximum, gauge end; an rpm of 4000 is half of the
    // gauge.
    float GetMaxRPM() const override { return 7000; }
    float GetRedLineRPM() const override { return 6500; }
    float GetGaugeMaxRPM() const override { return 8000; }
    int GetDistanceMeters() const override { return distance; }
    int GetCollisionCount() const override { return 0; }
    void SetParticleEmissionsEnabled(bool) override {}
    void SetPartsEnabledState(int) override {}
    // Instant and total read the same field, so one assignment sets both; a derived car that needs
    // them apart overrides the totals.
    float GetInstantReverseLineSeconds() const override { return reverseSeconds; }
    float GetTotalReverseLineSeconds() const override { return reverseSeconds; }
    float GetInstantHighSpeedSeconds() const override { return highSpeedSeconds; }
    float GetTotalHighSpeedSeconds() const override { return highSpeedSeconds; }
    int GetTotalOvertake() const override { return 0; }
    engine::Vector3 GetSize() const override { return {2, 1.5f, 4}; }
    engine::Vector3 GetAcceleration() const override { return {}; }
    // A mutable reference, so whatever a caller writes stays in follow for the next reader.
    CameraFollowData& GetCameraFollowData() override { return follow; }
    engine::Transform* GetDriverTransform() const override { return nullptr; }
    engine::Transform* GetHoodTransform() const override { return nullptr; }
    engine::Transform* GetBackTransform() const override { return nullptr; }
    engine::Transform* GetTopCamTransform() const override { return nullptr; }
    engine::Transform* GetTrasnform() const override { return transform(); }
    VehiclePerformanceData PerformanceSimulation(float, float) override { return {}; }
    VehiclePerformanceData CarrierPerformanceSimulation(float) override { return {}; }
    engine::BoxCollider* GetMainCollider() const override { return nullptr; }
};

// A race controller that reports what a test sets and records what it is asked.
class FakeGameManager : public engine::Behaviour, public IGameManagerInterface, public IRaceHudActions {
public:
    // Neither clock advances by itself; time passes for the code under test when the test changes
    // these values.
    float remaining = 100, raceTime = 0;
    int score = 0, combo = 0;
    engine::Event<int> scoreMultiplied;
    // One line per request, oldest first. Nothing here empties it, so a test that looks at a later
    // phase clears it first.
    std::vector<std::string> calls;

    float RemainingRaceTime() const override { return remaining; }
    float RaceTime() const override { return raceTime; }
    int RaceMode() const override { return 0; }
    int Score() const override { return score; }
    int OvertakeCombo() const override { return combo; }
    engine::Event<int>& OnScoreMultiplied() override { return scoreMultiplied; }
    void ChangeCamera() override { calls.push_back("ChangeCamera"); }

    void PauseRace(bool mp) override { calls.push_back(mp ? "PauseRace(true)" : "PauseRace(false)"); }
    void SetPausedState(bool p) override { calls.push_back(p ? "SetPausedState(true)" : "SetPausedState(false)"); }
    void StartRace() override { calls.push_back("StartRace"); }
    void LoadMainMenu(bool career) override { calls.push_back(career ? "LoadMainMenu(true)" : "LoadMainMenu(false)"); }
    void ReloadGame() override { calls.push_back("ReloadGame"); }
    void EndMultiplayerGame(bool q, bool p, bool c) override {
        // The flags become digits in parameter order: true, false, true is recorded as
        // "EndMultiplayerGame(101)".
        calls.push_back(std::string("EndMultiplayerGame(") + (q ? "1" : "0") + (p ? "1" : "0") + (c ? "1" : "0") + ")");
    }
    void OnRaceAgainButtonClicked() override { calls.push_back("OnRaceAgainButtonClicked"); }
    void OnGameOverWatchVideoButtonClicked() override { calls.push_back("OnGameOverWatchVideoButtonClicked"); }
    // A query, so it leaves no line in calls; a test refuses the pause by setting the field to
    // false.
    bool PauseAllowed() const override { return pauseAllowed; }
    bool pauseAllowed = true;
};

}  // namespace vd::testing
