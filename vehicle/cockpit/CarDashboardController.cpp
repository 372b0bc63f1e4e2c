/*
 * Remaps the gauge sprite reference when the dashboard is cloned.
 */
#include "vehicle/cockpit/CarDashboardController.h"

#include "engine/ui/widgets/UISprite.h"

namespace vd {

void CarDashboardController::OnCloned(const engine::CloneMap& map) { map.Remap(Rpm); }

}  // namespace vd
