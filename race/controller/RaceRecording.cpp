/*
 * Connects a single-player race to the car recorder: Start installs the race's data sources and
 * begins recording, OriginShifted passes on floating-origin moves, and Stop ends it. Without a
 * started recorder the last two do nothing.
 */
#include "race/controller/RaceRecording.h"

#include "engine/core/GameObject.h"
#include "race/controller/GameScenario.h"
#include "race/recording/CarRecorder.h"
#include "race/recording/RecordingRace.h"

namespace vd {

void RaceRecording::Start(engine::GameObject* car, bool multiplayer, std::function<float()> raceTime) {
    if (!sEnabled || multiplayer || !car) return;
    Recording::RecordingRace race;
    race.raceTime = std::move(raceTime);
    // Read through a callback, so the recording gets the scenario's value at the time it asks.
    race.level = [] { return GameScenario::Instance().Level(); };
    race.car = [] { return GameScenario::Instance().Vehicle(); };
    race.raceMode = [] { return 0; };
    engine::Ref<engine::GameObject> player(car);
    race.playerVehicle = [player]() -> engine::Transform* { return player ? player->transform() : nullptr; };
    Recording::RecordingRace::Install(std::move(race));
    // Reuses a recorder already on the car, so a second Start adds no duplicate component.
    auto* recorder = car->GetComponent<Recording::CarRecorder>();
    if (!recorder) recorder = car->AddComponent<Recording::CarRecorder>();
    mRecorder = engine::Ref<Recording::CarRecorder>(recorder);
    recorder->StartRecord();
}

void RaceRecording::OriginShifted(float dz) {
    if (Recording::CarRecorder* r = mRecorder.get()) r->OnOriginShifted(dz);
}

void RaceRecording::Stop(int distanceMeters) {
    if (Recording::CarRecorder* r = mRecorder.get()) r->StopRecord(true, distanceMeters);
    // Dropping the reference makes a second Stop or a late origin shift harmless.
    mRecorder.reset();
}

}  // namespace vd
