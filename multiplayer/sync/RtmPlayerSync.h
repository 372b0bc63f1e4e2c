#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "netproto/Message.h"

namespace vd {

class CarEntity;
class RtmView;

// Keeps one car of a duel in step with the other device. On the car this device drives it
// samples the car every 0.1 s and sends the state when it changed; on the remote car it follows
// the received states: lateral position and pivots blended over 1/7 s and extrapolated for a
// bounded time, the distance along the road dead-reckoned from the received speed with a
// PID-corrected factor, and the car pushed out of the player's car. Received states are checked
// and clamped again here, so whatever arrives the remote car stays finite and on the road.
class RtmPlayerSync : public engine::Behaviour {
public:
    static constexpr float kSendInterval = 0.1f;      // s
    static constexpr float kSegmentRate = 7.0f;       // segments a second
    static constexpr float kMaxFraction = 10.0f;      // nine segments of extrapolation
    static constexpr float kMinCorrection = 0.85f, kMaxCorrection = 1.15f;
    static constexpr float kErrorSumLimit = 1.0e6f;   // keeps the PID memory finite
    static constexpr float kTolerance = 0.1f;

    bool HasNitro = false;
    engine::Vector3 SmoothetPosition;
    engine::Vector3 InterpolatedPosition;
    float KP = 0.002f, KD = 0.001f, KI = 0.0001f;

    void StartSync(float offset);
    netproto::PlayerState SerializeState();
    // Takes a received state; a state with a value that is not a number is ignored.
    void DeserializeState(const netproto::PlayerState& state);
    static bool IsStatesEqual(const netproto::PlayerState& a, const netproto::PlayerState& b);
    void View_MessageIncomeEvent(bool reliable, const std::string& sender, const netproto::Message& message);

    // Read-outs for the opponent's controller and tests.
    bool Started() const { return mStartSync; }
    float SyncOffset() const { return mSyncOffset; }
    float PredictionCorrection() const { return mPredictionCorrection; }
    float InterpolationFraction() const { return mInterploationFraction; }
    const engine::Vector3& CollisionOffset() const { return mCollisionOffset; }
    const engine::Vector3& ReceivedPosition() const { return mReceivedPosition; }
    const netproto::PlayerState& LastSentState() const { return mLastState; }
    int StatesSent() const { return mStatesSent; }

    // The push-out of the remote box from the player's box (both world bounds): the target of
    // the collision offset, zero when they do not overlap.
    static engine::Vector3 PushOut(const engine::Vector3& opponentMin, const engine::Vector3& opponentMax,
                                   const engine::Vector3& playerMin, const engine::Vector3& playerMax);

    void Update() override;
    void OnDestroy() override;

private:
    void FirstUpdate();
    void SenderStep();
    void RemoteStep(float dt);
    void StepCollisionOffset(float dt);

    CarEntity* Entity() const;

    engine::Vector3 mReceivedPosition;
    engine::Vector3 mCurrentPositionOnReceived;
    engine::Vector3 mDeltaReceivedPosition;
    engine::Quaternion mReceivedLongitudalRotationPoint, mCurrentLongitudalRotationPoint;
    engine::Vector3 mReceivedLateralPosition;
    engine::Quaternion mReceivedLateralRotationPoint, mCurrentLateralRotationPoint;
    engine::Quaternion mReceivedSteeringRotationPoint, mCurrentSteeringRotationPoint;
    float mInterploationFraction = 0.0f;
    bool mStartSync = false;
    bool mFirstUpdate = true;
    float mSyncOffset = 0.0f;
    engine::Ref<RtmView> mView;
    engine::Ref<CarEntity> mEntity;
    int mViewToken = 0;
    netproto::PlayerState mLastState;
    float mPredictionCorrection = 1.0f;
    float mOldError = 0.0f, mErrorSum = 0.0f;
    engine::Vector3 mCollisionOffset;
    float mSendWait = 0.0f;
    int mStatesSent = 0;
};

}  // namespace vd
