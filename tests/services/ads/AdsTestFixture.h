#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/EngineFixture.h"
#include "services/ads/AdConfigList.h"
#include "services/ads/AdManager.h"
#include "tests/services/ServicesFixture.h"

namespace vd::testing {

// The services on a fake clock with a scene of the given build index, and what they logged and
// sent. Tests that need their own ad-unit list register it before Start.
class AdsTestFixture {
public:
    using AdType = AdUnitConfig::AdType;

    static AdUnitConfig Unit(std::string name, AdType type, int priority, std::string id) {
        AdUnitConfig c;
        c.adName = std::move(name);
        c.adType = type;
        c.priority = priority;
        c.adUnitId = std::move(id);
        return c;
    }
    static void UseUnits(std::vector<AdUnitConfig> units) {
        AdConfigList list;
        list.adUnits = std::move(units);
        AdConfigList::Register(std::move(list));
    }

    // The scene, the services created as the loading screen does, and three frames: consent,
    // the SDK's start and the first loads have answered.
    void Start(int buildIndex, int frames = 3) {
        engine.LoadScene(buildIndex, [](engine::Scene) { engine::GameObject::Create("Scene"); });
        SDKManager::Instance()->Init();
        engine.Step(frames);
    }
    AdManager& Ads() { return *AdManager::Instance(); }

    // Every analytics event name sent, in order.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& e : services.analytics->Sent()) names.push_back(e.name);
        return names;
    }
    // The first parameter of every event of that name.
    std::vector<std::string> FirstParameters(const std::string& event) const {
        std::vector<std::string> out;
        for (const auto& e : services.analytics->SentNamed(event))
            out.push_back(e.parameters.empty() ? "" : e.parameters.front().second);
        return out;
    }
    int Warnings(const std::string& line) const {
        int n = 0;
        for (const auto& [level, text] : log.Lines()) n += level == engine::LogLevel::Warning && text == line;
        return n;
    }

    ServicesFixture services;
    engine::testkit::EngineFixture engine{0.02};
    engine::LogCapture log;
};

}  // namespace vd::testing
