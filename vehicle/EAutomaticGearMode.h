#pragma once

namespace vd {

// The automatic gearbox's drive mode (reverse, neutral, drive, sport). The car holds it as
// PlayerVehicleController::EAutomaticGearMode; the engine simulation keeps the current one.
enum class EAutomaticGearMode { eR = 0, eN = 1, eD = 2, eS = 3 };

}  // namespace vd
