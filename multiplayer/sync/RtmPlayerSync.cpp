/*
 * Carries a car's pose between the two devices. For a local car Update samples the pose at an
 * interval and hands changed states to the view. For a remote one each received state opens a new
 * segment from the shown pose to the received one, and RemoteStep follows that segment every frame
 * with a speed steered by the remaining error. Positions are kept in the peer's coordinates; the
 * sync offset and the collision offset are subtracted only when the root is placed, and added back
 * when the shown position is read. The first Update only sets up, and StartSync must come after
 * it.
 */
#include "multiplayer/sync/RtmPlayerSync.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "multiplayer/gameservice/RtmView.h"
#include "multiplayer/sync/CarEntity.h"
#include "multiplayer/sync/OpponentVehicleController.h"
#include "netproto/FrameRules.h"
#include "vehicle/IVehicleControlInterface.h"
#include "vehicle/PlayerVehicleController.h"

namespace vd {
namespace {

using netproto::PlayerState;

bool Finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

// A frame time that is not a number, or negative, moves nothing.
float SafeDelta(float dt) {
    return std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
}

engine::Quaternion LocalRotation(engine::Transform* t) {
    return t ? t->localRotation() : engine::Quaternion::identity();
}

}  // namespace

CarEntity* RtmPlayerSync::Entity() const {
    return mEntity.get();
}

void RtmPlayerSync::StartSync(float offset) {
    // The offset is the peer's smoothed z minus this car's z. RemoteStep subtracts it, so the car
    // goes on from about where its own roll brought it instead of jumping to the peer's z.
    mSyncOffset = std::isfinite(offset) ? offset : 0.0f;
    mStartSync = true;
}

bool RtmPlayerSync::IsStatesEqual(const PlayerState& a, const PlayerState& b) {
    // A NaN on either side makes the comparison false, so such a state counts as changed.
    auto near = [](float x, float y) { return std::fabs(x - y) < kTolerance; };
    return near(a.PositionX, b.PositionX) && near(a.LateralPositionY, b.LateralPositionY) &&
           near(a.PositionZ, b.PositionZ) && near(a.LongitudalRotationX, b.LongitudalRotationX) &&
           near(a.SteeringRotationY, b.SteeringRotationY) && near(a.LateralRotationZ, b.LateralRotationZ) &&
           near(a.SpeedMs, b.SpeedMs) &&
           a._0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode == b._0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode;
}

PlayerState RtmPlayerSync::SerializeState() {
    PlayerState s;
    const engine::Vector3 p = transform()->localPosition();
    s.PositionX = p.x;
    s.PositionZ = p.z;
    CarEntity* entity = Entity();
    // Without an entity only the root's x and z are filled in; the other fields keep the struct's
    // defaults.
    if (!entity) return s;
    if (engine::Transform* lateral = entity->LateralRotationPoint()) {
        s.LateralPositionY = lateral->localPosition().y;
        s.LateralRotationZ = lateral->localEulerAngles().z;
    }
    if (engine::Transform* pitch = entity->LongitudalRotationPoint()) s.LongitudalRotationX = pitch->localEulerAngles().x;
    if (engine::Transform* yaw = entity->SteeringRotationPoint()) s.SteeringRotationY = yaw->localEulerAngles().y;
    if (PlayerVehicleController* car = entity->PlayerVehicle()) {
        s.SpeedMs = car->GetSpeedMs();
        s.LateralSpeedMs = car->GetLateralSpeedMs();
        std::uint8_t flags = 0;
        if (car->GetExplosionActive()) flags |= PlayerState::kExplode;
        if (car->GetSelector()) flags |= PlayerState::kHorn;
        if (car->GetExhaustFireActive()) flags |= PlayerState::kExhaust;
        if (car->UsingNitro()) flags |= PlayerState::kUseNitro;
        if (car->GetNitroLevel() > 0.0f) flags |= PlayerState::kHasNitro;
        if (car->GetBrakeLights()) flags |= PlayerState::kBrake;
        s._0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode = flags;
    }
    return s;
}

void RtmPlayerSync::View_MessageIncomeEvent(bool, const std::string&, const netproto::Message& message) {
    if (const PlayerState* state = message.As<PlayerState>()) DeserializeState(*state);
}

void RtmPlayerSync::DeserializeState(const PlayerState& received) {
    // The codec already drops and clamps; a state handed in any other way is checked the same.
    if (!netproto::FrameRules::IsFinite(received)) return;
    const PlayerState s = netproto::FrameRules::Clamped(received);

    if (mStartSync) {
        // Undoes the placing in RemoteStep to get back to the peer's coordinates. With a smoothed
        // z of 100, a sync offset of 12 and a collision offset of 1 the car is shown at 87, and 87
        // + 12 + 1 is 100 again. Starting from the shown place keeps the car from jumping when a
        // state arrives.
        const engine::Vector3 shown = transform()->localPosition();
        mCurrentPositionOnReceived = engine::Vector3{shown.x + mCollisionOffset.x, shown.y + mCollisionOffset.y,
                                                     shown.z + mSyncOffset + mCollisionOffset.z};
    } else {
        // Before the start the root rolls by itself and says nothing about the peer, so the
        // segment begins at the previous received position. This must be read before the next step
        // overwrites it.
        mCurrentPositionOnReceived = mReceivedPosition;
    }
    mReceivedPosition = engine::Vector3{s.PositionX, 0.0f, s.PositionZ};
    // Kept for RemoteStep, which runs on along this same step when the next state is late.
    mDeltaReceivedPosition = mReceivedPosition - mCurrentPositionOnReceived;

    mReceivedLongitudalRotationPoint = engine::Quaternion::AngleAxis(s.LongitudalRotationX, engine::Vector3::right());
    mReceivedLateralRotationPoint = engine::Quaternion::AngleAxis(s.LateralRotationZ, engine::Vector3::forward());
    mReceivedSteeringRotationPoint = engine::Quaternion::AngleAxis(s.SteeringRotationY, engine::Vector3::up());
    if (CarEntity* entity = Entity()) {
        // The pivots turn from the angles shown now, so a state arriving halfway through a turn
        // does not snap them back.
        mCurrentLongitudalRotationPoint = LocalRotation(entity->LongitudalRotationPoint());
        mCurrentLateralRotationPoint = LocalRotation(entity->LateralRotationPoint());
        mCurrentSteeringRotationPoint = LocalRotation(entity->SteeringRotationPoint());
    }
    mReceivedLateralPosition = engine::Vector3{0.0f, s.LateralPositionY, 0.0f};
    // Restarts the segment; RemoteStep counts it up from 0 to 1 and a little beyond.
    mInterploationFraction = 0.0f;

    CarEntity* entity = Entity();
    // The flags and speeds below are for a remote car only; a local car has its own controller to
    // set them.
    if (!entity || entity->IsLocal()) return;
    const std::uint8_t flags = s._0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode;
    HasNitro = (flags & PlayerState::kHasNitro) != 0;
    if (OpponentVehicleController* remote = entity->OpponentVehicle()) {
        remote->SetExplosion((flags & PlayerState::kExplode) != 0);
        remote->SetSelector((flags & PlayerState::kHorn) != 0);
        remote->UseNitro((flags & PlayerState::kUseNitro) != 0);
        remote->SetExhaust((flags & PlayerState::kExhaust) != 0);
        remote->SetBrakeLights((flags & PlayerState::kBrake) != 0);
        // Until the start the car must keep its own rolling speed, which StartupMove uses, so the
        // peer's speeds are held back.
        if (mStartSync) {
            remote->SetSpeedMs(s.SpeedMs);
            remote->SetLateralSpeedMs(s.LateralSpeedMs);
        }
    }
}

void RtmPlayerSync::FirstUpdate() {
    mFirstUpdate = false;
    if (!mEntity) mEntity = gameObject()->GetComponent<CarEntity>();
    if (!mView) mView = gameObject()->GetComponent<RtmView>();
    const engine::Vector3 p = transform()->localPosition();
    // Start and end of the segment are both the present pose, so the car stays where it is until
    // the first state arrives.
    mReceivedPosition = mCurrentPositionOnReceived = SmoothetPosition = p;
    if (CarEntity* entity = Entity()) {
        mReceivedLongitudalRotationPoint = mCurrentLongitudalRotationPoint =
            LocalRotation(entity->LongitudalRotationPoint());
        mReceivedLateralRotationPoint = mCurrentLateralRotationPoint = LocalRotation(entity->LateralRotationPoint());
        mReceivedSteeringRotationPoint = mCurrentSteeringRotationPoint =
            LocalRotation(entity->SteeringRotationPoint());
    }
    mReceivedLateralPosition = engine::Vector3{};
    // Clears any earlier StartSync, which is why that call has to wait until the first Update has
    // run.
    mStartSync = false;
    mSyncOffset = 0.0f;
    mSendWait = 0.0f;
    // The handler captures this object, so the token is kept for OnDestroy to end the subscription
    // before the object goes away.
    if (RtmView* view = mView.get())
        mViewToken = view->MessageIncomeEvent.Subscribe(
            this, [this](bool reliable, const std::string& sender, const netproto::Message& message) {
                View_MessageIncomeEvent(reliable, sender, message);
            });
}

void RtmPlayerSync::OnDestroy() {
    if (RtmView* view = mView.get()) view->MessageIncomeEvent.Unsubscribe(mViewToken);
}

void RtmPlayerSync::Update() {
    if (mFirstUpdate) {
        FirstUpdate();
        return;
    }
    CarEntity* entity = Entity();
    if (entity && entity->IsLocal()) {
        SenderStep();
        return;
    }
    RemoteStep(SafeDelta(engine::Time::deltaTime()));
}

void RtmPlayerSync::SenderStep() {
    // A held race (time scale at most 0.1) keeps sending on real time.
    const float dt = engine::Time::timeScale() > 0.1f ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
    mSendWait += SafeDelta(dt);
    if (mSendWait < kSendInterval) return;
    // The wait starts again from zero even when nothing is sent, so an unchanged car is looked at
    // once per interval and not every frame.
    mSendWait = 0.0f;
    const PlayerState state = SerializeState();
    // The comparison is with the last state sent, not the last one sampled, so a slow drift adds
    // up until it passes the tolerance and goes out.
    if (IsStatesEqual(state, mLastState)) return;
    if (RtmView* view = mView.get()) view->Serialize(state);
    mLastState = state;
    ++mStatesSent;
}

void RtmPlayerSync::RemoteStep(float dt) {
    mInterploationFraction += kSegmentRate * dt;
    // Up to 1 the position lies between the two ends of the segment. Past 1 it runs on by the same
    // step: with 100 received, a step of 10 and a fraction of 1.5 it is 100 + 10 * 0.5 = 105. The
    // cap on the fraction halts the target when the peer falls silent.
    if (mInterploationFraction <= 1.0f) {
        InterpolatedPosition =
            mCurrentPositionOnReceived + (mReceivedPosition - mCurrentPositionOnReceived) * Clamp01(mInterploationFraction);
    } else {
        mInterploationFraction = std::min(mInterploationFraction, kMaxFraction);
        InterpolatedPosition = mReceivedPosition + mDeltaReceivedPosition * (mInterploationFraction - 1.0f);
    }
    // The shown car stays between the road's edges whatever the peer sent.
    InterpolatedPosition.x =
        std::clamp(InterpolatedPosition.x, -PlayerVehicleController::kRoadEdge, PlayerVehicleController::kRoadEdge);

    CarEntity* entity = Entity();
    OpponentVehicleController* remote = entity ? entity->OpponentVehicle() : nullptr;
    const float speed = remote ? remote->GetSpeedMs() : 0.0f;
    // Moves on by the peer's speed times the correction from the frame before: at 30 m/s, 0.02 s
    // and a correction of 1 that adds 0.6 m. The car therefore speeds up or slows down towards the
    // target instead of being set onto it.
    const float z = SmoothetPosition.z - mCollisionOffset.z + dt * speed * mPredictionCorrection;
    // Positive when the smoothed car is behind the target, which raises the correction below and
    // makes the next step longer.
    const float e = InterpolatedPosition.z - z;
    // The limit keeps a long time behind from piling up a sum that would push the car far past the
    // target afterwards.
    mErrorSum = std::clamp(mErrorSum + e, -kErrorSumLimit, kErrorSumLimit);
    const float previous = mOldError;
    mOldError = e;
    // The error's rate of change divides by dt, which can be 0 here, so very short frames use the
    // proportional term alone.
    if (dt > 0.005f)
        mPredictionCorrection += KP * e + KD * (e - previous) / dt + KI * mErrorSum * dt;
    else
        mPredictionCorrection += KP * e;
    // Must come before the clamp, which would let a NaN through and leave it in every later frame.
    if (!std::isfinite(mPredictionCorrection)) mPredictionCorrection = 1.0f;
    mPredictionCorrection = std::clamp(mPredictionCorrection, kMinCorrection, kMaxCorrection);
    SmoothetPosition = engine::Vector3{InterpolatedPosition.x, 0.0f, z};
    if (!Finite(SmoothetPosition)) SmoothetPosition = mReceivedPosition;

    // The smoothing above also runs before the start, because StartupMove measures its gap from
    // the smoothed position. Only the placing of the car waits.
    if (!mStartSync) return;

    StepCollisionOffset(dt);
    // DeserializeState reverses exactly this sum, so a change to one needs the same change in the
    // other.
    transform()->SetLocalPosition(engine::Vector3{SmoothetPosition.x - mCollisionOffset.x,
                                                  SmoothetPosition.y - mCollisionOffset.y,
                                                  SmoothetPosition.z - mSyncOffset - mCollisionOffset.z});
    if (!entity) return;
    // Held at 1, so the rotations stop at the received angles while the position may run on past
    // its end.
    const float t = Clamp01(mInterploationFraction);
    if (engine::Transform* pitch = entity->LongitudalRotationPoint())
        pitch->SetLocalRotation(
            engine::Quaternion::Lerp(mCurrentLongitudalRotationPoint, mReceivedLongitudalRotationPoint, t));
    if (engine::Transform* yaw = entity->SteeringRotationPoint())
        yaw->SetLocalRotation(engine::Quaternion::Lerp(mCurrentSteeringRotationPoint, mReceivedSteeringRotationPoint, t));
    if (engine::Transform* lateral = entity->LateralRotationPoint()) {
        lateral->SetLocalRotation(
            engine::Quaternion::Lerp(mCurrentLateralRotationPoint, mReceivedLateralRotationPoint, t));
        // The height of this pivot is not blended; it takes the last received value at once.
        lateral->SetLocalPosition(mReceivedLateralPosition);
    }
}

// Gives the shift that, once subtracted from the opponent's position, takes its box (o) out of the
// player's (p). Only the axis needing the smaller shift is used, and never the height. With o at x
// 0 to 2 and p at 1.5 to 3.5, ex is 0.5; if o ends at z 10 and p begins at 6, iz is 4.2, so the
// result is 0.5 in x.
engine::Vector3 RtmPlayerSync::PushOut(const engine::Vector3& oMin, const engine::Vector3& oMax,
                                       const engine::Vector3& pMin, const engine::Vector3& pMax) {
    const bool overlap = oMin.x <= pMax.x && oMax.x >= pMin.x && oMin.y <= pMax.y && oMax.y >= pMin.y &&
                         oMin.z <= pMax.z && oMax.z >= pMin.z;
    if (!overlap) return engine::Vector3{};
    float ex = 0.0f;
    // With the opponent's right edge inside the player's width the value is positive and moves it
    // left; in the other case it is negative and moves it right.
    if (oMax.x > pMin.x && oMax.x < pMax.x)
        ex = oMax.x - pMin.x;
    else if (oMin.x < pMax.x)
        ex = oMin.x - pMax.x;
    // Along the road the opponent is only ever pushed back behind the player's rear edge, with 0.2
    // to spare.
    const float iz = oMax.z > pMin.z ? oMax.z - pMin.z + 0.2f : 0.0f;
    return std::fabs(ex) > std::fabs(iz) ? engine::Vector3{0.0f, 0.0f, iz} : engine::Vector3{ex, 0.0f, 0.0f};
}

void RtmPlayerSync::StepCollisionOffset(float dt) {
    // Stays zero when a box is missing or the boxes are apart, so an earlier offset fades out
    // instead of ending at once.
    engine::Vector3 target;
    CarEntity* entity = Entity();
    OpponentVehicleController* remote = entity ? entity->OpponentVehicle() : nullptr;
    IVehicleControlInterface* player = remote ? remote->PlayerCar.get() : nullptr;
    const engine::BoxCollider* mine = remote ? remote->MainCollider.get() : nullptr;
    const engine::BoxCollider* theirs = player ? player->GetMainCollider() : nullptr;
    if (mine && theirs) {
        const engine::Bounds a = mine->bounds(), b = theirs->bounds();
        target = PushOut(a.min(), a.max(), b.min(), b.max());
    }
    // A value that is not finite would stay in the running offset for good, as each step builds on
    // the last.
    if (!Finite(target)) target = engine::Vector3{};
    // Closes a share of the gap per frame, 10 percent at 0.05 s. The clamp makes a frame of half a
    // second or more land on the target instead of overshooting it.
    mCollisionOffset += (target - mCollisionOffset) * std::clamp(2.0f * dt, 0.0f, 1.0f);
}

}  // namespace vd
