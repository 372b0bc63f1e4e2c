#include "app/GameServices.h"

#include "multiplayer/gameservice/MultiplayerManager.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "race/controller/GameScenario.h"
#include "services/gameservice/RtmOffline.h"

namespace vd::app {

void InstallGameService(const std::filesystem::path& profileDatabase) {
    NetworkUtils::SetFactory([profileDatabase] { return std::make_unique<RtmOffline>(profileDatabase); });
    MultiplayerManager::SetOpponentCarWriter(
        [](const std::string& car) { GameScenario::Instance().SetOpponentVehicle(car); });
}

}  // namespace vd::app
