/*
 * Switches control layouts and manual gear buttons on or off and resets the steering wheels,
 * skipping null references.
 */
#include "race/hud/controls/UIControllerManager.h"

#include "race/hud/controls/UISteeringWheel.h"

namespace vd {

void UIControllerManager::SetControllerMode(int mode) {
    // A null entry still occupies its index, so the later layouts keep matching their modes.
    for (std::size_t i = 0; i < Controllers.size(); ++i)
        if (auto* layout = Controllers[i].get()) layout->SetActive(static_cast<int>(i) == mode);
}

void UIControllerManager::SetGearboxUIController(bool automatic) {
    for (const auto& button : ManualGearButtons)
        if (auto* go = button.get()) go->SetActive(!automatic);
}

void UIControllerManager::Reset() {
    for (const auto& wheel : SteeringWheels)
        if (auto* w = wheel.get()) w->Reset();
}

}  // namespace vd
