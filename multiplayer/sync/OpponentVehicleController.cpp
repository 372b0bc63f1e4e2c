/*
 * Presents the peer's car on this device. Until StartSync the car rolls forward at its own speed
 * while Update measures how far it stands from the synchroniser's smoothed position; StartSync
 * hands that gap over, and from then on the synchroniser moves the root. Speeds and effect
 * switches arrive through the setters, which pass them to the lamps, exhaust, horn and explosion
 * found in Awake or handed over at set-up. Those parts are optional, so they are checked for null
 * before use.
 */
#include "multiplayer/sync/OpponentVehicleController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/UILabel.h"
#include "multiplayer/sync/RtmPlayerSync.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"
#include "vehicle/WheelController.h"
#include "vehicle/exhaust/ExhaustFireParticleAdjuster.h"
#include "vehicle/lamps/PlayerVehicleLightController.h"
#include "vehicle/looks/PlayerVehiclePartEnabler.h"

namespace vd {
namespace {

// Whatever arrives, the shown speeds stay numbers a car can have.
float SaneSpeed(float speed) {
    // The finite test has to come first because clamp lets a NaN through. An infinite speed gives
    // 0, while 200 gives 150.
    return std::isfinite(speed) ? std::clamp(speed, -150.0f, 150.0f) : 0.0f;
}

}  // namespace

void OpponentVehicleController::Awake() {
    mSyncPositionOffset = 0.0f;
    mRaceStarted = false;
    mPlayerSync = gameObject()->GetComponent<RtmPlayerSync>();
    mCurrentSpeedMs = Conf::MinSpeedMs;
    mCurrentLateralSpeedMs = 0.0f;
    mStartRaceDistanceMeters = 0.0f;
    mPartEnabler = gameObject()->GetComponent<PlayerVehiclePartEnabler>();
    mLightController = gameObject()->GetComponent<PlayerVehicleLightController>();
    if (auto* lights = mLightController.get()) lights->ChangeLayersForOpponent();
    Exhaust = gameObject()->GetComponentInChildren<ExhaustFireParticleAdjuster>(true);
    if (auto* exhaust = Exhaust.get()) exhaust->InitOpponent(this);
    mWheelController = gameObject()->GetComponent<WheelController>();
    if (auto* wheels = mWheelController.get()) wheels->SetRadius(kWheelRadius);
}

void OpponentVehicleController::Start() {
    if (!mPlayerSync) mPlayerSync = gameObject()->GetComponent<RtmPlayerSync>();
    if (const engine::BoxCollider* box = MainCollider.get()) {
        // The box size is unscaled, so it is multiplied by the collider's own local scale: a size
        // of 2 at scale 0.9 gives a width of 1.8. The scales of parents are not counted.
        const engine::Vector3 scale = box->transform()->localScale();
        mWidth = box->size.x * scale.x;
        mLength = box->size.z * scale.z;
        mHeight = box->size.y * scale.y;
    }
    if (engine::Transform* explosion = ExplostionTransform.get()) {
        if (explosion->gameObject()->activeSelf()) explosion->gameObject()->SetActive(false);
        // Remembered once as the base for SetExplosion, which would otherwise add its shift on top
        // of the previous one.
        mExplosionStartOffset = explosion->localPosition().z;
    }
    if (NeedToOpenLamps()) SetLamp(true);
    const float level = PlayerData::Instance().SoundLevel();
    // Dropping the horn at a level under 0.05 makes SetSelector return before it touches any
    // sound, and HasHorn answer false.
    if (level < 0.05f)
        HornaSound.reset();
    else
        mSoundEffectVolume = level;
}

void OpponentVehicleController::Update() {
    const float dt = engine::Time::deltaTime();
    // Taken before the pause check, so the distance stays current while paused. Until StartSync
    // sets the start mark it is simply the world z, as the mark is 0.
    mDistanceMeters = transform()->position().z - mStartRaceDistanceMeters;
    if (mPausedState) return;
    if (!mRaceStarted) StartupMove(std::isfinite(dt) ? std::max(dt, 0.0f) : 0.0f);
    if (auto* wheels = mWheelController.get()) wheels->Simulate(dt, mCurrentSpeedMs, 0.0f, false);
}

void OpponentVehicleController::StartupMove(float dt) {
    engine::Transform* root = transform();
    engine::Vector3 p = root->localPosition();
    // At 11.111 m/s a frame of 0.02 s adds about 0.22 m; the cap only matters for a very long
    // frame, which would throw the car far ahead.
    p.z += std::min(mCurrentSpeedMs * dt, kMaxMovePerFrame);
    root->SetLocalPosition(p);
    const RtmPlayerSync* sync = mPlayerSync.get();
    if (!sync) return;
    const float s = sync->SmoothetPosition.z - p.z;
    if (!std::isfinite(s)) return;
    // A running average that gives a new gap one fifth of the weight, so a jump in the received
    // position shows only partly: an old 10 and a new 20 give (80 + 40) / 10 = 12. Zero stands for
    // no sample yet, and then the gap is taken whole.
    mSyncPositionOffset = mSyncPositionOffset == 0.0f ? s : (8.0f * mSyncPositionOffset + 2.0f * s) / 10.0f;
}

void OpponentVehicleController::StartSync() {
    mRaceStarted = true;
    mPausedState = false;
    if (RtmPlayerSync* sync = mPlayerSync.get()) sync->StartSync(mSyncPositionOffset);
    // Zero means not yet set, so a second StartSync keeps the first start mark and the distance
    // already run.
    if (mStartRaceDistanceMeters == 0.0f) mStartRaceDistanceMeters = transform()->position().z;
}

void OpponentVehicleController::SetPlate(const std::string& text) {
    for (auto& plate : Plates)
        if (auto* label = plate.get()) label->SetText(text);
}

void OpponentVehicleController::SetBodyColor(const engine::Color& color) {
    for (auto& body : BodyRenderers)
        if (auto* renderer = body.get())
            if (auto material = renderer->material()) material->SetColor(color);
}

void OpponentVehicleController::SetRimColor(const engine::Color& color) {
    if (RimRenderers.size() < 4) return;
    for (auto& rim : RimRenderers)
        if (auto* renderer = rim.get())
            if (auto material = renderer->material()) material->SetColor(color);
}

void OpponentVehicleController::SetMultiplayerExterriorEnabled(bool enabled) {
    if (auto* parts = mPartEnabler.get()) parts->SetMultiplayerExterriorEnabled(enabled);
}

void OpponentVehicleController::SetLamp(bool on) {
    if (auto* lights = mLightController.get()) lights->SetLights(on);
}

float OpponentVehicleController::GetNitroLevel() const {
    const RtmPlayerSync* sync = mPlayerSync.get();
    // The peer sends only whether it has nitro, not how much, so the level is all or nothing.
    return sync && sync->HasNitro ? 100.0f : 0.0f;
}

int OpponentVehicleController::GetDistanceMeters() const {
    const float d = mDistanceMeters;
    if (!std::isfinite(d)) return 0;
    // Converting a float outside the range of int is undefined, and 2^31 - 1 has no exact float,
    // so the limit is 2^31 - 128.
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    return static_cast<int>(std::clamp(d, -kMax, kMax));
}

float OpponentVehicleController::GetRotationAngle() const {
    const engine::Transform* yaw = SteeringRotationPoint.get();
    return yaw ? yaw->localEulerAngles().y : 0.0f;
}

void OpponentVehicleController::UseNitro(bool on) {
    if (auto* exhaust = Exhaust.get()) exhaust->UseNitroOpponent(on);
}

void OpponentVehicleController::SetExhaust(bool on) {
    if (auto* exhaust = Exhaust.get()) exhaust->SetExhaustOpponent(on);
}

void OpponentVehicleController::SetExplosion(bool on) {
    engine::Transform* explosion = ExplostionTransform.get();
    if (!explosion) return;
    engine::GameObject* object = explosion->gameObject();
    if (!on) {
        object->SetActive(false);
        return;
    }
    // Each received state repeats the flag, so an explosion already showing keeps its place
    // instead of being moved again.
    if (object->activeSelf()) return;
    engine::Vector3 p = explosion->localPosition();
    // The shift grows with speed: at 50 m/s it is 50 * 0.12 - 0.3 = 5.7, at rest -0.3.
    p.z = mExplosionStartOffset + mCurrentSpeedMs * 0.12f - 0.3f;
    explosion->SetLocalPosition(p);
    object->SetActive(true);
}

void OpponentVehicleController::SetSelector(bool on) {
    if (auto* lights = mLightController.get()) lights->SetSelector(on);
    engine::AudioSource* horn = HornaSound.get();
    if (!horn) return;
    if (on) {
        horn->SetVolume(HornaSoundVolume * mSoundEffectVolume);
        // The flag is repeated with each state, so a horn already sounding is left running and
        // only its volume is set again.
        if (!horn->isPlaying()) horn->Play();
    } else {
        horn->SetVolume(0.0f);
        horn->Stop();
    }
}

void OpponentVehicleController::SetBrakeLights(bool on) {
    if (auto* lights = mLightController.get()) lights->SetBrakeLights(on);
}

bool OpponentVehicleController::NeedToOpenLamps() const {
    return GameScenario::Instance().TimeOfDayType() != GameScenario::ETimeOfDayType::eMORNING;
}

void OpponentVehicleController::SetSpeedMs(float speed) {
    // Before the start this is also the speed StartupMove rolls with; the synchroniser passes the
    // peer's speed on only once the sync has started.
    mCurrentSpeedMs = SaneSpeed(speed);
}

void OpponentVehicleController::SetLateralSpeedMs(float speed) {
    mCurrentLateralSpeedMs = SaneSpeed(speed);
}

engine::Transform* OpponentVehicleController::GetTransform() const {
    return transform();
}

const engine::BoxCollider* OpponentVehicleController::Collider() const {
    return MainCollider.get();
}

}  // namespace vd
