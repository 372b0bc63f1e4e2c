/*
 * Keeps one pump object, remembered in a static ref, that passes each frame on to the game
 * service.
 */
#include "multiplayer/gameservice/GameServicePump.h"

#include "engine/core/Lifetime.h"
#include "multiplayer/gameservice/NetworkUtils.h"

namespace vd {
namespace {
engine::Ref<GameServicePump>& Live() {
    static engine::Ref<GameServicePump> sPump;
    return sPump;
}
}  // namespace

void GameServicePump::Ensure() {
    if (Live() || !engine::Engine::CurrentOrNull()) return;
    auto* object = engine::GameObject::Create("GameServicePump");
    engine::DontDestroyOnLoad(object);
    Live() = object->AddComponent<GameServicePump>();
}

void GameServicePump::Update() {
    // The service is looked up every frame, so it may appear or go away while the pump lives.
    if (RtmInterface* rtm = NetworkUtils::Rtm()) rtm->Pump();
}

}  // namespace vd
