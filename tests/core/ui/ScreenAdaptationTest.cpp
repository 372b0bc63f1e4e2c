/*
 * Checks UI components that adapt to screen and platform: the measured virtual screen size, a
 * colour picked by index, an object bound to one platform, and the notch adapter. The measurement
 * is static and outlives a test, so the fixture resets it on both sides and sets a known
 * resolution first. Tests then build objects, run frames where needed and read the results.
 */
#include <gtest/gtest.h>

#include "core/ui/GUIColorChangeFromInt.h"
#include "core/ui/IphoneXUI.h"
#include "core/ui/toggles/UIGoogleAndroidSwithc.h"
#include "core/ui/UIRootUtils.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"

namespace vd {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::testkit::EngineFixture;
using engine::ui::UIRoot;

class ScreenAdaptationTest : public ::testing::Test {
protected:
    void SetUp() override {
        UIRootUtils::ResetMeasurement();
        engine::Screen::SetResolution(2340, 1080);
    }
    void TearDown() override { UIRootUtils::ResetMeasurement(); }

    // Sets the height before UIRootUtils is added, so a measurement that reads the root finds the
    // final value.
    static GameObject* Root(int height) {
        GameObject* go = GameObject::Create("UI Root");
        auto* root = go->AddComponent<UIRoot>();
        root->manualHeight = height;
        go->AddComponent<UIRootUtils>();
        return go;
    }

    EngineFixture fx;
};

TEST_F(ScreenAdaptationTest, MeasuresTheVirtualScreenOncePerProcess) {
    Root(720);
    // Read before any first frame: measured on the spot with the registered root.
    EXPECT_FLOAT_EQ(UIRootUtils::Width(), 1560.0f);
    EXPECT_FLOAT_EQ(UIRootUtils::Height(), 720.0f);

    // A later root on another screen registers itself but keeps the first measurement.
    engine::Screen::SetResolution(1280, 1024);
    // Measured anew, this root would give 750 by 600. The size stays, but coordinates use the new
    // root: (110 - 100) / 0.5 = 20, 4 / 0.5 = 8, 2 / 0.5 = 4.
    GameObject* second = Root(600);
    second->transform()->SetPosition({100, 0, 0});
    second->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    fx.Step();
    EXPECT_FLOAT_EQ(UIRootUtils::Width(), 1560.0f);
    EXPECT_FLOAT_EQ(UIRootUtils::Height(), 720.0f);
    EXPECT_EQ(UIRootUtils::RootCoordinates({110, 4, 2}), Vector3(20, 8, 4));
}

TEST_F(ScreenAdaptationTest, WithoutARootNothingIsMeasuredYet) {
    EXPECT_FLOAT_EQ(UIRootUtils::Width(), 0.0f);
    EXPECT_EQ(UIRootUtils::RootCoordinates({1, 2, 3}), Vector3(1, 2, 3));
    // The earlier read of 0 must not count as the measurement; the first root to appear still gets
    // measured.
    Root(720);
    EXPECT_FLOAT_EQ(UIRootUtils::Height(), 720.0f);
}

TEST_F(ScreenAdaptationTest, ColourFromAnIndexChangesOnlyOnANewValidValue) {
    GameObject* go = GameObject::Create("Light");
    auto* sprite = go->AddComponent<engine::ui::UISprite>();
    auto* colours = go->AddComponent<GUIColorChangeFromInt>();
    colours->Colors = {Color::red(), Color::green()};

    colours->SetValue(1);
    EXPECT_EQ(sprite->color(), Color::green());
    // Blue is not in the list, so it stays visible until the component writes a colour again.
    sprite->SetColor(Color::blue());
    colours->SetValue(1);
    EXPECT_EQ(sprite->color(), Color::blue()) << "the same value again changes nothing";
    colours->SetValue(5);
    EXPECT_EQ(sprite->color(), Color::blue());
    colours->SetValue(-1);
    EXPECT_EQ(sprite->color(), Color::blue());
    // 1 -> 5 -> -1 -> 1: the out-of-range values were remembered, so 1 is new again.
    colours->SetValue(1);
    EXPECT_EQ(sprite->color(), Color::green());
}

TEST_F(ScreenAdaptationTest, PlatformSwitchRemovesAnObjectMarkedForAnotherPlatform) {
    for (bool android : {true, false}) {
        GameObject* go = GameObject::Create("Only");
        // Inactive while the component is added, so IsAndroid is set before activation makes the
        // component act on it. The object marked for Android must stay active and the other one
        // must not.
        go->SetActive(false);
        go->AddComponent<UIGoogleAndroidSwithc>()->IsAndroid = android;
        go->SetActive(true);
        EXPECT_EQ(go->activeSelf(), android);
    }
}

TEST_F(ScreenAdaptationTest, NotchAdapterLeavesAPlainScreenAlone) {
    GameObject* root = Root(720);
    GameObject* child = GameObject::Create("Safe", root->transform());
    auto* notch = child->AddComponent<IphoneXUI>();
    fx.Step();
    EXPECT_FALSE(notch->isIphone8);
    // Root() sets just the height, so a changed width would mean that the adapter had written to
    // the root.
    EXPECT_EQ(root->GetComponent<UIRoot>()->manualWidth, 1280);
}

}  // namespace
}  // namespace vd
