/*
 * Registers one builder for each of the six race scene names and assembles the scene when the
 * engine runs that builder. The content callbacks are copied into every builder, so whatever they
 * capture must still be valid at each later load. A build goes from the placed pieces through
 * lighting and camera to the HUD and input, and ends with the controller object.
 */
#include "race/scenes/RaceScenes.h"

#include <string_view>

#include "core/sound/SoundController.h"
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
#include "race/hud/controls/UIEventForwarder.h"
#include "world/environment/EnvManager.h"
#include "world/road/RoadManager.h"
#include "world/traffic/VehicleManager.h"

namespace vd {

namespace {

// The HUD's buttons, dialogs, game-over screen and last seconds' ticking play through the
// scene's sound player, handed to the facade (which passes it on) and the button forwarder
// before they start.
void GiveSounds(UIManager& facade, const RaceScenes::SoundPlayer& makeSounds) {
    // An empty function and one that returns null both end in the fallback object.
    engine::GameObject* sounds = makeSounds ? makeSounds() : nullptr;
    if (!sounds) {
        sounds = engine::GameObject::Create("SoundController");
        sounds->AddComponent<SoundController>();
    }
    facade.SoundControllerObject = sounds;
    for (UIEventForwarder* forwarder : engine::FindObjectsOfType<UIEventForwarder>())
        forwarder->SoundControllerObject = sounds;
    // The level is looked up at each call, not captured. The destroyed check comes first, so a
    // call during teardown gets full level 1 and does not reach for an environment that is gone.
    facade.SetSoundLevelSource([] { return EnvManager::IsDestroyed() ? 1.0f : EnvManager::Instance()->GetSmoothSoundLevel(); });
}

void Build(engine::Scene scene, const RaceScenes::ScenePieces& pieces, const RaceScenes::HudLayout& hud,
           const RaceScenes::ControllerParts& parts, const RaceScenes::SoundPlayer& sounds) {
    // The callback gets the full scene name, night form included, such as "HighwayNight".
    if (pieces) pieces(scene.name());
    RacePresentation::Build(scene.name(), GameScenario::Instance().Context());
    // The HUD first: the controller looks for it when it starts.
    UIManager* facade = hud && hud() ? engine::FindObjectOfType<UIManager>() : nullptr;
    // The facade is null when no layout was handed in, when building it failed, or when it left no
    // UIManager behind; each case gets the headless HUD.
    if (facade) {
        facade->gameObject()->AddComponent<UIManagerRaceHud>();
        GiveSounds(*facade, sounds);
    } else {
        engine::GameObject::Create("HUD")->AddComponent<HeadlessRaceHud>();
    }
    engine::GameObject::Create("IOManager")->AddComponent<IOManager>();
    auto* controller = engine::GameObject::Create("GameManager");
    controller->AddComponent<RoadManager>();
    controller->AddComponent<VehicleManager>();
    controller->AddComponent<CarrierModeManager>();
    controller->AddComponent<RoadTrafficWorld>();
    controller->AddComponent<TrafficContactLink>();
    if (parts) parts(*controller);
    // The race controller is added last, so road, traffic and the caller's extra parts are already
    // on the object by then.
    controller->AddComponent<GameManager>();
}

}  // namespace

void RaceScenes::Register(ScenePieces placeScenePieces, HudLayout buildHud, ControllerParts addParts,
                          SoundPlayer makeSounds) {
    RacePresentation::RegisterTemplates();
    for (std::string_view name :
         {"Highway", "Desert", "City", "HighwayNight", "DesertNight", "CityNight"})
        engine::BuildList::SetBuilder(engine::BuildList::IndexOf(name),
                                      [placeScenePieces, buildHud, addParts, makeSounds](engine::Scene scene) {
                                          Build(scene, placeScenePieces, buildHud, addParts, makeSounds);
                                      });
}

}  // namespace vd
