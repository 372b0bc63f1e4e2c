/*
 * Chooses between the online and the offline game service and leaves behind factories that build
 * the service and the multiplayer race when they are called. The opponent's car and the
 * multiplayer race are hooked up the same way for both services. A duel server that does not parse
 * is logged and falls back to offline play.
 */
#include "app/GameServices.h"

#include "engine/core/Log.h"
#include "engine/net/Address.h"
#include "multiplayer/gameservice/MultiplayerManager.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "multiplayer/race/MultiplayerRace.h"
#include "profile/Config.h"
#include "race/controller/GameScenario.h"
#include "race/modes/RaceModes.h"
#include "services/gameservice/InstallKey.h"
#include "services/gameservice/RtmOffline.h"
#include "services/gameservice/RtmOnline.h"

namespace vd::app {

void InstallGameService(const std::filesystem::path& profileDatabase, std::optional<DuelServerChoice> duel) {
    // Empty both when no server was chosen and when its text does not parse; the warning below is
    // for the second case only.
    std::optional<engine::net::Address> server = duel ? engine::net::Address::Parse(duel->server) : std::nullopt;
    if (duel && !server) engine::Log::Warning("The duel server '" + duel->server + "' is not HOST:PORT; playing offline");
    if (server) {
        RtmOnline::Settings settings;
        settings.server = *server;
        // The key file lies beside the database, in the same folder.
        settings.keyFile = profileDatabase.parent_path() / InstallKey::kFileName;
        settings.playerName = duel->playerName.empty() ? RtmOffline::LoginName() : duel->playerName;
        settings.gameVersion = Config::Game::SoftwareVersion;
        settings.acceptInvites = duel->acceptInvites;
        settings.inviteName = duel->inviteName;
        settings.joinCode = duel->joinCode;
        // The settings are captured by value, because the factory outlives this call.
        NetworkUtils::SetFactory([settings] { return std::make_unique<RtmOnline>(settings); });
    } else {
        NetworkUtils::SetFactory([profileDatabase] { return std::make_unique<RtmOffline>(profileDatabase); });
    }
    MultiplayerManager::SetOpponentCarWriter(
        [](const std::string& car) { GameScenario::Instance().SetOpponentVehicle(car); });
    RaceModes::SetMultiplayerFactory([] { return std::make_unique<MultiplayerRace>(); });
}

}  // namespace vd::app
