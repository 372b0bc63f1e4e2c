/*
 * Opens the break panel whenever the active scene changes away from a race scene.
 */
#include "services/overlays/RaceBreak.h"

#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "services/ads/AdManager.h"
#include "services/overlays/PanelLoadAds.h"

namespace vd {
namespace {
// Build indices 2 to 7 are the race scenes.
bool IsRaceScene(const engine::Scene& scene) { return scene.buildIndex() >= 2 && scene.buildIndex() <= 7; }
}  // namespace

void RaceBreak::Awake() {
    engine::SceneManager::activeSceneChanged().Subscribe(this, [](engine::Scene left, engine::Scene) {
        // Only the scene being left counts: 3 to 1 and 3 to 4 both pass, 1 to 3 does not.
        if (!IsRaceScene(left)) return;
        auto* ads = AdManager::Instance();
        auto* panel = PanelLoadAds::Instance();
        if (ads && panel) panel->ShowPanel();
    });
}

}  // namespace vd
