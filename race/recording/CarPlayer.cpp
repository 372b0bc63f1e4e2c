/*
 * Plays a recording back by chasing a moving target between two neighbouring samples.
 * SetRecordData supplies the samples, StartPlay fixes the time origin, and Update then moves the
 * pose and derives the motion values from the step it made. mPlayIndex names the earlier sample of
 * the pair and mInterpolationValue the progress towards the next.
 */
#include "race/recording/CarPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "profile/Config.h"
#include "race/recording/RecordFile.h"
#include "race/recording/RecordingRace.h"
#include "race/recording/Tools.h"

namespace vd::Recording {

void CarPlayer::SetRecordData(std::shared_ptr<Recording::RecordData> data) {
    if (!data) return;
    mPlayingRecordData = std::move(data);
    const float interval = mPlayingRecordData->mFloatMetaData1;
    // The interval is a divisor in Update, so zero, negative, NaN and infinite values fall back to
    // the default.
    mRecordedInterval = interval > 0.0f && std::isfinite(interval) ? interval : Tools::RECORD_INTERVAL;
}

void CarPlayer::Start() {
    // A recording handed over before the first frame wins over the file.
    if (mPlayingRecordData) return;
    // Without a recording, the file of the race's own record name, when there is one.
    const auto name = Tools::RecordFileName(RecordingRace::Level(), RecordingRace::Car(), RecordingRace::RaceMode());
    const auto path = name ? Tools::RecordPath(*name) : std::nullopt;
    if (path) SetRecordData(RecordFile::Read(*path));
}

bool CarPlayer::StartPlay(bool reset) {
    if (mPlay || !mPlayingRecordData || mPlayingRecordData->RecordList.empty()) return false;
    if (reset) {
        mPlayIndex = 0;
        mInterpolationValue = 0;
    }
    // Playback time counts from here, so a replay can begin while the race clock is already
    // running.
    mStartPlayTime = RecordingRace::RaceTime();
    mPlay = true;
    return true;
}

void CarPlayer::SetPlaySpeed(float speed) {
    if (speed > 0.01f && std::isfinite(speed)) mPlaySpeed = speed;
}

void CarPlayer::SeekIndex(int index) {
    if (!mPlayingRecordData || mPlayingRecordData->RecordList.empty()) return;
    const int last = static_cast<int>(mPlayingRecordData->RecordList.size()) - 1;
    // With 10 samples, index 25 becomes 9 and -3 becomes 0.
    mPlayIndex = std::clamp(index, 0, last);
    mInterpolationValue = 0;
    const RecordElement& e = mPlayingRecordData->RecordList[static_cast<std::size_t>(mPlayIndex)];
    transform()->SetLocalPosition(e.mPosition);
    transform()->SetLocalRotation(e.mRotation);
    mSteerAngle = e.mSteerAngle;
    // The smoothing speeds belong to the pose just left; kept, they would drag the car away from
    // the sample.
    mPositionVelocity = mRotationVelocity = engine::Vector3::zero();
    mSteerVelocity = 0;
}

void CarPlayer::Update() {
    if (!mPlay || !mPlayingRecordData || engine::Time::timeScale() <= 0.1f) return;
    const auto& list = mPlayingRecordData->RecordList;
    const float t = RecordingRace::RaceTime() - mStartPlayTime;
    const float dt = engine::Time::deltaTime() / Config::Game::TimeScale;
    // Besides skipping tiny steps, this keeps the divisions by elapsed time below away from zero.
    if (dt < 0.001f) return;
    const int n = static_cast<int>(list.size());
    // A step needs a sample after the current one, so a one-sample recording finishes at its first
    // update. An index left over from a longer recording also ends here instead of reading past
    // the list.
    if (mPlayIndex >= n - 1) {
        OnFinishedEvent.Invoke();
        return;
    }
    engine::Transform* car = transform();
    const RecordElement& b = list[static_cast<std::size_t>(mPlayIndex)];
    const RecordElement& a = list[static_cast<std::size_t>(mPlayIndex + 1)];
    const float s = mPlaySpeed * dt;
    // Progress can pass 1 before the index moves on; the target then waits at the later sample
    // instead of overshooting it.
    const float u = engine::Mathf::Clamp01(std::min(mInterpolationValue, 1.0f));
    const float smooth = test * mRecordedInterval;

    const engine::Vector3 before = car->localPosition();
    const engine::Vector3 target = b.mPosition + (a.mPosition - b.mPosition) * u;
    const engine::Vector3 position = engine::Vector3::SmoothDamp(before, target, mPositionVelocity, smooth, test2, s);

    // s / mPlaySpeed is dt again, so a replay at double speed also reports double velocity. The
    // direction is turned into the car's frame while the car still has its old rotation, as the
    // new pose is set last.
    const engine::Vector3 velocity = car->InverseTransformDirection((position - before) / (s / mPlaySpeed));
    mLocalAcceleration = (velocity - mLocalVelocity) / (s / mPlaySpeed);
    mLocalVelocity = velocity;
    // Metres per second to km/h: 10 becomes 36. The sign comes from the local z, negative when the
    // car moves backwards.
    mVehicleSpeed = velocity.magnitude() * 3.6f;
    mVehicleSignedSpeed = velocity.z < 0 ? -mVehicleSpeed : mVehicleSpeed;

    const float steer = engine::Mathf::LerpAngle(b.mSteerAngle, a.mSteerAngle, u);
    mSteerAngle = engine::Mathf::SmoothDampAngle(mSteerAngle, steer, mSteerVelocity, smooth, engine::Mathf::Infinity,
                                                 engine::Time::deltaTime());

    const engine::Quaternion aim = engine::Quaternion::Slerp(b.mRotation, a.mRotation, mInterpolationValue);
    const engine::Vector3 from = car->localEulerAngles();
    const engine::Vector3 to = aim.eulerAngles();
    // Each axis keeps its own speed in mRotationVelocity between frames, and is smoothed as an
    // angle.
    const engine::Vector3 euler{
        engine::Mathf::SmoothDampAngle(from.x, to.x, mRotationVelocity.x, smooth, engine::Mathf::Infinity, s),
        engine::Mathf::SmoothDampAngle(from.y, to.y, mRotationVelocity.y, smooth, engine::Mathf::Infinity, s),
        engine::Mathf::SmoothDampAngle(from.z, to.z, mRotationVelocity.z, smooth, engine::Mathf::Infinity, s)};

    mInterpolationValue += s / mRecordedInterval;
    // The test uses the time of the earlier sample, not the later one, so the target runs ahead of
    // the clock while the smoothing trails behind it. At most one sample is passed per update.
    if (mPlaySpeed * t >= b.mTime - s / mRecordedInterval) {
        ++mPlayIndex;
        mInterpolationValue = 0;
    }
    car->SetLocalPosition(position);
    car->SetLocalRotation(engine::Quaternion::Euler(euler));
}

}  // namespace vd::Recording
