/*
 * Copies a car's tuning onto the showroom's mirrored body by writing local transforms and plate
 * labels. Load pushes the stored values through the same setters that UIGarage calls after each
 * tuning step, so both routes give the same pose. Awake has to run before the first ride height
 * change, because that offset is measured from the position it records.
 */
#include "menus/garage/ReflectionVehicleSetup.h"

#include "engine/core/Transform.h"
#include "engine/ui/widgets/UILabel.h"
#include "profile/VehicleInfo.h"

namespace vd {

void ReflectionVehicleSetup::Awake() {
    if (engine::Transform* body = RideHeightAdjustPosition.get()) mInitialRideHeight = body->localPosition();
}

void ReflectionVehicleSetup::Load(const VehicleInfo* info) {
    if (!info) return;
    SetRideHeightAdjusment(info->RideHeight());
    SetFrontCamberAdjustment(info->FrontCamber());
    SetRearCamberAdjustment(info->RearCamber());
    SetPlate(info->Plate());
}

// The offset is taken from the recorded rest position and not from the current one, so repeated
// calls don't add up. A value of 20 puts the body 0.02 below rest and -35 puts it 0.035 above.
void ReflectionVehicleSetup::SetRideHeightAdjusment(int value) {
    mRideHeightAdjusment = value;
    if (engine::Transform* body = RideHeightAdjustPosition.get())
        body->SetLocalPosition(mInitialRideHeight + engine::Vector3{0.0f, -static_cast<float>(value) * 0.001f, 0.0f});
}

// Both wheels are needed; with one missing, neither moves. The whole local position is
// overwritten, so these transforms must rest at their parent's origin. A camber of 2 turns the
// left side by -2 degrees and shifts it by -0.006 in x; the right side gets the opposite signs.
void ReflectionVehicleSetup::SetCamber(engine::Transform* left, engine::Transform* right, float camber) {
    if (!left || !right) return;
    left->SetLocalEulerAngles({0.0f, 0.0f, -camber});
    left->SetLocalPosition({-camber * 0.003f, 0.0f, 0.0f});
    right->SetLocalEulerAngles({0.0f, 0.0f, camber});
    right->SetLocalPosition({camber * 0.003f, 0.0f, 0.0f});
}

// Reports 0 when the right wheel's transform is missing, even though the setter still stored the
// value.
float ReflectionVehicleSetup::FrontCamberAdjustment() const {
    return FRCamberTransform.get() ? mFrontCamberAdjustment : 0.0f;
}

void ReflectionVehicleSetup::SetFrontCamberAdjustment(float value) {
    mFrontCamberAdjustment = value;
    SetCamber(FLCamberTransform.get(), FRCamberTransform.get(), value);
}

float ReflectionVehicleSetup::RearCamberAdjustment() const {
    return RRCamberTransform.get() ? mRearCamberAdjustment : 0.0f;
}

void ReflectionVehicleSetup::SetRearCamberAdjustment(float value) {
    mRearCamberAdjustment = value;
    SetCamber(RLCamberTransform.get(), RRCamberTransform.get(), value);
}

std::string ReflectionVehicleSetup::Plate() const {
    for (const auto& ref : Plates)
        if (engine::ui::UILabel* label = ref.get()) return label->text();
    return {};
}

void ReflectionVehicleSetup::SetPlate(std::string_view plate) {
    for (const auto& ref : Plates)
        if (engine::ui::UILabel* label = ref.get()) label->SetText(std::string(plate));
}

}  // namespace vd
