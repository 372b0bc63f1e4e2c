#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vd {

class UISteeringWheel;

// Shows the control layout of the stored controller mode (0 tilt, 1 tilt with automatic
// throttle, 2 buttons, 3 buttons with automatic throttle, 4 wheel, 5 wheel with automatic
// throttle) and the manual gear buttons when the gearbox is manual.
class UIControllerManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> Controllers;
    std::vector<engine::Ref<engine::GameObject>> ManualGearButtons;
    std::vector<engine::Ref<UISteeringWheel>> SteeringWheels;

    // The layout of the mode on, every other off (a mode outside the list: all off).
    void SetControllerMode(int mode);
    void SetGearboxUIController(bool automatic);
    // Every wheel centred.
    void Reset();
};

}  // namespace vd
