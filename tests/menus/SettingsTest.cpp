/*
 * Checks the settings from their number encoding up to the stored profile. The lookup tables are
 * tested on their own; the fixture then builds a menu with a throttle toggle, controller previews
 * and a message box, calls the handlers and reads the outcome from PlayerData and the widgets. The
 * throttle switch and the chosen controller share one stored number, so a change to either
 * rewrites it. The last test covers the label that shows the unit of the same profile.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "localization/LocalizedStringBuilder.h"
#include "menus/MenuManager.h"
#include "menus/MenuManagerConnector.h"
#include "menus/MenuTestKit.h"
#include "menus/SettingsMenuManager.h"
#include "menus/UIKMtoMIL.h"
#include "menus/dialogs/UIMessageBox.h"
#include "profile/PlayerData.h"

namespace {

using namespace vd;
using engine::GameObject;
using Settings = SettingsMenuManager;

// The cases fit a mode of twice the popup item, plus one with automatic throttle: item 1 gives 3
// with it and 2 without. Reading back takes that one off and halves, dropping the remainder, so a
// stored 4 read with the throttle on gives (4 - 1) / 2 = 1.
TEST(SettingsEncoding, ControllerModeAndLanguageTables) {
    struct Case {
        int stored;
        bool throttle;
        int popup;
    };
    for (const Case c : {Case{5, true, 2}, Case{4, true, 1}, Case{4, false, 2}, Case{0, false, 0}, Case{3, true, 1}})
        EXPECT_EQ(Settings::GetControllerModePopUpIndex(c.stored, c.throttle), c.popup) << c.stored;
    EXPECT_EQ(Settings::GetControllerMode(1, true), 3);
    EXPECT_EQ(Settings::GetControllerMode(1, false), 2);
    EXPECT_EQ(Settings::GetControllerMode(2, true), 5);
    EXPECT_EQ(Settings::GetLanguageString(0), "english");
    EXPECT_EQ(Settings::GetLanguageString(7), "russian");
    // Index 7 is the last language, so 8 and -1 lie just outside the table on either side and must
    // not be read from it.
    EXPECT_EQ(Settings::GetLanguageString(8), "");
    EXPECT_EQ(Settings::GetLanguageString(-1), "");
}

class SettingsTest : public vd::testing::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        GameObject* menu = GameObject::Create("Menu");
        menu->AddComponent<MenuManager>();
        settings = menu->AddComponent<Settings>();
        throttle = GameObject::Create("Throttle")->AddComponent<engine::ui::UIToggle>();
        settings->AutomaticThrottle = throttle;
        // One preview for each encoded mode from 0 to 5, so the stored mode is itself the index
        // into this list.
        for (int i = 0; i < 6; ++i) settings->Controllers.emplace_back(GameObject::Create("Preview" + std::to_string(i)));
        menu->AddComponent<MenuManagerConnector>();
        box = GameObject::Create("MessageBox")->AddComponent<UIMessageBox>();
        box->MessageLabel = Label("Message");
    }
    Settings* settings = nullptr;
    engine::ui::UIToggle* throttle = nullptr;
    UIMessageBox* box = nullptr;
};

TEST_F(SettingsTest, ThrottleAndControllerChangesAreStoredAsTheEncodedMode) {
    PlayerData::Instance().SetControllerMode(2);  // buttons, throttle off
    PlayerData::Instance().SetAutomaticThrottle(false);
    fx.Step(2);
    EXPECT_EQ(settings->ControllerPopupIndex(), 1);
    // The handler takes no argument and reads the new state from the toggle, so the toggle has to
    // be changed first.
    throttle->Set(true, false);
    settings->OnAutomaticThrottleClicked();
    EXPECT_TRUE(PlayerData::Instance().AutomaticThrottle());
    EXPECT_EQ(PlayerData::Instance().ControllerMode(), 3);
    // The preview follows the encoded mode, so switching the throttle alone already moves it from
    // 2 to 3.
    EXPECT_TRUE(settings->Controllers[3].get()->activeSelf());
    EXPECT_FALSE(settings->Controllers[2].get()->activeSelf());
    throttle->Set(false, false);
    settings->OnAutomaticThrottleClicked();
    EXPECT_EQ(PlayerData::Instance().ControllerMode(), 2);
    settings->OnControllerTypeChanged(2);
    // Item 2 with the throttle off is 2 * 2 + 0 = 4.
    EXPECT_EQ(PlayerData::Instance().ControllerMode(), 4);
    settings->OnControllerTypeChanged(7);  // no such item: nothing stored
    EXPECT_EQ(PlayerData::Instance().ControllerMode(), 4);
}

TEST_F(SettingsTest, LanguageCyclesAndCalibrationTextComesBackAfterEachPress) {
    PlayerData::Instance().SetLanguage(7);
    fx.Step(2);
    // From the last language, 7, the step wraps round to 0.
    settings->OnLanguageChanged();
    EXPECT_EQ(PlayerData::Instance().Language(), 0);
    settings->OnCalibrateButtonClicked();
    fx.StepSeconds(0.3);
    auto& texts = *LocalizedStringBuilder::Instance();
    box->OnOkButtonClicked();
    EXPECT_EQ(box->MessageLabel.get()->text(), texts.CalibrationDone());
    // The second press falls inside the first one's one-second wait. That wait is not restarted,
    // so the reset text is replaced after only 0.45 s, at 0.6 + 0.45 = 1.05 s from the first
    // press.
    fx.StepSeconds(0.6);
    box->OnCancelButtonClicked();
    EXPECT_EQ(box->MessageLabel.get()->text(), texts.ResetDone());
    EXPECT_EQ(PlayerData::Instance().InputCalibration(), 0);
    fx.StepSeconds(0.45);
    EXPECT_EQ(box->MessageLabel.get()->text(), texts.CalibrationText());  // 1 s after the first press
    // This is 1.15 s after the second press, so its own wait has ended too and must leave the same
    // text standing.
    fx.StepSeconds(0.7);
    EXPECT_EQ(box->MessageLabel.get()->text(), texts.CalibrationText());
    EXPECT_TRUE(box->IsOpen());  // close-only: the buttons keep it open
}

}  // namespace

namespace {

using namespace vd;

// The unit label follows the setting when it starts and, when asked to, each time it is
// switched on; never by itself in between.
TEST(UnitsLabel, WritesTheUnitOfTheSettingOnStartAndOnEachSwitchOn) {
    vd::testing::StartOnEmptyStore();
    engine::testkit::EngineFixture fx{1.0 / 60.0};
    struct Case {
        int units;
        bool speed;
        const char* text;
    };
    for (const Case c : {Case{0, false, "KM"}, Case{0, true, "KMH"}, Case{1, false, "MIL"}, Case{1, true, "MPH"}}) {
        ASSERT_TRUE(PlayerData::Instance().SetUnits(c.units));
        auto* go = engine::GameObject::Create("Unit");
        auto* unit = go->AddComponent<UIKMtoMIL>();
        // The label and the flag are filled in after the component is added but before the first
        // frame, because the text is written when the component starts in that frame.
        unit->label = go->AddComponent<engine::ui::UILabel>();
        unit->isSpeed = c.speed;
        fx.Step();
        EXPECT_EQ(unit->label.get()->text(), c.text);
    }
    ASSERT_TRUE(PlayerData::Instance().SetUnits(0));
    auto* go = engine::GameObject::Create("Unit");
    auto* unit = go->AddComponent<UIKMtoMIL>();
    unit->label = go->AddComponent<engine::ui::UILabel>();
    unit->changeOnEnable = true;
    fx.Step();
    ASSERT_TRUE(PlayerData::Instance().SetUnits(1));
    // A whole frame passes with the new setting, and the label still has to show the old unit.
    fx.Step();
    EXPECT_EQ(unit->label.get()->text(), "KM");
    go->SetActive(false);
    // Switching on rewrites the text during the call itself, as no frame runs before the check.
    go->SetActive(true);
    EXPECT_EQ(unit->label.get()->text(), "MIL");
}

}  // namespace
