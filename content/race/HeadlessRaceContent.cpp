/*
 * Hands the headless race three callbacks; the files are read and the car is built only when the
 * scene calls them.
 */
#include "content/race/HeadlessRaceContent.h"

#include <string_view>

#include "content/cars/CarTemplateLoader.h"
#include "content/cars/CarTemplates.h"
#include "content/lighting/LightingTemplates.h"
#include "content/roads/RoadTemplates.h"
#include "content/traffic/TrafficTemplates.h"
#include "engine/core/Log.h"

namespace vd {

HeadlessRaceScene::Content HeadlessRaceContent::Game(const std::string& carFile) {
    HeadlessRaceScene::Content content;
    content.registerTemplates = [] {
        // Stops at the first part that fails, so the later ones are then not registered.
        return RoadTemplates::RegisterAll() && TrafficTemplates::RegisterAll() && LightingTemplates::RegisterAll();
    };
    content.placeScenePieces = [](const std::string& level) { RoadTemplates::PlaceScenePieces(level); };
    // The file name is captured by value, because the callback outlives this call. A car with
    // faults gives null after each was logged.
    content.buildPlayerCar = [carFile]() -> engine::GameObject* {
        auto car = CarTemplateLoader::LoadFile(CarTemplateLoader::DefaultCarsFolder() / carFile);
        for (const std::string& fault : car.errors) engine::Log::Error(fault);
        return car.ok() ? CarTemplates::Build(*car.data) : nullptr;
    };
    return content;
}

}  // namespace vd
