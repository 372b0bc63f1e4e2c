#include "race/scenes/RaceScenes.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/BuildList.h"
#include "race/controller/CarrierModeManager.h"
#include "race/controller/GameManager.h"
#include "race/controller/GameScenario.h"
#include "race/links/HeadlessRaceHud.h"
#include "race/scenes/RacePresentation.h"
#include "race/links/RoadTrafficWorld.h"
#include "race/links/TrafficContactLink.h"
#include "race/links/UIManagerRaceHud.h"
#include "race/hud/controls/IOManager.h"
#include "race/hud/UIManager.h"
#include "world/road/RoadManager.h"
#include "world/traffic/VehicleManager.h"

namespace vd {

namespace {

void Build(engine::Scene scene, const RaceScenes::ScenePieces& pieces,
           const RaceScenes::HudLayout& hud, const RaceScenes::ControllerParts& parts) {
    if (pieces) pieces(scene.name());
    RacePresentation::Build(scene.name(), GameScenario::Instance().Context());
    // The HUD first: the controller looks for it when it starts.
    UIManager* facade = hud && hud() ? engine::FindObjectOfType<UIManager>() : nullptr;
    if (facade)
        facade->gameObject()->AddComponent<UIManagerRaceHud>();
    else
        engine::GameObject::Create("HUD")->AddComponent<HeadlessRaceHud>();
    engine::GameObject::Create("IOManager")->AddComponent<IOManager>();
    auto* controller = engine::GameObject::Create("GameManager");
    controller->AddComponent<RoadManager>();
    controller->AddComponent<VehicleManager>();
    controller->AddComponent<CarrierModeManager>();
    controller->AddComponent<RoadTrafficWorld>();
    controller->AddComponent<TrafficContactLink>();
    if (parts) parts(*controller);
    controller->AddComponent<GameManager>();
}

}  // namespace

void RaceScenes::Register(ScenePieces placeScenePieces, HudLayout buildHud, ControllerParts addParts) {
    RacePresentation::RegisterTemplates();
    for (std::string_view name :
         {"Highway", "Desert", "City", "HighwayNight", "DesertNight", "CityNight"})
        engine::BuildList::SetBuilder(engine::BuildList::IndexOf(name),
                                      [placeScenePieces, buildHud, addParts](engine::Scene scene) {
                                          Build(scene, placeScenePieces, buildHud, addParts);
                                      });
}

}  // namespace vd
