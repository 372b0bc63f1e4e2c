#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "tests/world/WorldFixture.h"
#include "world/road/RoadManager.h"
#include "world/road/RoadPieceTables.h"

namespace vd::testing {

// A race scene with one bare piece per row of a level's table, the dummy, the marker templates,
// a car and the road manager, with the events counted.
class RoadSceneTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Resources::Register(RoadPieceTables::kCheckPointTemplate,
                                    [] { return engine::GameObject::Create("CheckPoint"); });
        engine::Resources::Register(RoadPieceTables::kFinishCheckPointTemplate,
                                    [] { return engine::GameObject::Create("FinishCheckPoint"); });
    }
    void TearDown() override {
        engine::Resources::Unregister(RoadPieceTables::kCheckPointTemplate);
        engine::Resources::Unregister(RoadPieceTables::kFinishCheckPointTemplate);
    }

    // Lays out the scene; call Init afterwards.
    void BuildScene(const std::string& level, float pieceLength, float dummyLength = 4000.0f) {
        ASSERT_TRUE(GameScenario::Instance().SetLevel(level));
        for (const RoadPieceRow& row : RoadPieceTables::Find(level)->Pieces)
            Piece(row.Name, pieceLength);
        // The dummy's road box sits on a child, one metre long until the manager stretches it.
        RoadInfo* dummy = Piece(RoadPieceTables::kDummyName, dummyLength, true);
        dummyBox = dummy->BaseCollider.get();
        dummyBox->size = engine::Vector3(16.4f, 0.2f, 1.0f);
        car = engine::GameObject::Create("Car")->transform();
        auto* managerObject = engine::GameObject::Create("RaceController");
        road = managerObject->AddComponent<RoadManager>();
        road->OnRoadCreatedEvent.Subscribe([this](RoadInfo& r) { created.push_back(&r); });
        road->OnRoadWillDeleteEvent.Subscribe([this](RoadInfo& r) { deleted.push_back(&r); });
    }

    // Pieces stand end to end: each centre is the previous one plus both half lengths.
    static bool Contiguous(const std::vector<RoadInfo*>& chain) {
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const float expected = chain[i - 1]->transform()->position().z +
                                   chain[i - 1]->Length * 0.5f + chain[i]->Length * 0.5f;
            if (std::abs(chain[i]->transform()->position().z - expected) > 1e-3f) return false;
        }
        return true;
    }

    float RearEnd() const {
        return road->FrontRoad()->transform()->position().z - road->FrontRoad()->Length * 0.5f;
    }
    float FarEnd() const {
        return road->BackRoad()->transform()->position().z + road->BackRoad()->Length * 0.5f;
    }

    RoadManager* road = nullptr;
    engine::Transform* car = nullptr;
    engine::BoxCollider* dummyBox = nullptr;
    std::vector<RoadInfo*> created;
    std::vector<RoadInfo*> deleted;
};

}  // namespace vd::testing
