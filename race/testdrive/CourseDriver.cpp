#include "race/testdrive/CourseDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "vehicle/physical/CarController.h"

namespace vd {

std::vector<CourseDriver::Leg> CourseDriver::StandardCourse(const std::vector<engine::Vector3>& cones) {
    std::vector<Leg> course;
    course.push_back({Leg::Kind::Accelerate, 200.0f, {}, "accelerate"});
    course.push_back({Leg::Kind::Brake, 0.0f, {}, "brake"});
    // Weave through the line of cones on x = 0 (above 50 km/h, where the steering has its full lock again): left of the first, right of the next, and so on;
    // then straight through the pair at the end, which is hit.
    Leg slalom{Leg::Kind::Follow, 56.0f, {}, "slalom"};
    std::vector<engine::Vector3> line, gate;
    for (const auto& c : cones) (std::fabs(c.x) < 0.05f ? line : gate).push_back(c);
    std::sort(line.begin(), line.end(), [](auto& a, auto& b) { return a.z < b.z; });
    float side = -3.0f;
    for (const auto& c : line) {
        slalom.waypoints.push_back({c.x + side, 0, c.z});
        side = -side;
    }
    // Lined up on x = 0 well before the pair, so the car runs straight into them.
    if (!line.empty() && !gate.empty()) slalom.waypoints.push_back({0, 0, line.back().z + 50.0f});
    for (const auto& c : gate) slalom.waypoints.push_back({0, 0, c.z + 30.0f});
    course.push_back(slalom);
    course.push_back({Leg::Kind::Brake, 0.0f, {}, "stop"});
    return course;
}

void CourseDriver::Begin(int leg) {
    mLeg = leg;
    mWaypoint = 0;
    if (CarController* c = car.get()) mFrom = c->transform()->position();
    if (onLeg && !Done()) onLeg(leg, legs[static_cast<std::size_t>(leg)].name);
    if (onLeg && Done()) onLeg(leg, "done");
}

float CourseDriver::SteerAlong(const engine::Vector3& from, const engine::Vector3& to) const {
    constexpr float kLookAhead = 12.0f;
    const engine::Transform* t = car->transform();
    const engine::Vector3 p = t->position();
    engine::Vector3 line = to - from;
    line.y = 0;
    const float length = line.magnitude();
    engine::Vector3 aim = to;
    if (length > 0.01f) {
        const engine::Vector3 dir = line / length;
        const float along = std::clamp(engine::Vector3::Dot(p - from, dir) + kLookAhead, 0.0f, length);
        aim = from + dir * along;
    }
    const engine::Vector3 local = t->InverseTransformPoint(aim);
    const float angle = std::atan2(local.x, std::max(local.z, 0.1f)) * engine::Mathf::Rad2Deg;
    return std::clamp(angle / 20.0f, -1.0f, 1.0f);
}

void CourseDriver::FixedUpdate() {
    CarController* c = car.get();
    if (!c) return;
    if (mLeg < 0) {
        // The course never wants reverse: the pedals keep the box in its forward gears.
        c->SetAutoShiftGearFromThrottleAndBrake(false);
        Begin(0);
        c->ShiftGear(2);
    }
    if (Done()) {
        c->SetThrottle(0);
        c->SetBrake(1);
        c->SetSteer(0);
        return;
    }
    const Leg& leg = legs[static_cast<std::size_t>(mLeg)];
    const float v = c->GetSpeed();
    float throttle = 0, brake = 0, steer = 0;
    switch (leg.kind) {
        case Leg::Kind::Accelerate:
            throttle = 1;
            if (v >= leg.speedKmh) Begin(mLeg + 1);
            break;
        case Leg::Kind::Brake:
            brake = 1;
            if (v < 0.5f) Begin(mLeg + 1);
            break;
        case Leg::Kind::Follow: {
            const engine::Transform* t = c->transform();
            while (mWaypoint < leg.waypoints.size() && t->InverseTransformPoint(leg.waypoints[mWaypoint]).z < 1.0f)
                mFrom = leg.waypoints[mWaypoint++];
            if (mWaypoint >= leg.waypoints.size()) {
                Begin(mLeg + 1);
                break;
            }
            steer = SteerAlong(mFrom, leg.waypoints[mWaypoint]);
            throttle = v < leg.speedKmh ? std::clamp((leg.speedKmh - v) / 10.0f, 0.0f, 1.0f) : 0.0f;
            brake = v > leg.speedKmh + 8.0f ? 0.3f : 0.0f;
            break;
        }
    }
    // Steering eases like a driver's hands, under a second from lock to lock.
    mSteer = engine::Mathf::MoveTowards(mSteer, steer, engine::Time::fixedDeltaTime() * 2.5f);
    c->SetSteer(mSteer);
    c->SetThrottle(throttle);
    c->SetBrake(brake);
}

}  // namespace vd
