/*
 * Makes the race HUD's control components known to the binding registry under string names, with
 * setters for their properties and handlers for their events. RegisterRaceHudBindings registers
 * the event forwarder, the control layouts and the steering wheel, then hands over to
 * RegisterRaceHudScreenBindings for the gauges, dialogs and screens. The setters turn the nodes
 * they are given into component references on the target object. The strings are the contract with
 * whatever looks up a binding, so a renamed C++ member must keep its string.
 */
#include "race/hud/HudBindings.h"

#include <vector>

#include "engine/ui/widgets/UIWidget.h"
#include "engine/ui/binding/BindingRegistry.h"
#include "race/hud/HudScreenBindings.h"
#include "race/hud/controls/UIControllerManager.h"
#include "race/hud/controls/UIDragDetector.h"
#include "race/hud/controls/UIEventForwarder.h"
#include "race/hud/controls/UIInputCalibration.h"
#include "race/hud/controls/UISteeringWheel.h"

namespace vd {

namespace {

using engine::GameObject;
using Objects = std::vector<GameObject*>;

// Builds a fresh vector of references, so assigning it replaces the member's former list, in the
// same order and with one entry per node.
std::vector<engine::Ref<GameObject>> Refs(const Objects& objects) {
    return {objects.begin(), objects.end()};
}

// The handlers mostly come as pressed and released pairs for held controls; the menu buttons have
// a single clicked handler.
void RegisterForwarder(engine::ui::BindingRegistry& registry) {
    using F = UIEventForwarder;
    // The sound controller is kept as a plain object, so no component type is named for it.
    registry.Type<F>("UIEventForwarder")
        .Property<GameObject*>("SoundControllerObject", [](F& f, GameObject* go) { f.SoundControllerObject = go; })
        .Method("OnPauseButtonClicked", &F::OnPauseButtonClicked)
        .Method("OnChangeCameraClicked", &F::OnChangeCameraClicked)
        .Method("OnThrottlePressed", &F::OnThrottlePressed)
        .Method("OnThrottleReleased", &F::OnThrottleReleased)
        .Method("OnBrakePressed", &F::OnBrakePressed)
        .Method("OnBrakeReleased", &F::OnBrakeReleased)
        .Method("OnHandBrakePressed", &F::OnHandBrakePressed)
        .Method("OnHandBrakeReleased", &F::OnHandBrakeReleased)
        .Method("OnTurnLeftPressed", &F::OnTurnLeftPressed)
        .Method("OnTurnLeftReleased", &F::OnTurnLeftReleased)
        .Method("OnTurnRightPressed", &F::OnTurnRightPressed)
        .Method("OnTurnRightReleased", &F::OnTurnRightReleased)
        .Method("OnShiftUpButtonPressed", &F::OnShiftUpButtonPressed)
        .Method("OnShiftUpButtonReleased", &F::OnShiftUpButtonReleased)
        .Method("OnShiftDownButtonPressed", &F::OnShiftDownButtonPressed)
        .Method("OnShiftDownButtonReleased", &F::OnShiftDownButtonReleased)
        .Method("OnSelectorButtonPressed", &F::OnSelectorButtonPressed)
        .Method("OnSelectorButtonReleased", &F::OnSelectorButtonReleased)
        .Method("OnNitroButtonPressed", &F::OnNitroButtonPressed)
        .Method("OnNitroButtonReleased", &F::OnNitroButtonReleased)
        .Method("OnPauseAbandonMultiplayerButtonClicked", &F::OnPauseAbandonMultiplayerButtonClicked)
        .Method("OnPauseMenuButtonClicked", &F::OnPauseMenuButtonClicked)
        .Method("OnPauseRestartButtonClicked", &F::OnPauseRestartButtonClicked)
        .Method("OnPauseContinueButtonClicked", &F::OnPauseContinueButtonClicked)
        .Method("OnGameOverMainMenuButtonClicked", &F::OnGameOverMainMenuButtonClicked)
        .Method("OnGameOverRestartButtonClicked", &F::OnGameOverRestartButtonClicked)
        .Method("OnGameOverRaceAgainButtonClicked", &F::OnGameOverRaceAgainButtonClicked)
        .Method("OnGameOverWatchVideoButtonClicked", &F::OnGameOverWatchVideoButtonClicked)
        .Method("OnGameOverCarrierContinueButtonClicked", &F::OnGameOverCarrierContinueButtonClicked)
        .Method("OnShareButtonClicked", &F::OnShareButtonClicked);
}

}  // namespace

void RegisterRaceHudBindings(engine::ui::BindingRegistry& registry) {
    RegisterForwarder(registry);
    // UIManager's ControllerManager reference asks for this same type name in the screen bindings;
    // the two strings must stay equal.
    registry.Type<UIControllerManager>("UIControllerManager")
        .Property<Objects>("Controllers", [](UIControllerManager& m, const Objects& v) { m.Controllers = Refs(v); })
        .Property<Objects>("ManualGearButtons",
                           [](UIControllerManager& m, const Objects& v) { m.ManualGearButtons = Refs(v); })
        .Property<Objects>("SteeringWheels", "UISteeringWheel", [](UIControllerManager& m, const Objects& v) {
            // Emptied first, so that setting the property again replaces the wheels instead of
            // adding to them.
            m.SteeringWheels.clear();
            // The list arrives as nodes, but the manager works with the wheel components on them,
            // so each is looked up once here.
            for (GameObject* go : v) m.SteeringWheels.emplace_back(go->GetComponent<UISteeringWheel>());
        })
        .Required({"Controllers"});
    // The numbers after a property's name are the range handed to the registry; the setters store
    // the value without a check of their own. SteeeringWheel is bound under the member's exact
    // spelling.
    registry.Type<UISteeringWheel>("UISteeringWheel")
        .Property<float>("MaxAngle", 1, 180, [](UISteeringWheel& w, float v) { w.MaxAngle = v; })
        .Property<float>("CenterSpeed", 0, 3600, [](UISteeringWheel& w, float v) { w.CenterSpeed = v; })
        .Property<GameObject*>("SteeeringWheel", "UIWidget", [](UISteeringWheel& w, GameObject* go) {
            w.SteeeringWheel = go->GetComponent<engine::ui::UIWidget>();
        })
        .Property<GameObject*>("ColliderWidget", "UIWidget", [](UISteeringWheel& w, GameObject* go) {
            w.ColliderWidget = go->GetComponent<engine::ui::UIWidget>();
        })
        .Method("Reset", &UISteeringWheel::Reset);
    // These two have nothing to set or call, but need an entry to be known by name.
    registry.Type<UIDragDetector>("UIDragDetector");
    registry.Type<UIInputCalibration>("UIInputCalibration");
    RegisterRaceHudScreenBindings(registry);
}

}  // namespace vd
