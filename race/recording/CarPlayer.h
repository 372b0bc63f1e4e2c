#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "race/recording/RecordData.h"

namespace vd::Recording {

// Replays a recording on the car it sits on: its local pose follows the samples through a
// critically damped smoothing, and it derives the speed, velocity, acceleration and steering that
// the car's wheels, lights and sounds read. At the end it raises OnFinishedEvent every frame
// until stopped.
class CarPlayer : public engine::Behaviour {
public:
    CarPlayer() = default;
    CarPlayer(const CarPlayer& other) : engine::Behaviour(other), test(other.test), test2(other.test2) {}

    float test = 1.7f;          // smoothing time, in sample intervals
    float test2 = 2000000.0f;   // the position smoothing's speed limit

    // Ignored for none; the interval is the recording's group 1 float when above 0, else 0.16 s.
    void SetRecordData(std::shared_ptr<Recording::RecordData> data);
    const std::shared_ptr<Recording::RecordData>& PlayingRecordData() const { return mPlayingRecordData; }
    // Refused while playing or without a recording; reset starts from the first sample.
    bool StartPlay(bool reset);
    void StopPlay() { mPlay = false; }
    bool IsPlaying() const { return mPlay; }
    // Taken only above 0.01.
    void SetPlaySpeed(float speed);
    float PlaySpeed() const { return mPlaySpeed; }
    // Puts the car on that sample at once.
    void SeekIndex(int index);
    int PlayIndex() const { return mPlayIndex; }

    float GetSpeed() const { return mVehicleSpeed; }
    float GetSignedSpeed() const { return mVehicleSignedSpeed; }
    engine::Vector3 GetLocalVelocity() const { return mLocalVelocity; }
    engine::Vector3 GetLocalAcceleration() const { return mLocalAcceleration; }
    float GetSteerAngle() const { return mSteerAngle; }

    engine::Event<> OnFinishedEvent;

    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Recording::RecordData> mPlayingRecordData;
    bool mPlay = false;
    int mPlayIndex = 0;
    float mPlaySpeed = 1.0f;
    float mInterpolationValue = 0;
    float mRecordedInterval = Tools::RECORD_INTERVAL;
    float mStartPlayTime = 0;
    engine::Vector3 mPositionVelocity{0, 0, 0};
    engine::Vector3 mRotationVelocity{0, 0, 0};
    float mSteerVelocity = 0;
    engine::Vector3 mLocalVelocity{0, 0, 0};
    engine::Vector3 mLocalAcceleration{0, 0, 0};
    float mVehicleSpeed = 0;
    float mVehicleSignedSpeed = 0;
    float mSteerAngle = 0;
};

}  // namespace vd::Recording
