#include "race/modes/EndlessMode.h"

#include "race/controller/IRaceWorld.h"
#include "race/modes/OvertakeText.h"
#include "vehicle/IVehicleControlInterface.h"

namespace vd {

void EndlessMode::Tick(const RaceModeParts& parts) {
    if (!parts.car) return;
    // Spawning reads the density as the road is laid, so each setting holds for about 30 m.
    const int d = parts.car->GetDistanceMeters() % 5000;
    if (d > 4300 && d < 4330) SetDensity(parts, kDenseTraffic);
    if (d > 4960 && d < 4999) SetDensity(parts, kNormalTraffic);
}

void EndlessMode::SetDensity(const RaceModeParts& parts, float density) {
    GameScenario::Instance().SetTrafficDensity(density);
    if (parts.world) parts.world->SetTrafficDensity(density);
}

std::string EndlessMode::OnOvertake(const RaceModeParts&, int, float points) {
    return OvertakeText::Number(points);
}

}  // namespace vd
