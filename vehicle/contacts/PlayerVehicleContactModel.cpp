/*
 * Turns ray hits around the player's car into contact records and settles them into a speed, an
 * impact and blocked sides. Step casts the three ray groups, adds at most one record for each,
 * then evaluates the records in the order front, left, right. A front contact may lower the
 * running speed, and the side contacts after it work with that value. The two stick distances
 * survive from step to step, while the overtake candidates and the pushed chain's figures last
 * until BeginStep clears them, so it has to be called before Step.
 */
#include "vehicle/contacts/PlayerVehicleContactModel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "vehicle/contacts/IOpponentVehicle.h"
#include "vehicle/contacts/ITrafficVehicle.h"
#include "vehicle/contacts/ITrafficLookup.h"

namespace vd {

using engine::Mathf;
using engine::Vector3;

namespace {

int LayerOf(const engine::RaycastHit& hit) {
    return hit.collider && hit.collider->gameObject() ? hit.collider->gameObject()->layer() : -1;
}

bool IsCarLayer(int layer) {
    return layer == Config::Layers::AIVehicleLayer() || layer == Config::Layers::OpponentVehicleLayer();
}

// Nearest of the group's hits: the smallest positive distance, the earlier ray on a tie.
template <std::size_t N>
int Nearest(const std::array<engine::RaycastHit, N>& hits, const std::array<bool, N>& hit, int count) {
    // A hit at distance zero does not count, so the result can be -1 even though a ray hit.
    // Distances 5, 0 and 5 give index 0.
    int nearest = -1;
    for (int i = 0; i < count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!hit[k] || !(hits[k].distance > 0.0f)) continue;
        if (nearest < 0 || hits[k].distance < hits[static_cast<std::size_t>(nearest)].distance) nearest = i;
    }
    return nearest;
}

const engine::GameObject* ObjectOf(const Config::CollisionInfo& record) {
    return record.Collider() ? record.Collider()->gameObject() : nullptr;
}

}  // namespace

// Null covers both a missing lookup and a collider that belongs to no traffic car; callers must
// test for it.
ITrafficVehicle* PlayerVehicleContactModel::CarOf(const Frame& f,
                                                  const engine::BoxCollider* collider) {
    return f.traffic && collider ? f.traffic->CarByCollider(collider) : nullptr;
}

IOpponentVehicle* PlayerVehicleContactModel::OpponentOf(const Frame& f) {
    return f.traffic ? f.traffic->Opponent() : nullptr;
}

// Step does not reset these values itself when it returns early, so a skipped call would carry an
// old candidate or chain into the new step.
void PlayerVehicleContactModel::BeginStep() {
    mLeftOverTakingVehicle.reset();
    mRightOverTakingVehicle.reset();
    mEngagedModeExternalFriction = 0.0f;
    mEngagedModeExternalMass = 0.0f;
}

void PlayerVehicleContactModel::CastFront(const Frame& f, float travel, float reach) {
    const int mask = Config::Layers::AIVehicleLayerMask() | Config::Layers::OvertakeColliderLayerMask() |
                     Config::Layers::OpponentVehicleLayerMask();
    const Vector3 forward = f.box->forward();
    const float length = reach + 8.0f + (f.selector ? f.speedMs * 1.3f + 40.0f : 0.0f);
    // The rays start behind the nose by reach, measured from where the nose will be after this
    // frame, so a car already overlapping the nose is still met from outside. Subtracting reach
    // from a hit distance gives the gap. At 20 m/s and 0.02 s, travel is 0.4 and reach 1.6, so a
    // hit at 1.5 means a gap of -0.1 m.
    const float z = travel + f.length / 2.0f - reach;
    const std::array<float, kFrontRays> xs{-f.width / 2.0f, 0.0f, f.width / 2.0f};
    for (int i = 0; i < kFrontRays; ++i) {
        const auto k = static_cast<std::size_t>(i);
        mFront.hits[k] = engine::RaycastHit{};
        mFront.hit[k] = engine::Physics::Raycast(f.box->TransformPoint(Vector3(xs[k], 0.0f, z)), forward,
                                                 mFront.hits[k], length, mask);
    }
    mFront.nearest = Nearest(mFront.hits, mFront.hit, kFrontRays);
}

void PlayerVehicleContactModel::CastSide(const Frame& f, float travel, bool left, float reach,
                                         Group& group) const {
    const int mask = Config::Layers::AIVehicleLayerMask() | Config::Layers::OpponentVehicleLayerMask();
    const Vector3 direction = left ? -f.box->right() : f.box->right();
    // The origins lie 0.25 m inside the body's side, so a car pressed against it is still hit at a
    // positive distance. AddSideRecord takes the 0.25 off again.
    const float x = left ? -f.width / 2.0f + 0.25f : f.width / 2.0f - 0.25f;
    const float L = f.length;
    // Front corner, middle, then three in the rear half.
    const std::array<float, kSideRays> zs{travel + L / 2.0f + 0.01f, travel, travel - L / 4.0f,
                                          travel - 2.2f * L / 6.0f, travel - L / 2.0f - 0.01f};
    for (int i = 0; i < kSideRays; ++i) {
        const auto k = static_cast<std::size_t>(i);
        group.hits[k] = engine::RaycastHit{};
        group.hit[k] = engine::Physics::Raycast(f.box->TransformPoint(Vector3(x, 0.0f, zs[k])), direction,
                                                group.hits[k], reach, mask);
    }
    group.nearest = Nearest(group.hits, group.hit, kSideRays);
}

// Makes a record only when the nearest hit is a car. Its distance is the gap left after this
// frame's sideways move, plus the 0.07 m allowance inside s. At 2 m/s and 0.02 s, s is -0.03, so a
// hit at 0.32 gives 0.32 + 0.03 - 0.25 = 0.10 m.
void PlayerVehicleContactModel::AddSideRecord(const Group& group, int type, float s) {
    if (group.nearest < 0) return;
    const engine::RaycastHit& hit = group.hits[static_cast<std::size_t>(group.nearest)];
    if (!IsCarLayer(LayerOf(hit))) return;
    int type2 = 0;
    // The pattern of all five rays decides the kind of touch, not just the nearest one; any other
    // mix stays 0.
    if (group.hit[0] && group.hit[1] && group.hit[2] && group.hit[3] && group.hit[4])
        type2 = 2;  // the other car runs fully alongside
    else if (!group.hit[0] && !group.hit[1])
        type2 = 1;  // only the rear half touches it
    mContacts.emplace_back(Vector3(0.0f, 0.0f, 0.0f), 0.0f, 1500.0f, type, type2, hit.collider,
                           hit.distance - s - 0.25f);
}

PlayerVehicleContactModel::Outcome PlayerVehicleContactModel::Step(const Frame& f) {
    Outcome out;
    out.speedMs = f.speedMs;
    // Cleared before the box test, so a step without a box also leaves no old records behind.
    mContacts.clear();
    if (!f.box) return out;

    // Rays.
    const float travel = f.speedMs * f.dT;
    // The lower bound keeps the ray origins well inside the body at a standstill; the upper one is
    // reached once the car travels 2.3 m in a frame.
    const float reach = Mathf::Clamp(travel + 1.2f, 1.2f, 3.5f);
    CastFront(f, travel, reach);
    if (mFront.nearest >= 0) {
        const engine::RaycastHit& nearest = mFront.hits[static_cast<std::size_t>(mFront.nearest)];
        const float gap = nearest.distance - reach;
        if (IsCarLayer(LayerOf(nearest)))
            mContacts.emplace_back(Vector3(0.0f, 0.0f, 0.0f), 0.0f, 1500.0f, 0, 0, nearest.collider, gap);
        // An overtake box met by a front corner ray while the nearest obstacle is already beside
        // the nose: that car is being passed on that side.
        if (f.watchOvertakes && gap < 0.0f) {
            const int overtakeLayer = Config::Layers::OvertakeColliderLayer();
            // Looks only at the first thing the corner ray met: a body box in front of the
            // overtake box hides it and gives no candidate.
            auto candidate = [&](int ray) -> std::optional<int> {
                const auto k = static_cast<std::size_t>(ray);
                if (!mFront.hit[k] || LayerOf(mFront.hits[k]) != overtakeLayer) return std::nullopt;
                const ITrafficVehicle* car = CarOf(f, mFront.hits[k].collider);
                return car ? std::optional<int>(car->Id()) : std::nullopt;
            };
            mLeftOverTakingVehicle = candidate(0);
            mRightOverTakingVehicle = candidate(2);
        }
    }
    // Uses the size of the sideways speed, so both sides are searched equally far whichever way
    // the car slides. At rest s is -0.07 and the rays are 0.48 m long.
    const float s = Mathf::Abs(f.lateralSpeed) * f.dT - 0.07f;
    CastSide(f, travel, true, s + 0.55f, mLeft);
    CastSide(f, travel, false, s + 0.55f, mRight);
    AddSideRecord(mLeft, -1, s);
    AddSideRecord(mRight, 1, s);
    if (mContacts.empty()) return out;

    // Evaluation.
    out.contacts = true;
    // Points into mContacts, which must not grow from here on.
    const Config::CollisionInfo* front = nullptr;
    for (const Config::CollisionInfo& record : mContacts) {
        if (record.Type() == 0)
            front = &record;
        else
            out.sideContact = true;
    }
    // A car met by both the front and a side group counts as a side contact only; otherwise the
    // same touch would also be settled as a rear-end and cost speed.
    bool frontBeside = false;
    if (front && mContacts.size() >= 2)
        for (const Config::CollisionInfo& record : mContacts)
            if (record.Type() != 0 && ObjectOf(record) == ObjectOf(*front)) frontBeside = true;

    float running = f.speedMs;
    for (const Config::CollisionInfo& record : mContacts) {
        if (record.Type() != 0)
            EvaluateSide(f, record, running, out);
        else if (!frontBeside)
            EvaluateFront(f, record, running, out);
    }

    // Both axes add up here, so a side scrape and a rear-end in one step can together reach the
    // big crash limit. In that case speedMs keeps the value from before the contacts. An impact of
    // 6 m/s gives q = 36, a small crash of magnitude 1.
    const float q = out.impact.sqrMagnitude();
    if (q > kBigCrashImpact2) {
        out.bigCrash = true;
    } else {
        out.speedMs = running;
        if (q > kSmallCrashImpact2 && !out.sideContact) {
            out.smallCrash = true;
            out.smallCrashMagnitude = std::sqrt(q) / 6.0f;
        }
    }
    return out;
}

void PlayerVehicleContactModel::EvaluateSide(const Frame& f, const Config::CollisionInfo& record,
                                             float running, Outcome& out) {
    const bool right = record.Type() == 1;
    const float steer = f.steer;
    const bool steeringInto = right ? steer > 0.05f : steer < -0.05f;
    // Contact begins below 0.08 m and, once made, holds up to 0.13 m, so a gap wavering around the
    // limit does not switch it on and off. A gap of 0.10 m is out of range at first but in range
    // after a contact.
    const bool inRange = record.Distance() < mLateralStick + 0.08f;
    // Turned into world axes because the other car's velocity is given in them.
    const Vector3 p = f.box->TransformDirection(Vector3(f.lateralSpeed, 0.0f, running));
    const int layer = record.Collider() ? record.Collider()->gameObject()->layer() : -1;

    if (layer == Config::Layers::AIVehicleLayer()) {
        ITrafficVehicle* car = CarOf(f, record.Collider());
        if (!car) return;
        // A car on the left hears of the contact only while the player steers into it.
        if (!inRange || (!right && !steeringInto)) {
            mLateralStick = 0.0f;
            return;
        }
        // The sideways speed the steering asks for, scaled by the player's part of the total mass,
        // so a lighter car is pushed harder. Full right steering with a handling of 10 and equal
        // masses gives 10 * 0.5 * 0.45 = 2.25. The sign follows the steering.
        const float share = steer * f.handling * (f.mass / (f.mass + car->Mass())) * 0.45f;
        car->SetExternalLateralCollision(share, Mathf::Clamp(record.Distance(), 0.0f, 100.0f),
                                         right ? -1 : 1, true);
        // Merely being close adds no impact and blocks nothing; the player has to be steering
        // towards the car.
        if (steeringInto) {
            out.impact.x += Mathf::Abs(p.x - car->Velocity().x);
            const float w = car->Width(), h = car->Height();
            if (const engine::Transform* t = car->ColliderTransform()) {
                const float nearX = t->TransformPoint(Vector3(right ? -w / 2.0f : w / 2.0f, -h / 2.0f, 0.0f)).x;
                (right ? out.rightBlockerX : out.leftBlockerX) = nearX;
            }
            out.blockerYaw = car->GetRotationAngle();
            // Touched by the rear half only: that car brakes out of the way instead of blocking.
            if (record.Type2() == 1) {
                car->SetExtrenalBrake();
                out.blocked = false;
            } else {
                out.blocked = true;
            }
        }
        mLateralStick = kStick;
        return;
    }

    if (layer == Config::Layers::OpponentVehicleLayer()) {
        // The opponent is only read, so no push is sent to it. Its sideways difference is divided
        // by 3 and weighs less than a traffic car's: 6 m/s counts as 2.
        const IOpponentVehicle* opponent = OpponentOf(f);
        if (!opponent) return;
        if (!inRange || (!right && !steeringInto)) {
            mLateralStick = 0.0f;
            return;
        }
        if (steeringInto) {
            out.impact.x += Mathf::Abs((p.x - opponent->CurrentLateralSpeedMs()) / 3.0f);
            if (const engine::BoxCollider* box = opponent->Collider()) {
                const float w = opponent->Width(), h = opponent->Height();
                const float nearX =
                    box->transform()->TransformPoint(Vector3(right ? -w / 2.0f : w / 2.0f, -h / 2.0f, 0.0f)).x;
                (right ? out.rightBlockerX : out.leftBlockerX) = nearX;
            }
            out.blockerYaw = opponent->GetRotationAngle();
            out.blocked = true;
        }
        mLateralStick = kStick;
    }
}

void PlayerVehicleContactModel::EvaluateFront(const Frame& f, const Config::CollisionInfo& record,
                                              float& running, Outcome& out) {
    // Taken before running changes, so the impact measures the speed at which the cars met.
    const Vector3 p = f.box->TransformDirection(Vector3(f.lateralSpeed, 0.0f, running));
    const int layer = record.Collider() ? record.Collider()->gameObject()->layer() : -1;

    if (layer == Config::Layers::AIVehicleLayer()) {
        ITrafficVehicle* car = CarOf(f, record.Collider());
        if (!car) return;
        // Without a push under way the limit is zero, so the nose has to overlap the car; while
        // pushing, a gap below 0.05 m still counts.
        if (record.Distance() >= mStickyEngage) {
            // Not touching yet; the long beam asks the car ahead to make way.
            if (f.selector && !car->IsInverse()) car->ForceChangeLine();
            return;
        }
        out.impact.z += Mathf::Abs(p.z - car->Velocity().z);
        const float M = f.mass, A = car->Mass();
        // b is the common speed that keeps the momentum of both cars, and it is handed to the car
        // ahead. The player falls back towards that car's old speed, more strongly the harder the
        // hit. With equal masses, 20 m/s into 16 gives b = 18; if the car answers 16, u is 15.95
        // and running becomes (18 + 63.8) / 5 = 16.36.
        const float b = (car->CurrentSpeedMs() * A + running * M) / (A + M);
        const float u = car->SetExternalBackCollision(b) - 0.05f;
        if (b - u > 1.3f) {
            running = (b + 4.0f * u) / 5.0f;
        } else if (b - u > 0.75f) {
            running = (u + b) / 2.0f;
        } else if (f.multiplayer) {
            running = u;
        } else {
            // Gentle enough to push: the car ahead keeps our pace and its chain weighs on us.
            const float d = record.Distance() + 0.05f;
            // The root keeps the sign of d, which steers the pair towards an overlap of 0.05 m. At
            // a distance of -0.09, d is -0.04 and the car is asked to go 0.2 m/s faster; at 0.04,
            // d is 0.09 and it is asked to go 0.3 slower.
            const float r = d >= 0.0f ? std::sqrt(d) : -std::sqrt(-d);
            car->SetEngagedByMode(f.dtl * f.acceleration + running - r, f.self);
            // Read after the push has been passed on, since the chain's figures belong to that
            // call.
            mEngagedModeExternalFriction = car->GetEngagedByFriction();
            mEngagedModeExternalMass = car->GetEngagedByMass();
            // The wider range lasts while the player keeps on the throttle or is at the speed
            // floor; easing off above it ends the hold.
            mStickyEngage =
                (f.throttle > 0.1f || f.speedMs <= f.minSpeedMs + 0.02f) ? kStick : 0.0f;
        }
        return;
    }

    if (layer == Config::Layers::OpponentVehicleLayer()) {
        const IOpponentVehicle* opponent = OpponentOf(f);
        if (!opponent || !(record.Distance() < mStickyEngage)) return;
        const float speed = opponent->CurrentSpeedMs();
        out.impact.z += Mathf::Abs(p.z - speed);
        // A plain average, as no mass is known for the opponent. Since u lies 2 m/s below its
        // speed, the player loses speed even when both are equally fast: 16 against 16 gives b =
        // 16, u = 14 and running = 14.4.
        const float b = (running + speed) / 2.0f;
        const float u = speed - 2.0f;
        if (b - u > 1.3f)
            running = (b + 4.0f * u) / 5.0f;
        else if (b - u > 0.75f)
            running = (u + b) / 2.0f;
        else
            running = u;
    }
}

}  // namespace vd
