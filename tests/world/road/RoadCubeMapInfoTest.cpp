/*
 * Checks how a wall picks one of its two cubemaps from the lighting preset, and how a collider
 * leads back to the component that holds the maps. The choice is made lazily by the first GetCube
 * call and then kept, so each case needs a fresh component. The collider look-up must drop a
 * component once its object is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/testing/EngineFixture.h"
#include "world/road/RoadCubeMapInfo.h"

namespace vd {
namespace {

RoadCubeMapInfo* Info(engine::CubemapPtr cube, engine::CubemapPtr cube2) {
    auto* go = engine::GameObject::Create("Wall");
    // The object stays inactive until both maps are assigned, so the component never becomes
    // active with its maps still empty.
    go->SetActive(false);
    go->AddComponent<engine::BoxCollider>();
    auto* info = go->AddComponent<RoadCubeMapInfo>();
    info->Cube = std::move(cube);
    info->Cube2 = std::move(cube2);
    go->SetActive(true);
    return info;
}

TEST(RoadCubeMapInfo, TheSecondMorningVariantTakesCube2WhenThereIsOne) {
    engine::testkit::EngineFixture fx;
    auto cube = std::make_shared<engine::Cubemap>();
    auto cube2 = std::make_shared<engine::Cubemap>();
    struct Case {
        int index, variant;
        bool withCube2;
        bool expectCube2;
    };
    // The second map needs three things at once: index 0 or 1, variant 1, and a Cube2 that is set.
    // Each of the last four cases breaks one of them and falls back to the first map.
    for (const Case& c :
         {Case{0, 1, true, true}, Case{1, 1, true, true}, Case{1, 1, false, false},
          Case{0, 0, true, false}, Case{2, 1, true, false}, Case{5, 1, true, false}}) {
        const RoadCubeMapInfo::LightingPreset preset{c.index, c.variant};
        RoadCubeMapInfo* info = Info(cube, c.withCube2 ? cube2 : nullptr);
        EXPECT_FALSE(info->Initialized());
        EXPECT_EQ(info->GetCube(preset), c.expectCube2 ? cube2 : cube) << c.index << " " << c.variant;
        // Picked once: a later preset leaves the map as it is.
        EXPECT_EQ(info->GetCube({2, 0}), c.expectCube2 ? cube2 : cube);
    }
}

TEST(RoadCubeMapInfo, ColliderLookUpForgetsDestroyedInfos) {
    engine::testkit::EngineFixture fx;
    auto cube = std::make_shared<engine::Cubemap>();
    RoadCubeMapInfo* info = Info(cube, nullptr);
    auto* box = info->GetComponent<engine::BoxCollider>();
    fx.Step();
    EXPECT_EQ(info->GetCube({}), cube);  // the first look-up picks the map
    EXPECT_TRUE(info->Initialized());
    EXPECT_EQ(RoadCubeMapInfo::Find(box), info);
    EXPECT_FLOAT_EQ(RoadCubeMapInfo::Find(box)->RotationSpeedConstant, 0.5f);
    engine::Destroy(info->gameObject());
    // No frame is stepped after Destroy, so the look-up has to forget the component at once.
    EXPECT_EQ(RoadCubeMapInfo::Find(box), nullptr);
    EXPECT_EQ(RoadCubeMapInfo::Find(nullptr), nullptr);
}

}  // namespace
}  // namespace vd
