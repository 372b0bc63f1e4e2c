/*
 * Holds one process-wide set of race callbacks and answers each query through it, with a neutral
 * fallback where a callback is empty.
 */
#include "race/recording/RecordingRace.h"

#include "engine/time/Time.h"

namespace vd::Recording {
namespace {
// Built on first use, so it exists whichever function is called first.
RecordingRace& Installed() {
    static RecordingRace race;
    return race;
}
}  // namespace

void RecordingRace::Install(RecordingRace race) { Installed() = std::move(race); }
// Replacing the whole struct also releases whatever the old callbacks captured.
void RecordingRace::Uninstall() { Installed() = RecordingRace{}; }

float RecordingRace::RaceTime() {
    const auto& r = Installed();
    return r.raceTime ? r.raceTime() : engine::Time::time();
}
std::string RecordingRace::Level() {
    const auto& r = Installed();
    return r.level ? r.level() : std::string();
}
std::string RecordingRace::Car() {
    const auto& r = Installed();
    return r.car ? r.car() : std::string();
}
int RecordingRace::RaceMode() {
    const auto& r = Installed();
    return r.raceMode ? r.raceMode() : 0;
}
engine::Transform* RecordingRace::PlayerVehicle() {
    const auto& r = Installed();
    return r.playerVehicle ? r.playerVehicle() : nullptr;
}

}  // namespace vd::Recording
