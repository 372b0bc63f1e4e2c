#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "profile/RaceContext.h"

namespace engine {
class GameObject;
}

namespace vd {

// What of a road piece's look depends on the race it is laid for: the middle marking (dashes
// between lanes of one way, a solid double line between the two ways) and how much its lamps,
// lit windows and paint glow at the race's time of day. Applied when the piece is laid.
class RoadRaceLook : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MiddleDashes, MiddleDouble;
    struct Glow {
        engine::MaterialPtr material;
        float atMidnight = 1.0f;  // the evening glows a little more than half as much
        engine::Color day, lit;   // its colour by day, and once it glows
    };
    std::vector<Glow> Glows;

    void Apply(const RaceContext& race);
    void OnEnable() override;
};

}  // namespace vd
