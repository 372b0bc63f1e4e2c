#pragma once

namespace vd {

class IGameManagerInterface;
class IVehicleControlInterface;

// The achievement tick a race scene may carry: the race controller starts it when it sets a race
// up (every mode but free ride) and it checks the goals from then until the scene ends.
class IRaceAchievements {
public:
    virtual ~IRaceAchievements() = default;
    virtual void Run(IGameManagerInterface* game, IVehicleControlInterface* vehicle) = 0;
};

}  // namespace vd
