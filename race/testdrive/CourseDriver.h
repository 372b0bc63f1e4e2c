#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace vd {

class CarController;

// Drives a wheel-collider car through a scripted course, one leg after the other, in the physics
// step: full throttle to a speed, braking to a stop, and legs that steer through waypoints at a
// target speed (a slalom). Everything it reads is the car's own state, so the same course gives
// the same run.
class CourseDriver : public engine::Behaviour {
public:
    struct Leg {
        enum class Kind { Accelerate, Brake, Follow };
        Kind kind = Kind::Accelerate;
        float speedKmh = 0;                     // accelerate to it, or hold it while following
        std::vector<engine::Vector3> waypoints;  // following: passed when level with one
        std::string name;
    };

    std::vector<Leg> legs;
    engine::Ref<CarController> car;
    // Told when a leg begins (its index and name) and when the course is done.
    std::function<void(int, const std::string&)> onLeg;
    bool Done() const { return mLeg >= static_cast<int>(legs.size()); }
    int CurrentLeg() const { return mLeg; }

    // The test drive's own course: through the gears, a stop, then the cones.
    static std::vector<Leg> StandardCourse(const std::vector<engine::Vector3>& cones);

    void FixedUpdate() override;

private:
    void Begin(int leg);
    // Steers for a point a little way along the line from the last waypoint to the next.
    float SteerAlong(const engine::Vector3& from, const engine::Vector3& to) const;

    int mLeg = -1;
    engine::Vector3 mFrom{0, 0, 0};
    std::size_t mWaypoint = 0;
    float mSteer = 0;
};

}  // namespace vd
