/*
 * Offers small easing and time helpers; the time calls forward to ZorvUtils. Smoothing moves a
 * value towards a target frame by frame: it speeds up, cruises, then brakes over about the
 * distance the run-up took. Its state carries over between calls, so each moving value needs its
 * own instance.
 */
#include "core/helpers/Common.h"

#include <cmath>

#include "core/helpers/ZorvUtils.h"
#include "engine/math/Mathf.h"

namespace vd {

float Common::SmoothStep(float from, float to, float t) {
    return engine::Mathf::SmoothStep(from, to, t);
}

float Common::InertialDamp(float previousValue, float targetValue, float smoothTime, float dT) {
    // dT / 0 would turn the value into infinity or NaN for good.
    if (!(smoothTime > 0.0f)) return targetValue;
    // Closes the share dT / smoothTime of the gap: from 10 to 20 with smoothTime 0.5 and dT 0.1
    // gives 20 - 10 * 0.8 = 12. A dT above smoothTime carries the value past the target.
    return targetValue + (previousValue - targetValue) * (1.0f - dT / smoothTime);
}

bool Common::IsAppInstalled(std::string_view) {
    return true;
}

std::int64_t Common::GetTimeSeconds() {
    return ZorvUtils::Instance().GetTimeSeconds();
}
std::int64_t Common::GetDateWithSeconds() {
    return ZorvUtils::Instance().GetDateWithSeconds();
}
std::int32_t Common::GetDate() {
    return ZorvUtils::Instance().GetDate();
}

bool Common::Smoothing::IsMergered(float current, float target) const {
    return mNegative ? current <= target : current >= target;
}

// Ends a leg. The zero total distance makes the next Smooth call measure a new one, and returning
// target itself removes any overshoot.
float Common::Smoothing::Arrive(float target, bool clearMergeEarly) {
    mTotalDistanceABS = 0;
    mCurrentSpeed = 0;
    mAccDistance = 0;
    if (clearMergeEarly) mCanMergeEarly = false;
    return target;
}

float Common::Smoothing::Smooth(float dt, float current, float target, float speed, float acc) {
    float a = std::fabs(acc);
    float v = std::fabs(speed);

    float distance;
    if (target != mTarget || mTotalDistanceABS == 0.0f) {
        mTarget = target;
        mTotalDistanceABS = distance = std::fabs(target - current);
        const bool negative = target < current;
        // Turning round with a run-up already recorded lets the value keep accelerating past the
        // halfway test below.
        if (mAccDistance != 0.0f && mNegative != negative) mCanMergeEarly = true;
        mMerging = false;
        mNegative = negative;
    } else {
        distance = mTotalDistanceABS;
    }
    if (mNegative) {
        a = -a;
        v = -v;
    }

    float result;
    if (!(distance > 0.0f)) {
        result = current;
    } else {
        const float m = mCurrentSpeed * dt;
        const float half = 0.5f * a * dt * dt;
        // With no acceleration the speed stays as it is, so a value at rest does not move.
        if (a == 0.0f) {
            result = current + m;
        } else if (!mMerging && std::fabs(mCurrentSpeed) < std::fabs(v)) {
            // Speeds up during the first half at most: over a distance of 10, until the run-up has
            // covered 5. mAccDistance is negative on the way down, hence the absolute value.
            if (std::fabs(2.0f * mAccDistance) <= distance) {
                mCurrentSpeed += a * dt;
                mAccDistance += m + half;
                result = current + m + half;
            } else if (mCanMergeEarly) {
                mCurrentSpeed += a * dt;
                result = current + m + half;
            } else {
                mCurrentSpeed -= a * dt;
                result = current + m - half;
            }
            return IsMergered(result, target) ? Arrive(target, true) : result;
        } else if (std::fabs(target - current) >= std::fabs(mAccDistance)) {
            mCurrentSpeed = v;
            result = current + m;
        } else {
            // Latched because braking drops the speed below v, which would otherwise lead back
            // into the accelerating branch. With speed 5 and acc 5 the run-up is about 2.5, so
            // braking starts when less than that remains.
            mMerging = true;
            mCurrentSpeed -= a * dt;
            result = current + m - half;
            return IsMergered(result, target) ? Arrive(target, true) : result;
        }
    }
    return IsMergered(result, target) ? Arrive(target, false) : result;
}

}  // namespace vd
