/*
 * Collects timed samples of a car into a RecordData and hands it out when recording stops.
 * StartRecord creates the data and takes the first sample, Update adds more as the race clock
 * advances, and StopRecord fills in the metadata and may save. The finished data stays held here
 * until the next StartRecord replaces it.
 */
#include "race/recording/CarRecorder.h"

#include <cmath>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "race/recording/RecordFile.h"
#include "race/recording/Tools.h"

namespace vd::Recording {

void CarRecorder::Awake() { mCarController = engine::Ref<IRecordedCar>(GetComponent<IRecordedCar>()); }

void CarRecorder::StartRecord() {
    if (mRecord) return;
    const std::string car = RecordingRace::Car();
    const auto name = Tools::RecordFileName(RecordingRace::Level(), car, RecordingRace::RaceMode());
    if (!name) {
        engine::Log::Warning("Not recording: '" + RecordingRace::Level() + "' and '" + car +
                             "' name no record file (a map and a catalogue car)");
        return;
    }
    mCurrentRecordData = std::make_shared<Recording::RecordData>();
    mCurrentRecordData->mObjectName = car;
    mCurrentRecordData->mFileName = *name;
    mCurrentRecordData->mRaceMode = RecordingRace::RaceMode() == 1 ? RecordRaceMode::Challange : RecordRaceMode::Survival;
    mRecordTimer = 0;
    // Sample appends to mCurrentRecordData, which must therefore exist by now.
    Sample(0);
    mRecord = true;
}

bool CarRecorder::IsRecordedBefore() const {
    if (!mCurrentRecordData) return false;
    const auto path = Tools::RecordPath(mCurrentRecordData->mFileName);
    // With an error code, exists() reports a failed lookup as false instead of throwing.
    std::error_code ec;
    return path && std::filesystem::exists(*path, ec);
}

std::shared_ptr<Recording::RecordData> CarRecorder::StopRecord(bool aSaveToDisk, int aDistanceTravelled) {
    if (!mRecord || !mCurrentRecordData) return nullptr;
    mRecord = false;
    mCurrentRecordData->mFloatMetaData0 = static_cast<float>(aDistanceTravelled);
    mCurrentRecordData->mFloatMetaData1 = Tools::RECORD_INTERVAL;
    mCurrentRecordData->mIntMetaData1 = Config::Game::SoftwareVersion;
    if (aSaveToDisk) {
        const auto path = Tools::RecordPath(mCurrentRecordData->mFileName);
        // A failed save is only logged; the caller still receives the recording.
        if (!path || !RecordFile::Write(*mCurrentRecordData, *path))
            engine::Log::Error("The recording '" + mCurrentRecordData->mFileName + "' could not be written");
    }
    return mCurrentRecordData;
}

void CarRecorder::Update() {
    if (!mRecord || engine::Time::timeScale() <= 0.1f) return;
    const float now = RecordingRace::RaceTime();
    // mRecordTimer holds the clock of the last sample, not a countdown. With updates every 0.05 s
    // and an interval of 0.16 s, samples fall at 0.20 and 0.40: the overshoot is not made up, but
    // each sample stores its real time.
    if (now - mRecordTimer > Tools::RECORD_INTERVAL) {
        Sample(now);
        mRecordTimer = now;
    }
}

void CarRecorder::Sample(float time) {
    const engine::Transform* t = transform();
    RecordElement e;
    e.mPosition = t->position();
    // After the world moves by -1000, mOriginShift is 1000, so a car now at z 20 is recorded at
    // 1020.
    e.mPosition.z += mOriginShift;
    e.mRotation = t->rotation();
    IRecordedCar* car = mCarController.get();
    e.mSteerAngle = car ? car->GetLeftSteerAngleVisual() : 0.0f;
    e.mTime = time;
    // A pose that is not finite is never written (it would make the file unreadable).
    if (!std::isfinite(e.mPosition.x) || !std::isfinite(e.mPosition.y) || !std::isfinite(e.mPosition.z) ||
        !std::isfinite(e.mSteerAngle))
        return;
    mCurrentRecordData->RecordList.push_back(e);
}

}  // namespace vd::Recording
