#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace vd {

namespace Recording {
class CarRecorder;
}

// Records the player's single-player races when the record setting is on (--record, or
// VANTOR_DASH_RECORD=1): the player's car gets a recorder at the start, the floating origin's
// shifts are undone in the samples, and the run is saved at the race's end as
// "<level>_<car>_srvl" in the data folder, a ghost for a later test drive.
class RaceRecording {
public:
    static void SetEnabled(bool enabled) { sEnabled = enabled; }
    static bool Enabled() { return sEnabled; }

    // `raceTime` is the race's elapsed clock.
    void Start(engine::GameObject* car, bool multiplayer, std::function<float()> raceTime);
    void OriginShifted(float dz);
    void Stop(int distanceMeters);
    Recording::CarRecorder* Recorder() const { return mRecorder.get(); }

private:
    static inline bool sEnabled = false;
    engine::Ref<Recording::CarRecorder> mRecorder;
};

}  // namespace vd
