#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/testing/EngineFixture.h"
#include "race/controller/GameScenario.h"
#include "tests/profile/ProfileFixture.h"
#include "world/road/RoadInfo.h"

namespace vd::testing {

// An engine on the fake clock over an empty profile, in the race mode a test picks.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartOnEmptyStore();
        GameScenario::ResetForTesting();
        engine::Random::InitState(1234);
        SetMultiplayer(false);
    }

    static void SetMultiplayer(bool multiplayer) {
        ASSERT_TRUE(GameScenario::Instance().SetModeType(multiplayer
                                                             ? GameScenario::EModeType::eMULTIPLAYER
                                                             : GameScenario::EModeType::eINFINITE));
    }

    // The race the parameters describe, as the race controller hands it down.
    static RaceContext Race() { return GameScenario::Instance().Context(); }

    // A bare piece: a road box and its info, built inactive so it wakes with its length set.
    static RoadInfo* Piece(const std::string& name, float length, bool dummy = false,
                           bool active = true) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        go->SetLayer(engine::LayerMask::NameToLayer("Road"));
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = engine::Vector3(16.4f, 0.2f, length);
        auto* info = go->AddComponent<RoadInfo>();
        info->Length = length;
        info->IsDummy = dummy;
        info->BaseCollider = engine::Ref<engine::BoxCollider>(box);
        info->SetRace(Race());  // as the road manager lays it
        if (active) go->SetActive(true);
        return info;
    }

    engine::testkit::EngineFixture fx{0.02, 1.0f};
};

}  // namespace vd::testing
