#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "race/recording/RecordData.h"
#include "race/recording/RecordingRace.h"

namespace vd::Recording {

// Samples its car's pose and shown steering every RECORD_INTERVAL of race clock while recording
// (not while paused), and writes the run to its record file when stopped with saving.
class CarRecorder : public engine::Behaviour {
public:
    CarRecorder() = default;
    CarRecorder(const CarRecorder& other) : engine::Behaviour(other) {}

    // A new recording for the race's car, named after level, car and race kind, with a first
    // sample at time 0. Refused, with a log line, when those names make no record name (a car
    // outside the catalogue, say). Nothing while already recording.
    void StartRecord();
    // A file of the current recording's name exists in the data folder.
    bool IsRecordedBefore() const;
    // Nothing when not recording. Otherwise stops, completes the metadata, writes the file when
    // asked, and returns the recording.
    std::shared_ptr<Recording::RecordData> StopRecord(bool aSaveToDisk, int aDistanceTravelled);
    const std::shared_ptr<Recording::RecordData>& RecordData() const { return mCurrentRecordData; }
    bool IsRecording() const { return mRecord; }

    // The race moved everything by `dz` along z (the floating origin): the samples that follow
    // are shifted back so the recording stays one continuous run.
    void OnOriginShifted(float dz) { mOriginShift -= dz; }

    void Awake() override;
    void Update() override;

private:
    void Sample(float time);

    engine::Ref<IRecordedCar> mCarController;
    std::shared_ptr<Recording::RecordData> mCurrentRecordData;
    bool mRecord = false;
    float mRecordTimer = 0;
    float mOriginShift = 0;
};

}  // namespace vd::Recording
