/*
 * Checks four singleton bases through small derived classes: one tied to the scene, one that
 * survives scene loads, one made from a resource template and one plain object without the engine.
 * The engine-based tests share a fixture that gives each of them a new EngineFixture. State is
 * kept per derived class, so destroying one SDK singleton leaves another usable. That kind also
 * remembers its destruction, which is why it is reset before each test.
 */
#include <gtest/gtest.h>

#include "core/singletons/SDKSingleton.h"
#include "core/singletons/ZorvSingleManager.h"
#include "core/singletons/ZorvSinglePrefab.h"
#include "core/singletons/ZorvSingletone.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace vd {
class GameManager : public ZorvSingleManager<GameManager> {};
class MenuManager : public ZorvSingleManager<MenuManager> {};
class AdManager : public SDKSingleton<AdManager> {};
class FirebaseManager : public SDKSingleton<FirebaseManager> {};
class ShaderData : public ZorvSinglePrefab<ShaderData> {
public:
    int value = 0;
};
// The count is static and is not reset, so only one test can expect it to be 1.
struct Counted : ZorvSingletone<Counted> {
    static inline int constructed = 0;
    Counted() { ++constructed; }
};
}  // namespace vd

namespace {

using vd::AdManager;
using vd::GameManager;

class SingletonTest : public ::testing::Test {
protected:
    // Without the reset, a test that runs after the one destroying AdManager would get null from
    // Instance().
    void SetUp() override {
        AdManager::ResetForTesting();
        vd::FirebaseManager::ResetForTesting();
    }
    testkit::EngineFixture fx;
};

TEST_F(SingletonTest, SceneManagerIsCreatedOnceAndAgainAfterALoad) {
    GameManager* first = GameManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "GameManager");
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(CountObjectsOfType<GameManager>(), 1);

    SceneManager::LoadScene(2);
    // Asked before the next Instance() call, which creates a new manager.
    EXPECT_TRUE(GameManager::IsDestroyed());
    GameManager* second = GameManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(Ref<GameManager>(second), Ref<GameManager>(first));
    EXPECT_EQ(second->gameObject()->scene(), SceneManager::GetActiveScene());
}

TEST_F(SingletonTest, SceneManagerTakesTheFirstOfTwoAndNeverLooksAtTheOther) {
    auto* a = GameObject::Create("a")->AddComponent<GameManager>();
    GameObject::Create("b")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), a);
    EXPECT_EQ(vd::MenuManager::Instance()->gameObject()->name(), "MenuManager");
}

TEST_F(SingletonTest, SdkSingletonCreatesAPersistentNamedObject) {
    AdManager* ad = AdManager::Instance();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->gameObject()->name(), "(singleton) AdManager");
    SceneManager::LoadScene(2);
    EXPECT_EQ(AdManager::Instance(), ad);
    // Objects in this scene are not unloaded with the others, which is why the pointer is still
    // valid after the load.
    EXPECT_EQ(ad->gameObject()->scene().name(), "DontDestroyOnLoad");
}

TEST_F(SingletonTest, SdkSingletonAdoptsTheOnlyObjectAndKeepsIt) {
    SceneManager::LoadScene(1);
    auto* placed = GameObject::Create("Ads")->AddComponent<AdManager>();
    EXPECT_EQ(AdManager::Instance(), placed);
    SceneManager::LoadScene(2);
    EXPECT_EQ(AdManager::Instance(), placed);
}

TEST_F(SingletonTest, SdkSingletonWithTwoObjectsMarksNeither) {
    SceneManager::LoadScene(1);
    auto* a = GameObject::Create("a")->AddComponent<AdManager>();
    GameObject::Create("b")->AddComponent<AdManager>();
    EXPECT_EQ(AdManager::Instance(), a);
    // With two candidates the first is returned but not made persistent: it stays in the scene it
    // was created in.
    EXPECT_EQ(a->gameObject()->scene().name(), "Splash");
}

TEST_F(SingletonTest, DestroyedSdkSingletonReturnsNothingForGoodButOthersAreUnaffected) {
    AdManager* ad = AdManager::Instance();
    vd::FirebaseManager* fb = vd::FirebaseManager::Instance();
    Destroy(ad->gameObject());
    EXPECT_EQ(AdManager::Instance(), nullptr);
    // Even a fresh object does not bring it back.
    GameObject::Create("again")->AddComponent<AdManager>();
    // The remembered destruction takes precedence over a search, so even an existing component is
    // not returned.
    EXPECT_EQ(AdManager::Instance(), nullptr);
    EXPECT_EQ(vd::FirebaseManager::Instance(), fb);
}

TEST_F(SingletonTest, PrefabSingletonIsMadeFromTheTemplateNamedAfterTheClass) {
    Resources::Register("ShaderData", [] {
        auto* go = GameObject::Create("template");
        // The 7 tells a copy of the template from a newly added component, whose value would be 0.
        go->AddComponent<vd::ShaderData>()->value = 7;
        return go;
    });
    vd::ShaderData* data = vd::ShaderData::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->value, 7);
    EXPECT_EQ(data->gameObject()->name(), "ShaderData");
    EXPECT_EQ(vd::ShaderData::Instance(), data);
    // The next test relies on this path having no template.
    Resources::Unregister("ShaderData");
}

TEST_F(SingletonTest, PrefabSingletonWithoutItsTemplateFailsWithAnError) {
    LogCapture log;
    EXPECT_EQ(vd::ShaderData::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("ShaderData"));
    // A creation that failed is reported in the same way as a destroyed instance.
    EXPECT_TRUE(vd::ShaderData::IsDestroyed());
}

TEST(PlainSingleton, ConstructsOnce) {
    vd::Counted& a = vd::Counted::Instance();
    vd::Counted& b = vd::Counted::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(vd::Counted::constructed, 1);
}

}  // namespace
