/*
 * Tests the garage's smaller widgets separately from the garage screen: the stat bar, the colour
 * picker with its spectrum, and the item bar. The fixture supplies an empty store, a UI root and a
 * camera, and each test hangs its widget below that root. Expected positions are worked out from
 * the pixel sizes a test sets itself. Clicks go through the UI driver by object path, so colliders
 * and object names matter as much as the wired fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/events/UIBoxCollider.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/controls/UISlider.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UITexture.h"
#include "engine/ui/testing/UiDriver.h"
#include "menus/garage/ColorSpectrum.h"
#include "menus/garage/UIScrollClickItemManager.h"
#include "menus/garage/UISliderMinMax.h"
#include "menus/garage/ZorvColorPicker.h"
#include "tests/profile/ProfileFixture.h"

namespace vd::testing {
namespace {

using engine::GameObject;

class GarageWidgets : public ::testing::Test {
protected:
    GarageWidgets() : fx(1.0 / 60.0, 1.2f) {}
    void SetUp() override {
        StartOnEmptyStore();
        engine::Screen::SetResolution(1280, 720);
        root = GameObject::Create("Root");
        root->AddComponent<engine::ui::UIRoot>();
        GameObject::Create("Camera", root->transform())->AddComponent<engine::ui::UICamera>();
    }
    engine::testkit::EngineFixture fx;
    // Built from fx, so it has to be declared after it.
    engine::testkit::UiDriver driver{fx};
    GameObject* root = nullptr;
};

TEST_F(GarageWidgets, StatBarWidensItsRangeForALargerMaximumAndIgnoresAMaximumOfZero) {
    GameObject* bar = GameObject::Create("Bar", root->transform());
    auto* slider = bar->AddComponent<engine::ui::UISlider>();
    auto* fg = GameObject::Create("Fg", bar->transform())->AddComponent<engine::ui::UISprite>();
    // The pixel figures below derive from this width: 98 percent of 500 is 490, and half of that,
    // 245, is the distance from the centre to either end.
    fg->SetWidth(500);
    slider->foregroundWidget = fg;
    auto* minSprite = GameObject::Create("Min", bar->transform())->AddComponent<engine::ui::UISprite>();
    auto* maxSprite = GameObject::Create("Max", bar->transform())->AddComponent<engine::ui::UISprite>();
    auto* maxLabel = GameObject::Create("MaxLabel", bar->transform())->AddComponent<engine::ui::UILabel>();
    auto* stat = bar->AddComponent<UISliderMinMax>();
    stat->Slider = slider;
    stat->MinSprite = minSprite;
    stat->MaxSprite = maxSprite;
    stat->MaxValueLabel = maxLabel;

    // The range starts below the maximum that follows, so SetMaxValue has to widen it from 700 to
    // 800 or the mark would lie beyond the bar.
    stat->SetRange(700);
    stat->SetMaxValue(800);
    EXPECT_FLOAT_EQ(stat->Range(), 800);
    EXPECT_EQ(maxLabel->text(), "/ 800");
    // a = 490: the maximum at the bar's right end, plus the mark's 8 pixels.
    EXPECT_FLOAT_EQ(maxSprite->transform()->localPosition().x, -245 + 490 + 8);
    // Zero and negative maxima leave the old value in place, and so does a range of zero. The
    // range divides the values shown, so it must stay above 0.
    stat->SetMaxValue(0);
    stat->SetMaxValue(-5);
    EXPECT_FLOAT_EQ(stat->MaxValue(), 800);
    stat->SetRange(0);
    EXPECT_FLOAT_EQ(stat->Range(), 800);

    stat->SetMinValue(400);  // 400 / 800 x 500 x 0.98 + 8 = 253
    EXPECT_EQ(minSprite->width(), 253);
    // The slider holds a fraction, 200 / 800 = 0.25, while Value gives back the original unit.
    stat->SetValue(200);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(stat->Value(), 200);
}

struct Picker {
    ZorvColorPicker* picker;
    engine::Transform* thumb;
    std::vector<std::pair<bool, engine::Color>> reports;
};

// Builds a picker of 256 by 64 pixels under the parent, so thumb positions run from -128 to 128
// across and -32 to 32 up. The object is switched off before the picker component is added and on
// again once its fields are set, so it wakes up fully wired.
Picker MakePicker(GameObject* parent) {
    GameObject* go = GameObject::Create("Picker", parent->transform());
    auto* widget = go->AddComponent<engine::ui::UISprite>();
    widget->SetDimensions(256, 64);
    go->AddComponent<engine::ui::UIBoxCollider>()->size = {256, 64, 0};
    auto* spectrum = GameObject::Create("Spectrum", go->transform())->AddComponent<engine::ui::UITexture>();
    GameObject* thumb = GameObject::Create("Thumb", go->transform());
    Picker p{nullptr, thumb->transform(), {}};
    go->SetActive(false);
    p.picker = go->AddComponent<ZorvColorPicker>();
    p.picker->colorSpectrum = spectrum;
    p.picker->thumb = thumb->transform();
    go->SetActive(true);
    return p;
}

TEST_F(GarageWidgets, PickerReportsPressesAsPressesAndPlacementsNotAndKeepsAStoredThumbOutsideTheSpectrum) {
    Picker p = MakePicker(root);
    std::vector<std::pair<bool, engine::Color>> reports;
    p.picker->OnColorChangeEvent.Subscribe([&](bool press, engine::Color c) { reports.emplace_back(press, c); });

    // Centre of the left edge, middle row: pure red.
    p.picker->SetThumbPosition({-128, 0});
    // Placing the thumb from code raises the event too. The flag set to false is what lets a
    // listener tell it from a press by the player.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].first);
    EXPECT_NEAR(reports[0].second.r, 1.0f, 0.02f);
    EXPECT_NEAR(reports[0].second.g, 0.0f, 0.05f);

    // A stored position far outside is kept as it is; its colour is the nearest edge's.
    p.picker->SetThumbPosition({-500, 0});
    // The thumb itself is not clamped, but the colour lookup is: x = -500 reads the same colour as
    // x = -128.
    EXPECT_FLOAT_EQ(p.picker->ThumbPosition().x, -500);
    EXPECT_NEAR(reports.back().second.r, reports[0].second.r, 1e-4f);

    // A press on the picker's centre moves the thumb there and reports it as a press.
    reports.clear();
    driver.Click("Root/Picker");
    ASSERT_FALSE(reports.empty());
    // Looks at the first report and asks for no exact count, since one click may report more than
    // once. The tolerance of one pixel below allows for rounding from screen to widget
    // coordinates.
    EXPECT_TRUE(reports.front().first);
    EXPECT_NEAR(p.picker->ThumbPosition().x, 0.0f, 1.0f);
    EXPECT_NEAR(p.picker->ThumbPosition().y, 0.0f, 1.0f);
}

TEST_F(GarageWidgets, SpectrumRunsFromBlackThroughColourToWhite) {
    const engine::Color bottom = ColorSpectrum::At(0.3f, 0.0f);
    const engine::Color top = ColorSpectrum::At(0.3f, 1.0f);
    // Black means the three channels add up to 0, white that they add up to 3. The first argument
    // picks the hue and does not matter at either end.
    EXPECT_NEAR(bottom.r + bottom.g + bottom.b, 0.0f, 1e-5f);
    EXPECT_NEAR(top.r + top.g + top.b, 3.0f, 1e-5f);
    EXPECT_EQ(ColorSpectrum::Texture()->width(), ColorSpectrum::kWidth);
}

TEST_F(GarageWidgets, ItemBarRaisesEveryClickMovesTheMarkerOnlyToANewItemAndIgnoresUnknownNames) {
    GameObject* bar = GameObject::Create("Bar", root->transform());
    auto* marker = GameObject::Create("Marker", bar->transform())->AddComponent<engine::ui::UISprite>();
    bar->SetActive(false);
    auto* manager = bar->AddComponent<UIScrollClickItemManager>();
    manager->CurrentActiveSprite = marker;
    std::vector<UIScrolClickItem*> items;
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("Item" + std::to_string(i), bar->transform());
        // Puts the items at x = -200, 0 and 200. The centres span 400, and half an item's width of
        // 50 at both ends makes the total length of 500 checked below.
        go->transform()->SetLocalPosition({-200.0f + 200.0f * i, 0, 0});
        go->AddComponent<engine::ui::UISprite>()->SetDimensions(100, 60);
        go->AddComponent<engine::ui::UIBoxCollider>()->size = {100, 60, 0};
        auto* item = go->AddComponent<UIScrolClickItem>();
        // The item passes its click on through this pointer, and the manager finds the item again
        // by ItemName.
        item->mManager = manager;
        item->ItemName = "Car" + std::to_string(i);
        item->ID = i;
        items.push_back(item);
    }
    bar->SetActive(true);
    EXPECT_FLOAT_EQ(manager->GetTotalItemLength(), 400 + 50 + 50);

    std::vector<std::string> selected;
    manager->SubscribeItemSelected([&](std::string_view n) { selected.emplace_back(n); });
    // Selecting by name moves the marker at once, without a frame, and raises no event: the list
    // still holds a single entry after the first click below.
    manager->SelectItem("Car1", false);
    EXPECT_EQ(manager->ActiveItem(), items[1]);
    EXPECT_FLOAT_EQ(marker->transform()->localPosition().x, 0);
    manager->SelectItem("NoSuchCar", false);
    EXPECT_EQ(manager->ActiveItem(), items[1]);

    // Item1 is already active, so the marker has nowhere to go, yet the click is still reported.
    ASSERT_TRUE(driver.Click("Root/Bar/Item1"));
    EXPECT_EQ(selected, std::vector<std::string>{"Car1"});
    ASSERT_TRUE(driver.Click("Root/Bar/Item2"));
    EXPECT_EQ(manager->ActiveItem(), items[2]);
    // After a click the marker needs some frames to reach its new place, so its position is read
    // once they have passed.
    fx.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(marker->transform()->localPosition().x, 200);
    EXPECT_EQ(selected, (std::vector<std::string>{"Car1", "Car2"}));
}

}  // namespace
}  // namespace vd::testing
