#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "profile/Config.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

namespace vd {

class IOpponentVehicle;
class ITrafficLookup;
class ITrafficVehicle;
class IVehicleInterface;

// The player's contacts with traffic and the opponent, owned by the car's controller. Each step
// casts eleven rays from the car's body box (three ahead, five to each side), makes one record
// per group whose nearest hit is a car, and settles them: a side contact stops the sideways
// slide and tells the other car, a rear-end shares momentum or starts pushing a chain, and the
// impact decides between nothing, a small crash and a big one. The controller applies the
// outcome (speed, crash, sounds) and publishes the records.
class PlayerVehicleContactModel {
public:
    // What the step knows of the car this frame.
    struct Frame {
        const engine::Transform* box = nullptr;  // the body box's frame (x right, z forward)
        IVehicleInterface* self = nullptr;       // handed to a pushed car
        float width = 0.0f, length = 0.0f;
        float speedMs = 0.0f;        // forward speed before the contacts
        float lateralSpeed = 0.0f;   // m/s, positive to the right
        float steer = 0.0f;          // steering input, -1..1
        float throttle = 0.0f;
        float handling = 0.0f;       // lateral speed at full steering (m/s)
        float mass = 0.0f;           // kg
        float acceleration = 0.0f;   // the previous step's
        float dT = 0.0f;             // frame time
        float dtl = 0.0f;            // real frame time
        bool selector = false;       // long beam: longer front rays, cars ahead make way
        bool watchOvertakes = false; // above the speed threshold outside a free ride
        bool multiplayer = false;    // no pushing
        float minSpeedMs = 0.0f;     // the race's speed floor
        ITrafficLookup* traffic = nullptr;  // who a hit car is; none: nobody
    };

    // What the step hands to the lateral step, the crash test and the overtakes.
    struct Outcome {
        bool contacts = false;     // at least one record was evaluated
        bool sideContact = false;
        bool blocked = false;
        float leftBlockerX = 0.0f;   // near side (right edge) of the car blocking on the left
        float rightBlockerX = 0.0f;  // near side (left edge) of the car blocking on the right
        float blockerYaw = 180.0f;
        engine::Vector3 impact{0.0f, 0.0f, 0.0f};
        float speedMs = 0.0f;        // the running speed the contacts leave
        bool bigCrash = false;       // |impact|^2 > 120
        bool smallCrash = false;     // |impact|^2 > 3 without a side contact
        float smallCrashMagnitude = 0.0f;
    };

    static constexpr float kBigCrashImpact2 = 120.0f;
    static constexpr float kSmallCrashImpact2 = 3.0f;
    static constexpr float kStick = 0.05f;  // hysteresis of a side or pushing contact (m)

    // Start of every step: no candidates, no pushed chain.
    void BeginStep();
    // Ray tests and, when they found a car, the contact evaluation. Not called while crashed.
    Outcome Step(const Frame& frame);

    // The records of the last step with contacts: front, left, right.
    const std::vector<Config::CollisionInfo>& Contacts() const { return mContacts; }
    // Friction and mass of the chain pushed this step (0 without one).
    float EngagedFriction() const { return mEngagedModeExternalFriction; }
    float EngagedMass() const { return mEngagedModeExternalMass; }
    bool Pushing() const { return mEngagedModeExternalMass != 0.0f; }
    // Traffic cars whose overtake box the left or right front ray meets beside the car's nose.
    std::optional<int> LeftOvertakeCandidate() const { return mLeftOverTakingVehicle; }
    std::optional<int> RightOvertakeCandidate() const { return mRightOverTakingVehicle; }

private:
    static constexpr int kFrontRays = 3;
    static constexpr int kSideRays = 5;

    struct Group {
        std::array<engine::RaycastHit, kSideRays> hits{};
        std::array<bool, kSideRays> hit{};
        int nearest = -1;
    };

    static ITrafficVehicle* CarOf(const Frame& frame, const engine::BoxCollider* collider);
    static IOpponentVehicle* OpponentOf(const Frame& frame);
    void CastFront(const Frame& frame, float travel, float reach);
    void CastSide(const Frame& frame, float travel, bool left, float reach, Group& group) const;
    void AddSideRecord(const Group& group, int type, float s);
    void EvaluateSide(const Frame& frame, const Config::CollisionInfo& record, float running,
                      Outcome& out);
    void EvaluateFront(const Frame& frame, const Config::CollisionInfo& record, float& running,
                       Outcome& out);

    std::vector<Config::CollisionInfo> mContacts;
    Group mFront, mLeft, mRight;
    float mLateralStick = 0.0f;   // widens the side range after a side contact
    float mStickyEngage = 0.0f;   // widens the front range while pushing
    float mEngagedModeExternalFriction = 0.0f;
    float mEngagedModeExternalMass = 0.0f;
    std::optional<int> mLeftOverTakingVehicle, mRightOverTakingVehicle;
};

}  // namespace vd
