/*
 * Drives a traffic car: it measures the road ahead and beside the car with rays and turns that
 * into pedals, a sideways speed, indicators and long-beam flashes. FrontObsticleData has to run
 * before Drive, because Drive and the contact step both read the obstacle it stores. Drive brakes
 * for that obstacle or else follows the target speed, while SteerControl holds the lane or takes a
 * lane change through its signal, its move and its arrival. Pedals and steering are handed over
 * through the car's controls, which keep their values between frames.
 */
#include "world/traffic/AIVehicleDriver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/helpers/ZorvUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "profile/Config.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/AIVehicleBackLights.h"
#include "world/traffic/VehicleManager.h"

namespace vd {

using engine::Mathf;
using engine::Ray;
using engine::Vector3;

namespace {

constexpr float kChangeLineDrawInterval = 10.0f;  // s
constexpr float kForcedSignalTime = 0.3f;         // s
constexpr float kDrawnSignalTime = 1.2f;          // s
// A lane-change probe returns 2.5 only when no ray hits, as a hit gives at most 2.5 - 0.3 = 2.2;
// comparing with 2.5 therefore accepts just an empty side.
constexpr float kFreeToChange = 2.5f;             // m free beside the car

// Long beam on, off, on, ... (s).
constexpr std::array<float, 6> kPattern0{0.8f, 0.2f, 0.8f, 0.2f, 0.8f, 0.2f};
constexpr std::array<float, 12> kPattern1{0.5f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f,
                                          0.8f, 0.2f, 0.2f, 0.2f, 0.8f, 0.2f};
constexpr std::array<float, 8> kPattern2{0.7f, 0.2f, 1.2f, 0.1f, 0.7f, 0.2f, 1.2f, 0.1f};

std::span<const float> Pattern(int index) {
    switch (index) {
        case 0:
            return kPattern0;
        case 1:
            return kPattern1;
        default:
            return kPattern2;
    }
}

}  // namespace

float AIVehicleDriver::LaneX(int lane) {
    return Config::Game::Lines[static_cast<std::size_t>(
        std::clamp(lane, 0, static_cast<int>(Config::Game::Lines.size()) - 1))];
}

void AIVehicleDriver::Reset(const AIVehicle& car) {
    SetLane(car.LineIndex());
    mFront = FrontObstacle{};
}

void AIVehicleDriver::SetLane(int lane) {
    mTargetLineIndex = lane;
    mTargetLinePosition = LaneX(lane) + engine::Random::Range(-0.3f, 0.3f);
}

void AIVehicleDriver::Stop() {
    // The flags are cleared here because a cancelled flash does not reach its last step, and
    // DoSelector refuses to start while mDoingSelector is set.
    mDoingSelector = mDoingSelector2 = false;
    mSelectorSteps.Cancel();
}

// --- Looking ahead and sideways ---

void AIVehicleDriver::FrontObsticleData(const AIVehicle& car, float maxDistance, float dT) {
    engine::Transform* frame = car.SensingFrame();
    const int mask = Config::Layers::AIVehicleLayerMask() |
                     Config::Layers::PlayerVehicleLayerMask() |
                     Config::Layers::OpponentVehicleLayerMask();
    const Vector3 forward = frame->forward().normalized();
    // The rays start 3.5 m behind the bumper, shifted by this tick's travel, and the 3.5 is taken
    // off the hit again below. A distance of 0 is thus bumper contact, and an overlap stays
    // measurable: a hit at 3.3 gives -0.2.
    const float z = car.mLength / 2.0f - 3.5f + car.mCurrentSpeed * dT;
    engine::RaycastHit hit;
    bool found = false;
    // Close to the player the full width is covered, with the outer rays a third as long: for a
    // range of 90 they reach 30.
    if (car.mCloseToPlayerVehicle) {
        const float x = car.LateralSpeed() * dT;
        const float y = -car.mHeight / 2.0f + 0.4f;
        const std::array<Ray, 3> rays{
            Ray(frame->TransformPoint({x - car.mWidth / 2.0f, y, z}), forward),
            Ray(frame->TransformPoint({x, y, z}), forward),
            Ray(frame->TransformPoint({x + car.mWidth / 2.0f, y, z}), forward)};
        const std::array<float, 3> lengths{maxDistance / 3.0f, maxDistance, maxDistance / 3.0f};
        found = ZorvUtils::Instance().RaycastMulti(rays, hit, lengths, mask) >= 0;
    } else {
        const Ray ray(frame->TransformPoint({0.0f, -car.mHeight / 2.0f + 0.7f, z}), forward);
        found = engine::Physics::Raycast(ray.origin, ray.direction, hit, maxDistance, mask);
    }
    mFront.distance = kFreeDistance;
    mFront.speed = 0.0f;
    if (!found || !(hit.distance > 0.0f && hit.distance < maxDistance)) return;
    mFront.distance = hit.distance - 3.5f;
    AIVehicle* front = VehicleManager::GetAIVehicleByCollider(hit.collider);
    mFront.car = front;
    if (front) {
        mFront.speed = front->mCurrentSpeed;
        // Speeds are signed along this car's own travel, so an oncoming car counts as negative and
        // the closing speed is simply the difference: 20 against -15 gives 35.
        if (front->IsInverse() && !car.IsInverse()) mFront.speed = -mFront.speed;
    } else {
        mFront.speed = VehicleManager::GetVehicleSpeedByCollider(hit.collider);
        if (car.IsInverse()) mFront.speed = -mFront.speed;
    }
}

// Measures the free room beside the car with five rays fanned out from front to back, each just
// long enough to reach 2.5 m or 0.9 m sideways. The origins lie 0.3 m inside the body, which is
// taken off at the end. Only the sideways part of a slanted ray counts: a direction of 2.5 across
// and 5 along, hit after 2.795 m, gives 1.25 - 0.3 = 0.95.
float AIVehicleDriver::SideObstacleData(const AIVehicle& car, bool isRight, bool forLineChange) const {
    engine::Transform* frame = car.SensingFrame();
    const float s = isRight ? -1.0f : 1.0f;
    const float a = forLineChange ? 2.5f : 0.9f;
    static constexpr std::array<float, 5> kLaneChangeZ{5.0f, 2.25f, 0.0f, -2.25f, -5.0f};
    static constexpr std::array<float, 5> kCloseZ{0.36f, 0.18f, 0.0f, -0.135f, -0.36f};
    const std::array<float, 5>& dz = forLineChange ? kLaneChangeZ : kCloseZ;
    const float length = car.mLength;
    const std::array<float, 5> oz{length / 2.0f, length / 4.0f, 0.0f, -length / 4.0f,
                                  -length / 2.0f};
    std::array<Ray, 5> rays;
    std::array<float, 5> lengths{};
    std::array<float, 5> lateral{};
    for (std::size_t k = 0; k < 5; ++k) {
        const Vector3 local{-s * a, 0.0f, dz[k]};
        const Vector3 origin{s * (-car.mWidth / 2.0f + 0.3f), -car.mHeight / 2.0f + 0.7f, oz[k]};
        rays[k] = Ray(frame->TransformPoint(origin), frame->TransformDirection(local));
        lengths[k] = local.magnitude();
        lateral[k] = local.normalized().x;
    }
    const int mask = Config::Layers::AIVehicleLayerMask() |
                     Config::Layers::PlayerVehicleLayerMask() |
                     Config::Layers::RoadBarrierLayerMask();
    engine::RaycastHit hit;
    const int k = ZorvUtils::Instance().RaycastMulti(rays, hit, lengths, mask);
    if (k < 0) return a;
    return std::fabs(lateral[static_cast<std::size_t>(k)] * hit.distance) - 0.3f;
}

// The result is at least 0.01, because SteerControl divides by it.
float AIVehicleDriver::ClampedSide(const AIVehicle& car, bool isRight, bool forLineChange) const {
    return Mathf::Clamp(SideObstacleData(car, isRight, forLineChange), 0.01f, 100.0f);
}

// --- Speed ---

void AIVehicleDriver::Drive(AIVehicle& car, float dT) {
    // FollowBehaivour is skipped while the car brakes for an obstacle, since it would overwrite
    // the pedals.
    if (ObstacleBehaivour(car, dT)) return;
    FollowBehaivour(car);
    if (!mChangingLine && !car.IsMultiplayer()) {
        mChangeTargetSpeedTimer += dT;
        if (mChangeTargetSpeedTimer > 8.0f) {
            mChangeTargetSpeedTimer = 0.0f;
            UpdateTargetSpeedImmediate(car, false);
        }
    }
}

bool AIVehicleDriver::ObstacleBehaivour(AIVehicle& car, float dT) {
    AIVehicleControls& controls = car.Controls();
    const float d = mFront.distance;
    const float vo = mFront.speed;
    const float v = car.mCurrentSpeed;
    // Oncoming traffic in this range is answered with light flashes after 0.4 s, not with the
    // brake.
    if (d > 20.0f && d < 170.0f && vo < 0.0f && !mChangingLine) {
        mSelectorTimer += dT;
        if (mSelectorTimer > 0.4f) DoSelector(car);
        return false;
    }
    // A standing car leaves here, which keeps the division by v below valid.
    if (v <= 0.0f) return false;
    mSelectorTimer = 0.0f;
    mDoingSelector = false;
    const float headway = d / v;
    // Braking starts when the headway falls under v / 10 seconds, at 20 m/s under 2 s. oldError
    // then adds a second, so braking does not switch on and off at the limit.
    if ((v - vo > 0.1f && headway > 0.01f && headway < v / 10.0f + oldError) ||
        d < oldError2 + 1.5f) {
        controls.gas = 0.0f;
        oldError = 1.0f;
        const float t = v - vo > 0.01f ? d / (v - vo) : 100.0f;
        // The brake grows with speed and closing rate and eases with distance: v 20, vo 10 and d
        // 30 give t = 3 and 0.667 - 0.3, about 0.37.
        float b = Mathf::Clamp(v / t / 10.0f - d * d / 3000.0f, 0.0f, 1.0f);
        if (d < 0.7f) {
            b = 1.0f;
        } else if (d < oldError2 + 1.5f) {
            oldError2 = 0.3f;
            b += 0.1f;
        }
        controls.brake = Mathf::Clamp(b, 0.0f, 1.0f);
        return true;
    }
    oldError = oldError2 = 0.0f;
    controls.brake = Mathf::Clamp(controls.brake, 0.0f, 1.0f);
    return false;
}

void AIVehicleDriver::FollowBehaivour(AIVehicle& car) {
    AIVehicleControls& controls = car.Controls();
    const float v = car.mCurrentSpeed;
    const float target = mTargetSpeed;
    if (std::fabs(target - v) < 0.0001f) {
        controls.gas = 0.1f;
        controls.brake = 0.0f;
    } else if (v > target) {
        // Less than 1 m/s too fast, the car just rolls; beyond that the brake grows by 0.2 per
        // m/s, so 3 too fast gives 0.6 and 5 gives full brake.
        controls.gas = 0.0f;
        controls.brake = v - target < 1.0f ? 0.0f : Mathf::Clamp(0.2f * (v - target), 0.0f, 1.0f);
    } else {
        const float g = 0.8f * (target - v);
        // The floor of 0.125 stays above the 0.1 that holds the speed, so the last small
        // difference is still closed. At 0.5 m/s below the target the gas is 0.4 + 0.1 = 0.5.
        controls.gas = g < 0.025f ? 0.125f : std::min(g, 0.9f) + 0.1f;
        controls.brake = 0.0f;
    }
}

void AIVehicleDriver::UpdateTargetSpeedImmediate(const AIVehicle& car, bool increase) {
    const bool inverse = car.IsInverse();
    const float top = inverse ? 0.7f * car.mMaxSpeed : car.mMaxSpeed;
    const float low = increase ? car.mCurrentSpeed : (inverse ? 0.9f * car.mMinSpeed : car.mMinSpeed);
    // The current speed may lie above the band's top: the draw takes the bounds either way.
    const float r = engine::Random::Range(std::min(low, top), std::max(low, top));
    // A whole even number, and none the move could never reach (an oncoming band reaches below).
    const float lowestTarget = 2.0f * std::ceil(car.LimitMinSpeed() / 2.0f);
    // A draw of 19.4 becomes 18, and a limit of 5 allows nothing under 6.
    mTargetSpeed = std::max(2.0f * std::floor(r / 2.0f), lowestTarget);
}

// The request waits until SteerControl reaches ChangeLine. During a lane change it is dropped, but
// the target speed is redrawn all the same.
void AIVehicleDriver::ForceChangeLine(const AIVehicle& car) {
    if (!mChangingLine) mForceChangeLine = true;
    UpdateTargetSpeedImmediate(car, true);
}

// --- Lanes ---

void AIVehicleDriver::SetSignals(const AIVehicle& car, bool left, bool right) {
    AIVehicleBackLights* lamps = car.Lamps();
    if (!lamps) return;
    if (left) {
        lamps->SetLeftSignal(true);
    } else if (right) {
        lamps->SetRightSignal(true);
    } else {
        lamps->SetLeftSignal(false);
        lamps->SetRightSignal(false);
    }
}

void AIVehicleDriver::SteerControl(AIVehicle& car, float dT) {
    AIVehicleControls& controls = car.Controls();
    const AIVehicleContacts& contacts = car.Contacts();
    float lateralSpeed = car.LateralSpeed();
    mSteerControlTimer += dT;
    if (mChangingLine) mChangeLineSignalTimer += dT;
    const float x = car.transform()->position().x;
    const float sign = car.IsInverse() ? -1.0f : 1.0f;
    // Positive when the car sits to the right of its line as seen in its own direction; sign turns
    // the axis for oncoming cars.
    const float off = (x - mTargetLinePosition) * sign;

    bool left = false, right = false;
    if (contacts.LateralContactDistance() < 0.2f) {
        if (contacts.LateralContactSide() == 1 && controls.steer > 0.0f) right = true;
        if (contacts.LateralContactSide() == -1 && controls.steer < 0.0f) left = true;
    }
    left = left || off > 0.15f;
    right = right || off < -0.15f;
    if (left && right) engine::Log::Info("Problem Steering");

    // Something close beside the car on the side it drifts to: damp the sideways motion.
    float gap = 100.0f;
    bool tight = false;
    if (left) {
        gap = ClampedSide(car, false, false);
        tight = gap < 0.4f;
    }
    if (right) {
        gap = ClampedSide(car, true, false);
        tight = tight || gap < 0.4f;
    }
    if (tight) {
        controls.steer = 0.0f;
        // The smaller the gap, the harder the damping: at 0.02 s a gap of 0.1 removes 40 percent
        // of the sideways speed, a gap of 0.2 only 20.
        controls.lateralSpeed =
            lateralSpeed + (0.0f - lateralSpeed) * Mathf::Clamp(2.0f * dT / gap, 0.0f, 1.0f);
        return;
    }
    if (contacts.Pushed()) {
        controls.steer = 0.0f;
        controls.lateralSpeed =
            lateralSpeed + (0.0f - lateralSpeed) * Mathf::Clamp(3.0f * dT, 0.0f, 1.0f);
        return;
    }

    const int lane = car.LineIndex();
    // ChangeLine uses up the request either way, so with no free lane the car stays and needs a
    // new request or draw.
    if (ChangeLine(car, dT)) {
        const int next = GetNextLine(car, 0, lane);
        if (next >= 0) {
            SetSignals(car, next < lane, next > lane);
            mChangeLineSignalTimer = 0.0f;
            mChangingLine = true;
            mTargetLineIndex = next;
        }
    }

    if (!mChangingLine) {
        const float band = car.mWidth > 2.2f ? 0.035f : 0.1f;
        // Being 0.5 m to the right with a band of 0.1 steers at -0.15 m/s; wide cars get a gentler
        // pull and a smaller wander.
        if (off > band || off < -band) controls.steer = -off * band * 3.0f;
        if (mSteerControlTimer > 10.0f) {
            mSteerControlTimer = 0.0f;
            mTargetLinePosition =
                LaneX(mTargetLineIndex) + engine::Random::Range(-4.0f * band, 4.0f * band);
        }
    } else if (mChangeLineSignalTimer < mChangeLineSignalTime) {
        // While signalling, the side is probed again and a blocked lane cancels the change. The
        // target position needs no undoing, as it moves only after the signal time.
        const float w = LaneX(1) - LaneX(0);
        const float offT = (x - LaneX(mTargetLineIndex)) * sign;
        float probed = 100.0f;
        bool looked = false;
        if (left || offT > w / 2.0f - 0.3f) {
            probed = ClampedSide(car, false, true);
            looked = true;
        } else if (right || offT < -(w / 2.0f - 0.3f)) {
            probed = ClampedSide(car, true, true);
            looked = true;
        }
        if (looked && probed < kFreeToChange) {
            mChangingLine = false;
            mForceChangeLine = false;
            mTargetLineIndex = lane;
            SetSignals(car, false, false);
        }
    } else {
        mTargetLinePosition = LaneX(mTargetLineIndex);
        const float offT = (x - LaneX(mTargetLineIndex)) * sign;
        if (offT > -0.1f && offT < 0.1f) {
            SetSignals(car, false, false);
            // The car belongs to its old lane until it is within 0.1 m of the new centre.
            car.SetLineIndex(mTargetLineIndex);
            mChangingLine = false;
            mChangeLineSignalTimer = 0.0f;
            mForceChangeLine = false;
        } else {
            const float rate = mImmediateChangeLine ? 1.0f : 0.7f;
            controls.steer = offT >= 0.1f ? -rate : rate;
        }
    }
    controls.lateralSpeed =
        lateralSpeed + Mathf::Clamp(5.0f * dT, 0.0f, 1.0f) * (controls.steer - lateralSpeed);
}

bool AIVehicleDriver::ChangeLine(const AIVehicle& car, float dT) {
    if (car.IsInverse()) return false;
    // A forced change skips the timer and the draw, signals for 0.3 s instead of 1.2 s and moves
    // at 1 m/s instead of 0.7.
    if (mForceChangeLine) {
        mForceChangeLine = false;
        mTimerChangeLine = 0.0f;
        mChangeLineSignalTime = kForcedSignalTime;
        mImmediateChangeLine = true;
        return true;
    }
    mTimerChangeLine += dT;
    if (mTimerChangeLine > kChangeLineDrawInterval) {
        mTimerChangeLine = 0.0f;
        // About 30 percent of the draws succeed; the timer restarts either way, so the next chance
        // comes 10 s later.
        if (engine::Random::Range(0, 100) < 30 && !mChangingLine) {
            mChangeLineSignalTime = kDrawnSignalTime;
            mImmediateChangeLine = false;
            return true;
        }
    }
    return false;
}

// Returns a free neighbouring lane, or -1 to stay. In a two-way race cars swap only between lanes
// 2 and 3. Otherwise an inner lane tries a random side first and then the other: lane 1 with the
// right side blocked goes to 0.
int AIVehicleDriver::GetNextLine(const AIVehicle& car, int /*type*/, int lane) const {
    auto freeToward = [this, &car](bool isRight) {
        return ClampedSide(car, isRight, true) >= kFreeToChange;
    };
    if (car.Race().IsTwoWay()) {
        if (lane == 2) return freeToward(true) ? 3 : -1;
        if (lane == 3) return freeToward(false) ? 2 : -1;
        return -1;
    }
    if (lane == 0) return freeToward(true) ? 1 : -1;
    if (lane == 3) return freeToward(false) ? 2 : -1;
    if (lane == 1 || lane == 2) {
        const bool rightFirst = engine::Random::Range(0, 1000) < 500;
        if (freeToward(rightFirst)) return rightFirst ? lane + 1 : lane - 1;
        if (freeToward(!rightFirst)) return rightFirst ? lane - 1 : lane + 1;
    }
    return -1;
}

// --- Long-beam flashes at oncoming traffic ---

void AIVehicleDriver::SetLongBeam(const AIVehicle& car, bool on) {
    if (AIVehicleBackLights* lamps = car.Lamps()) {
        lamps->mLongHeadLightState = on;
        lamps->SetLightPlanes();
    }
}

void AIVehicleDriver::DoSelector(AIVehicle& car) {
    if (mDoingSelector) return;
    mDoingSelector = mDoingSelector2 = true;
    SelectorStep(car, engine::Random::Range(0, 3), 0);
}

// Step i switches the long beam (on for even i) and waits the pattern's i-th time; the step
// after the last clears both flags. The waits run on the car, so they end with it.
void AIVehicleDriver::SelectorStep(AIVehicle& car, int pattern, int step) {
    const std::span<const float> times = Pattern(pattern);
    // The patterns have an even number of times, so the last wait is already dark and the beam
    // stays off when the flags clear.
    if (step >= static_cast<int>(times.size())) {
        SetLongBeam(car, false);
        mDoingSelector = mDoingSelector2 = false;
        return;
    }
    SetLongBeam(car, step % 2 == 0);
    mSelectorSteps.InvokeLater(&car, times[static_cast<std::size_t>(step)],
                               [self = &car, pattern, step] {
                                   self->Driver().SelectorStep(*self, pattern, step + 1);
                               });
}

}  // namespace vd
