/*
 * Applies one car's upgrades, tuning, paint and plate to its scene nodes and engine, and reports
 * the resulting figures. Load reads the player's record, checks the numbers against their ranges
 * and passes most of them through the setters. The ride-height and camber setters move the nodes
 * and then call SetupTunings, whose three results are added into drag, brake and handling. Engine
 * figures are forwarded from the bound engine, so Init has to come before Load, or the engine
 * upgrade and final drive are dropped. Awake has to come before a ride height is set, since it
 * notes the rest position.
 */
#include "vehicle/PlayerVehicleSetup.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/widgets/UILabel.h"
#include "profile/Config.h"
#include "profile/VehicleInfo.h"
#include "vehicle/EngineSimulator.h"
#include "vehicle/WheelController.h"


namespace vd {

using engine::Mathf;

namespace {
// Per millimetre of ride height: 20 mm up adds 0.0064 to the drag coefficient and 35 mm down takes
// 0.0112 off.
constexpr float kRideHeightFrictionPerMm = 0.00032f;
constexpr float kRideHeightHandlingPerMm = 0.002f;
constexpr float kCamberHandlingPerDegree = 0.02f;
// Sideways shift of the wheel node for each degree of camber; 5 degrees move it by 0.015.
constexpr float kCamberShiftPerDegree = 0.003f;
constexpr int kMinRimRenderers = 4;
}  // namespace

void PlayerVehicleSetup::Awake() {
    // Heights are later set as this position plus an offset, so repeated changes do not add up.
    if (engine::Transform* node = RideHeightAdjustPosition.get()) mInitialRideHeight = node->localPosition();
}

// A copied setup starts with references to the parts of the car it was copied from, and these
// calls point them at the clone's own. A new reference to a part of the car needs its line here
// too. The body and rim materials are not remapped, so the clone shares them.
void PlayerVehicleSetup::OnCloned(const engine::CloneMap& map) {
    map.Remap(RideHeightAdjustPosition);
    map.Remap(FLCamberTransform);
    map.Remap(FRCamberTransform);
    map.Remap(RLCamberTransform);
    map.Remap(RRCamberTransform);
    for (auto& plate : Plates) map.Remap(plate);
    for (auto& renderer : BodyRenderers) map.Remap(renderer);
    for (auto& renderer : RimRenderers) map.Remap(renderer);
    map.Remap(mEngine);
    map.Remap(mWheels);
}

void PlayerVehicleSetup::Init(EngineSimulator* aEngine, WheelController* aWheel) {
    mEngine = engine::Ref<EngineSimulator>(aEngine);
    mWheels = engine::Ref<WheelController>(aWheel);
}

float PlayerVehicleSetup::FrictionDampingCoefficient() const {
    return StandartFrictionCefficient + TuningFrictionCoefficient;
}

// Works everything out afresh from the stored adjustments, so it may be called as often as needed
// and in any order with the setters.
void PlayerVehicleSetup::SetupTunings() {
    const int h = mRideHeightAdjusment;
    const float f = mFrontCamberAdjustment;
    const float r = mRearCamberAdjustment;
    TuningFrictionCoefficient = static_cast<float>(h) * kRideHeightFrictionPerMm;
    // Front camber helps handling up to 4 degrees and then costs as much per degree as it gave.
    // The term is 3.5 at 4 degrees, 4.5 - 2 = 2.5 at 5 and 9.5 - 12 = -2.5 at 10.
    float front = f - 0.5f;
    if (f > 4.0f) front -= 2.0f * (f - 4.0f);
    // The same shape with its peak at 6 degrees: 3.5 there, falling to 7.5 - 8 = -0.5 at 10.
    float rear = r - 2.5f;
    if (r > 6.0f) rear -= 2.0f * (r - 6.0f);
    // A lowered car handles better: -35 mm gives 0.07. Both cambers at their peaks add 0.07 each,
    // which makes 0.21 the best sum within the tuning ranges.
    TuningHandlingAcc = static_cast<float>(-h) * kRideHeightHandlingPerMm + kCamberHandlingPerDegree * front +
                        kCamberHandlingPerDegree * rear;
    // Camber costs braking, almost all of it at the front: 4 degrees front and 6 rear give -6 -
    // 0.21 = -6.21.
    TuningBrakeForce = -1.5f * f - 0.035f * r;
}

// Without an engine this and the other engine figures below read as zero, false or empty text, so
// callers need no check of their own.
float PlayerVehicleSetup::StandartTorque() const { return mEngine ? mEngine->GetStandartTorque() : 0.0f; }
float PlayerVehicleSetup::Torque() const { return mEngine ? mEngine->GetTorque() : 0.0f; }
float PlayerVehicleSetup::StandartPower() const { return mEngine ? mEngine->GetStandartPower() : 0.0f; }
float PlayerVehicleSetup::Power() const { return mEngine ? mEngine->GetPower() : 0.0f; }

float PlayerVehicleSetup::Brake() const {
    return StandartBrakeForce + AdditionalBrakeForce + TuningBrakeForce;
}

float PlayerVehicleSetup::Handling() const {
    return StandartHandlingAcc + AdditionalHandlingAcc + TuningHandlingAcc;
}

int PlayerVehicleSetup::TransmissionSpeedCount() const {
    // Two entries of the ratio table are not counted as speeds: eight entries make a six-speed
    // car.
    return mEngine ? static_cast<int>(mEngine->GearRatio.size()) - 2 : 0;
}

std::string PlayerVehicleSetup::DriveTerrainOf(bool frontDriven, bool rearDriven) {
    if (frontDriven && rearDriven) return "4WD";
    if (rearDriven) return "RWD";
    // Also the answer when neither axle is driven.
    return "FWD";
}

std::string PlayerVehicleSetup::DriveTerrain() const {
    // Without wheels the drive reads as the wheels' default, the front axle.
    if (const WheelController* wheels = mWheels.get()) return DriveTerrainOf(wheels->fwd, wheels->rwd);
    return DriveTerrainOf(true, false);
}

std::string PlayerVehicleSetup::PowerRPM() const { return mEngine ? mEngine->PowerRPM : std::string(); }
std::string PlayerVehicleSetup::TorqueRPM() const { return mEngine ? mEngine->TorqueRPM : std::string(); }
std::string PlayerVehicleSetup::EngineType() const { return mEngine ? mEngine->EngineType : std::string(); }
std::string PlayerVehicleSetup::EngineCylinder() const {
    return mEngine ? mEngine->EngineCylinder : std::string();
}
std::string PlayerVehicleSetup::EngineSize() const { return mEngine ? mEngine->EngineSize : std::string(); }
int PlayerVehicleSetup::EngineCylinderType() const { return mEngine ? mEngine->EngineCylinderType : 0; }
int PlayerVehicleSetup::EngineCylinderCount() const { return mEngine ? mEngine->EngineCylinderCount : 0; }
bool PlayerVehicleSetup::IsTurbo() const { return mEngine ? mEngine->IsTurbo : false; }

int PlayerVehicleSetup::EngineUpgrade() const {
    if (!mEngine) return 0;
    // Rounded rather than cut off, so a stored 14.9999 still reads as 15.
    return static_cast<int>(Mathf::RoundHalfEven(mEngine->AdditionalPower));
}

void PlayerVehicleSetup::SetEngineUpgrade(int value) {
    if (mEngine) mEngine->ApplyAdditionalPower(static_cast<float>(value));
}

int PlayerVehicleSetup::BrakeUpgrade() const {
    return static_cast<int>(Mathf::RoundHalfEven(AdditionalBrakeForce));
}

int PlayerVehicleSetup::FinalDriveAdjustment() const {
    return mEngine ? mEngine->FinalGearRatioShortness : 0;
}

void PlayerVehicleSetup::SetFinalDriveAdjustment(int value) {
    if (mEngine) mEngine->FinalGearRatioShortness = value;
}

void PlayerVehicleSetup::SetRideHeightAdjusment(int value) {
    engine::Transform* node = RideHeightAdjustPosition.get();
    // Without the node neither the value nor the tuning changes, so the figures do not claim a
    // height the car cannot show.
    if (!node) return;
    mRideHeightAdjusment = value;
    // The value is in millimetres and the position in metres: -35 lowers the node by 0.035 from
    // its rest position.
    node->SetLocalPosition(mInitialRideHeight +
                           engine::Vector3(0.0f, static_cast<float>(value) * 0.001f, 0.0f));
    SetupTunings();
}

// Mirrors one angle across the axle: at 2 degrees the left node turns by -2 about z and shifts by
// -0.006, and the right one by the same amounts with plus signs. Rotation and position are
// replaced outright, so another offset stored on these nodes would be lost.
void PlayerVehicleSetup::SetCamber(engine::Transform* left, engine::Transform* right, float degrees) {
    left->SetLocalRotation(engine::Quaternion::Euler(engine::Vector3(0.0f, 0.0f, -degrees)));
    left->SetLocalPosition(engine::Vector3(-degrees * kCamberShiftPerDegree, 0.0f, 0.0f));
    right->SetLocalRotation(engine::Quaternion::Euler(engine::Vector3(0.0f, 0.0f, degrees)));
    right->SetLocalPosition(engine::Vector3(degrees * kCamberShiftPerDegree, 0.0f, 0.0f));
}

float PlayerVehicleSetup::FrontCamberAdjustment() const {
    // A car without the right-hand node reads as having no camber, whatever value is stored.
    return FRCamberTransform ? mFrontCamberAdjustment : 0.0f;
}

void PlayerVehicleSetup::SetFrontCamberAdjustment(float value) {
    engine::Transform* left = FLCamberTransform.get();
    engine::Transform* right = FRCamberTransform.get();
    // Both sides or none: with one node missing, the stored value and the other wheel stay as they
    // were.
    if (!left || !right) return;
    mFrontCamberAdjustment = value;
    SetCamber(left, right, value);
    // Has to follow the new value, which it reads back from the field.
    SetupTunings();
}

float PlayerVehicleSetup::RearCamberAdjustment() const {
    return RRCamberTransform ? mRearCamberAdjustment : 0.0f;
}

void PlayerVehicleSetup::SetRearCamberAdjustment(float value) {
    engine::Transform* left = RLCamberTransform.get();
    engine::Transform* right = RRCamberTransform.get();
    if (!left || !right) return;
    mRearCamberAdjustment = value;
    SetCamber(left, right, value);
    SetupTunings();
}

namespace {
// The record's colours are all zero until the garage picks one this session: such a colour
// leaves the car in the paint it came in.
bool Picked(const engine::Color& color) { return color.a > 0.0f; }
}  // namespace

void PlayerVehicleSetup::SetRimColor(const engine::Color& color) {
    if (!Picked(color)) return;
    // From four rim renderers on, each one is painted through its own material; with fewer, the
    // single RimMaterial is painted instead, if there is one.
    if (RimRenderers.size() >= static_cast<std::size_t>(kMinRimRenderers)) {
        // The garage paints the shared materials; a race car paints its own copies.
        const bool garage = Config::GameUtils::IsGarageScene();
        for (const auto& renderer : RimRenderers) {
            engine::MeshRenderer* r = renderer.get();
            if (!r) continue;
            const std::shared_ptr<engine::Material> material = garage ? r->sharedMaterial() : r->material();
            if (material) material->SetColor(color);
        }
    } else if (RimMaterial) {
        RimMaterial->SetColor(color);
    }
}

void PlayerVehicleSetup::SetBodyColor(const engine::Color& color) {
    if (BodyMaterial && Picked(color)) BodyMaterial->SetColor("_DiffuseColor", color);
}

void PlayerVehicleSetup::SetBodyColorThumbPosition_(engine::Vector2 value) {
    BodyColorThumbPosition = value;
    // Until a record has been loaded the position is kept on the car only.
    if (mVehicleInfo) mVehicleInfo->SetBodyColorThumbPos(value);
}

void PlayerVehicleSetup::SetRimColorThumbPosition_(engine::Vector2 value) {
    RimColorThumbPosition = value;
    if (mVehicleInfo) mVehicleInfo->SetRimColorThumbPos(value);
}

std::string PlayerVehicleSetup::Plate() const {
    if (Plates.empty() || !Plates.front()) return std::string();
    // The first label speaks for all of them, as SetPlate gives each the same text.
    return Plates.front()->text();
}

void PlayerVehicleSetup::SetPlate(std::string_view plate) {
    for (const auto& label : Plates)
        if (label) label->SetText(std::string(plate));
}

void PlayerVehicleSetup::Save(VehicleInfo* /*aVehicleInfo*/) {}

namespace {
// A stored value the garage could never have produced (an edited store, a damaged import) reads
// as the fresh record's value instead of reaching the car.
template <typename T>
T InRange(T value, T lo, T hi, T fallback) {
    return value >= lo && value <= hi ? value : fallback;  // NaN fails both
}
}  // namespace

void PlayerVehicleSetup::Load(VehicleInfo* aVehicleInfo, bool withColor) {
    if (!aVehicleInfo) return;
    // Kept beyond this call, because the thumb-position setters write to it later.
    mVehicleInfo = aVehicleInfo;
    // The limit is steps times gain, 6 * 5 = 30 with the defaults. A stored 30 is accepted, while
    // 31 falls back to 0 and is not cut down to 30.
    SetEngineUpgrade(InRange(aVehicleInfo->EngineUpgrade(), 0, EngineUpgradeCount * EngineUpgradeGain, 0));
    AdditionalBrakeForce =
        static_cast<float>(InRange(aVehicleInfo->BrakeUpgrade(), 0, BrakeUpgradeCount * BrakeUpgradeGain, 0));
    // Bought steps add the gain one at a time, so the sum may sit a rounding above count × gain.
    AdditionalHandlingAcc = InRange(aVehicleInfo->HandlingUpgrade(), 0.0f,
                                    static_cast<float>(HandlingUpgradeCount) * HandlingUpgradeGain +
                                        0.5f * HandlingUpgradeGain,
                                    0.0f);
    SetFinalDriveAdjustment(InRange(aVehicleInfo->GearRatios(), kMinFinalDrive, kMaxFinalDrive,
                                    VehicleInfo::kDefaultGearRatios));
    // This and the two camber calls each recompute the tuning figures, so the last call that finds
    // its nodes leaves them matching all three values.
    SetRideHeightAdjusment(InRange(aVehicleInfo->RideHeight(), kMinRideHeight, kMaxRideHeight, 0));
    SetFrontCamberAdjustment(
        InRange(aVehicleInfo->FrontCamber(), kMinCamber, kMaxCamber, VehicleInfo::kDefaultFrontCamber));
    SetRearCamberAdjustment(
        InRange(aVehicleInfo->RearCamber(), kMinCamber, kMaxCamber, VehicleInfo::kDefaultRearCamber));
    SetPlate(aVehicleInfo->Plate());
    // Without withColor the car keeps its present paint, but the thumb positions below are still
    // taken over.
    if (withColor) {
        SetBodyColor(aVehicleInfo->BodyColor());
        SetRimColor(aVehicleInfo->RimColor());
    }
    // Set directly, since the setters would only write the same values back to the record they
    // came from.
    BodyColorThumbPosition = aVehicleInfo->BodyColorThumbPos();
    RimColorThumbPosition = aVehicleInfo->RimColorThumbPos();
}

}  // namespace vd
