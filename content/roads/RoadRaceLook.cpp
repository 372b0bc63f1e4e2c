#include "content/roads/RoadRaceLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "world/road/RoadManager.h"

namespace vd {

void RoadRaceLook::Apply(const RaceContext& race) {
    if (engine::GameObject* dashes = MiddleDashes.get()) dashes->SetActive(!race.IsTwoWay());
    if (engine::GameObject* line = MiddleDouble.get()) line->SetActive(race.IsTwoWay());
    const int time = race.TimeOfDayNumber();
    const float share = time == 3 ? 1.0f : time == 2 ? 0.55f : 0.0f;
    for (const Glow& g : Glows) {
        if (!g.material) continue;
        g.material->SetFloat("_Emission", g.atMidnight * share);
        g.material->SetColor(share > 0.0f ? g.lit : g.day);
    }
}

void RoadRaceLook::OnEnable() {
    // The road manager lays the piece for its race; a piece on its own looks as in a one-way
    // morning race.
    const RoadManager* road = engine::FindObjectOfType<RoadManager>();
    Apply(road ? road->Race() : RaceContext{});
}

}  // namespace vd
