#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class UILabel;
}

namespace vd {

class VehicleInfo;

// The mirrored copy of the shown car under the showroom floor: it follows the real car's ride
// height (in the opposite direction), cambers and plate, and has no driving parts.
class ReflectionVehicleSetup : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> RideHeightAdjustPosition;
    engine::Ref<engine::Transform> FLCamberTransform, FRCamberTransform, RLCamberTransform, RRCamberTransform;
    std::vector<engine::Ref<engine::ui::UILabel>> Plates;

    // Ride height, front camber, rear camber and plate, in that order; none changes nothing.
    void Load(const VehicleInfo* info);
    int RideHeightAdjusment() const { return mRideHeightAdjusment; }
    void SetRideHeightAdjusment(int value);
    float FrontCamberAdjustment() const;
    void SetFrontCamberAdjustment(float value);
    float RearCamberAdjustment() const;
    void SetRearCamberAdjustment(float value);
    std::string Plate() const;
    void SetPlate(std::string_view plate);

    void Awake() override;

private:
    static void SetCamber(engine::Transform* left, engine::Transform* right, float camber);

    int mRideHeightAdjusment = 0;
    float mFrontCamberAdjustment = 0.0f;
    float mRearCamberAdjustment = 0.0f;
    engine::Vector3 mInitialRideHeight{0, 0, 0};
};

}  // namespace vd
