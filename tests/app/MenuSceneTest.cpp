#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "multiplayer/gameservice/NetworkUtils.h"
#include "services/gameservice/LoopbackRoomService.h"
#include "services/gameservice/RtmLoopback.h"
#include "engine/render/Camera.h"
#include "localization/LocalizedStringBuilder.h"
#include "engine/ui/widgets/UITexture.h"
#include "menus/garage/GarageManager.h"
#include "menus/garage/RTSCam.h"
#include "engine/ui/testing/UiDriver.h"
#include "engine/ui/controls/UIToggle.h"
#include "menus/dialogs/UIMessageBox.h"
#include "menus/dialogs/UISaveLoad.h"
#include "menus/SettingsMenuManager.h"
#include "core/helpers/ZorvUtils.h"
#include "engine/storage/DataFolder.h"
#include "profile/Config.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "menus/MenuManager.h"
#include "menus/MenuManagerConnector.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"
#include "tests/app/MenuSceneKit.h"

namespace vd {
namespace {

using S = EMenuState;
using testing::RealMenu;

bool Checked(engine::GameObject* go) {
    auto* toggle = go ? go->GetComponent<engine::ui::UIToggle>() : nullptr;
    return toggle && toggle->value();
}

// The summary names every choice in the text table's words, and each choice is a toggle of its
// group that the tap checks.
TEST_F(RealMenu, TheSummaryShowsTheChoicesInTheTextTablesWordsAndTheTappedTogglesAreChecked) {
    Play(R"(
        0 tap MainMenu/NextButton
        40 tap MainMenu/ModeSelectionMenu/FreeRide
        100 tap MainMenu/TrackSelectionMenu/HighWay
        160 tap MainMenu/ScenerioOptionsMenu/WayTypeWidget/TwoWay
    )", 200);
    ASSERT_EQ(view->MenuState(), S::eScenerioOptionsSelection);
    const std::string info = "ScenarioSelectionInfo/";
    EXPECT_EQ(Text(info + "SeletedModeSprite/Label"), "FREE");
    EXPECT_EQ(Text(info + "SeletedLevelSprite/Label"), "HIGHWAY");
    EXPECT_EQ(Text(info + "SeletedOptions1Sprite/Label"), "MORNING");
    EXPECT_EQ(Text(info + "SeletedOptions2Sprite/Label"), "TWO WAY");
    EXPECT_EQ(view->ShownMode(), MenuManager::kFreeRide);  // kept by name
    EXPECT_EQ(view->ShownWay(), "TwoWay");
    struct Expect {
        const char* path;
        bool on;
    };
    for (const Expect e : {Expect{"ModeSelectionMenu/FreeRide", true}, Expect{"ModeSelectionMenu/Infinite", false},
                           Expect{"TrackSelectionMenu/HighWay", true}, Expect{"TrackSelectionMenu/Desert", false},
                           Expect{"ScenerioOptionsMenu/TimeOfDayWidget/Morning", true},
                           Expect{"ScenerioOptionsMenu/WayTypeWidget/TwoWay", true},
                           Expect{"ScenerioOptionsMenu/WayTypeWidget/OneWay", false}})
        EXPECT_EQ(Checked(Node(e.path)), e.on) << e.path;
    EXPECT_EQ(GameScenario::Instance().WayType(), GameScenario::EWayType::eTWO_WAY);
}

// A fresh profile has the highway's evening locked: a touch that reaches the evening toggle under
// its cover, the view's handler and the presenter's choice all leave morning chosen.
TEST_F(RealMenu, ALockedEveningCannotBeChosenByAnyPath) {
    Play(R"(
        0 tap MainMenu/NextButton
        40 tap MainMenu/ModeSelectionMenu/Infinite
        100 tap MainMenu/TrackSelectionMenu/HighWay
    )", 160);
    ASSERT_EQ(view->MenuState(), S::eScenerioOptionsSelection);
    engine::GameObject* evening = Node("ScenerioOptionsMenu/TimeOfDayWidget/Evening");
    ASSERT_NE(evening, nullptr);
    evening->GetComponent<engine::ui::UIToggle>()->OnClick();
    view->OnEveningClicked();
    view->gameObject()->GetComponent<MenuManagerConnector>()->SelectEvening();
    run.Step(30);
    EXPECT_FALSE(Checked(evening));
    EXPECT_TRUE(Checked(Node("ScenerioOptionsMenu/TimeOfDayWidget/Morning")));
    EXPECT_EQ(view->ShownTimeOfDay(), "Morning");
    EXPECT_EQ(Text("ScenarioSelectionInfo/SeletedOptions1Sprite/Label"), "MORNING");
    EXPECT_EQ(GameScenario::Instance().TimeOfDayType(), GameScenario::ETimeOfDayType::eMORNING);
    // Bought, it is a choice like any other.
    PlayerData::Instance().SetCash(10000);
    Play("0 tap MainMenu/ScenerioOptionsMenu/TimeOfDayWidget/Evening/EveningPurchaseWidget\n"
         "20 tap MainMenu/ScenerioOptionsMenu/TimeOfDayWidget/Evening\n", 60);
    EXPECT_TRUE(Checked(evening));
    EXPECT_EQ(view->ShownTimeOfDay(), "Evening");
    EXPECT_EQ(GameScenario::Instance().TimeOfDayType(), GameScenario::ETimeOfDayType::eEVENING);
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

using S = EMenuState;

// The desktop game service signs its local player in at the menu's start; without one the
// player stays a guest and the one-against-one mode stays closed.
class SignedInMenu : public testing::RealMenu, public ::testing::WithParamInterface<const char*> {
protected:
    void BeforeBoot() override {
        const char* player = GetParam();
        services.Games().SetLocalPlayer(player ? std::optional<std::string>(player) : std::nullopt);
    }
};

TEST_P(SignedInMenu, ShowsThePlayerOrTheGuestAndOpensTheOneAgainstOneModeOnlyToAPlayer) {
    const bool signedIn = GetParam() != nullptr;
    EXPECT_EQ(Text("Header/PlayerNameLabel"), signedIn ? "ZOË [[FF0000]" : "GUEST");
    auto* avatar = Node("Header/PlayerAvatarTexture")->GetComponent<engine::ui::UITexture>();
    ASSERT_NE(avatar, nullptr);
    EXPECT_NE(avatar->mainTexture(), nullptr);  // the guest picture stands in either way
    Play(R"(
        0 tap MainMenu/NextButton
        40 tap MainMenu/ModeSelectionMenu/Multiplayer
    )", 100);
    if (signedIn) {
        EXPECT_EQ(view->MenuState(), S::eTrackSelection);
        return;
    }
    EXPECT_TRUE(UIMessageBox::Instance()->IsOpen());  // "you need to be connected"
    Play("0 hold Escape 1\n", 40);
    EXPECT_FALSE(UIMessageBox::Instance()->IsOpen());
    EXPECT_EQ(view->MenuState(), S::eModeSelecttion);
}

INSTANTIATE_TEST_SUITE_P(Players, SignedInMenu, ::testing::Values("zoë [ff0000]", nullptr),
                         [](const auto& info) { return std::string(info.param ? "LocalPlayer" : "Guest"); });

}  // namespace
}  // namespace vd

namespace vd {
namespace {

using S = EMenuState;

class GuestMenu : public testing::RealMenu {
protected:
    void BeforeBoot() override { services.Games().SetLocalPlayer(std::nullopt); }
};

// Turkish chosen in the settings: the tagged labels, the summary's choices, the career level
// names, the garage's texts and the guest's name all change at once.
TEST_F(GuestMenu, ALanguageChangeRewritesTheSummaryTheCareerNamesTheGarageAndTheGuest) {
    const std::string tile = "CarrierSelectionMenu/CareerListScreen/CareerList/Levels/Tile1/LevelName";
    auto* garageGears = engine::GameObject::Find("GarageScreen")->transform()->Find("Garage/Specs/CarData/TransmissionLabel");
    ASSERT_NE(garageGears, nullptr);
    const std::string gearsBefore = garageGears->gameObject()->GetComponent<engine::ui::UILabel>()->text();
    EXPECT_EQ(Text("ScenarioSelectionInfo/SeletedOptions2Sprite/Label"), "ONE WAY");
    EXPECT_EQ(Text("Header/PlayerNameLabel"), "GUEST");
    EXPECT_EQ(Text(tile), "LEVEL 1");
    auto* settings = view->gameObject()->GetComponent<SettingsMenuManager>();
    ASSERT_NE(settings, nullptr);
    settings->OnLanguageChangedEvent.Invoke(1);
    EXPECT_EQ(PlayerData::Instance().Language(), 1);
    EXPECT_EQ(Text("ScenarioSelectionInfo/SeletedOptions2Sprite/Label"), "TEK YÖN");
    EXPECT_EQ(Text("ScenerioOptionsMenu/WayTypeWidget/OneWay/Label"), "TEK YÖN");  // a tagged label
    EXPECT_EQ(Text("Header/PlayerNameLabel"), "MİSAFİR");
    EXPECT_EQ(Text(tile), "BÖLÜM 1");
    EXPECT_NE(garageGears->gameObject()->GetComponent<engine::ui::UILabel>()->text(), gearsBefore);
}

// After an update the news shows 4 s into the menu, once; a message box already showing then
// keeps it for the next start of the menu.
class UpdatedMenu : public testing::RealMenu {
protected:
    void BeforeBoot() override {
        PlayerData::Instance().SetFirstPlayedVersion(Config::Game::SoftwareVersion - 1);
        PlayerData::Instance().SetSoftwareVersion(Config::Game::SoftwareVersion - 1);
        GameScenario::ResetForTesting();  // the race parameters of a process that starts now
    }
    std::string Heading() { return Text("MessageBox/Panel/Heading"); }
};

TEST_F(UpdatedMenu, TheNewsShowsFourSecondsInUnlessTheMessageBoxIsBusy) {
    ASSERT_TRUE(GameScenario::Instance().ShowWhatIsNew);
    run.StepSeconds(3.4);
    EXPECT_FALSE(UIMessageBox::Instance()->IsOpen());
    run.StepSeconds(0.8);
    ASSERT_TRUE(UIMessageBox::Instance()->IsOpen());
    EXPECT_NE(Heading().find(ZorvUtils::Instance().GetVersionString(Config::Game::SoftwareVersion)), std::string::npos);
    EXPECT_EQ(Heading().rfind(std::string(Config::Menu::GreenColoredTextTag), 0), 0u);  // in green
    EXPECT_FALSE(GameScenario::Instance().ShowWhatIsNew);
}

TEST_F(UpdatedMenu, ABusyMessageBoxKeepsTheNewsForTheNextStartOfTheMenu) {
    view->OnMoreGamesButtonClicked();  // a box of its own
    run.StepSeconds(4.5);
    EXPECT_TRUE(GameScenario::Instance().ShowWhatIsNew);
    EXPECT_EQ(Heading(), "");  // still the more-games box, which has none
}

// A saved game loaded from the cloud: the menu shows its cash, gold, unlocks and language at
// once and goes home with the settings closed.
class CloudMenu : public testing::RealMenu {
protected:
    void BeforeBoot() override {
        previous = engine::DataFolder::Path();
        ASSERT_TRUE(engine::DataFolder::SetPath(folder.Path()));
    }
    void TearDown() override {
        if (!previous.empty()) engine::DataFolder::SetPath(previous);
    }
    engine::testing::TempFolder folder;
    std::filesystem::path previous;
};

TEST_F(CloudMenu, ALoadedSavedGameIsShownAtOnceAndTheMenuGoesHome) {
    PlayerData& player = PlayerData::Instance();
    player.SetCash(123456);
    player.SetGold(77);
    player.SetDesertTrackEnabled(true);
    player.SetLanguage(1);
    bool saved = false;
    services.Games().SaveGame(player.GetSaveGameData(), "saved", nullptr, [&](bool ok) { saved = ok; });
    ASSERT_TRUE(saved);
    player.SetCash(50);
    player.SetGold(0);
    player.SetDesertTrackEnabled(false);
    player.SetLanguage(0);
    Play("0 tap MainMenu/MainDownMenu/Settings\n", 30);
    ASSERT_EQ(view->MenuState(), S::eSettings);
    auto* dialog = engine::FindObjectOfType<UISaveLoad>(true);
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    run.StepSeconds(0.5);
    dialog->OnLoadButtonClicked();
    dialog->OnContinueButtonClicked();
    run.StepSeconds(1.5);
    EXPECT_EQ(player.Cash(), 123456);
    EXPECT_EQ(Text("Header/CashLabel"), "123456");
    EXPECT_EQ(Text("Header/CoinLabel"), "77");
    EXPECT_EQ(view->MenuState(), S::eMainMenu);
    EXPECT_FALSE(Node("SettingsMenu")->activeSelf());
    EXPECT_FALSE(Node("TrackSelectionMenu/Desert/DesertPurchaseWidget")->activeSelf());  // unlocked
    EXPECT_EQ(Text("ScenarioSelectionInfo/SeletedOptions2Sprite/Label"), "TEK YÖN");
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

using S = EMenuState;

struct CameraShot {
    float fieldOfView, nearClip;
    bool autoRotation;
};

CameraShot Shot(MenuManagerConnector& presenter) {
    return {presenter.MainCamera.get()->fieldOfView, presenter.MainCamera.get()->nearClipPlane,
            presenter.mRTSCam.get()->AutoRotationEnabled()};
}

// The garage narrows the showroom camera and stills its turn; home widens it again; a quick way
// in and out ends where the last move goes; Next from the garage switches it off for the set-up.
TEST_F(RealMenu, TheGarageCameraZoomsInAndOutOnRealTime) {
    auto* presenter = view->gameObject()->GetComponent<MenuManagerConnector>();
    ASSERT_NE(presenter, nullptr);
    ASSERT_NE(presenter->MainCamera.get(), nullptr);
    ASSERT_NE(presenter->mRTSCam.get(), nullptr);
    EXPECT_FLOAT_EQ(Shot(*presenter).fieldOfView, 63.0f);
    EXPECT_FLOAT_EQ(Shot(*presenter).nearClip, 1.1f);

    view->OnGarageButtonClicked();
    run.Step(3);  // 0.05 s: on its way
    EXPECT_GT(Shot(*presenter).fieldOfView, 30.0f);
    EXPECT_LT(Shot(*presenter).fieldOfView, 63.0f);
    run.StepSeconds(0.2);
    CameraShot garage = Shot(*presenter);
    EXPECT_FLOAT_EQ(garage.fieldOfView, 30.0f);
    EXPECT_FLOAT_EQ(garage.nearClip, 3.2f);
    EXPECT_FALSE(garage.autoRotation);

    run.StepSeconds(0.5);
    ASSERT_EQ(view->MenuState(), S::eGarage);
    view->OnBackButtonClicked();
    run.StepSeconds(0.3);
    CameraShot home = Shot(*presenter);
    EXPECT_FLOAT_EQ(home.fieldOfView, 63.0f);
    EXPECT_FLOAT_EQ(home.nearClip, 1.1f);
    EXPECT_TRUE(home.autoRotation);

    // In and straight out: the way out starts from its own fixed values and wins.
    run.StepSeconds(0.5);
    presenter->ZoomCamera(true, {});
    run.Step(2);
    int completed = 0;
    presenter->ZoomCamera(false, [&] { ++completed; });
    run.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Shot(*presenter).fieldOfView, 63.0f);
    EXPECT_FLOAT_EQ(Shot(*presenter).nearClip, 1.1f);
    EXPECT_EQ(completed, 1);

    // Next from the garage leads to the set-up, which covers the camera.
    view->OnGarageButtonClicked();
    run.StepSeconds(0.8);
    ASSERT_EQ(view->MenuState(), S::eGarage);
    view->OnNextButtonClicked();
    run.StepSeconds(1.0);
    EXPECT_EQ(view->MenuState(), S::eModeSelecttion);
    EXPECT_FALSE(presenter->MainCamera.get()->enabled());
    EXPECT_FLOAT_EQ(Shot(*presenter).fieldOfView, 63.0f);
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

// A friend's invitation through the loopback room service: the game's service and the friend's
// meet in this process, and the test answers for the friend.
class InvitedMenu : public testing::RealMenu {
protected:
    void BeforeBoot() override {
        NetworkUtils::ResetForTesting(std::make_unique<RtmLoopback>(rooms, "me"));
        friendRtm.SignIn({}, true);
        friendRtm.RoomConnectedEvent.Subscribe([this](bool ok) { (ok ? friendRooms : friendFailures)++; });
    }
    // Before the room service goes: the game's service is one of its players.
    void TearDown() override { NetworkUtils::ResetForTesting(); }
    bool BoxOpen() { return UIMessageBox::Instance()->IsOpen(); }
    void Invite(bool asked) {
        rooms.SetInviteesAsked(asked);
        friendRtm.InviteFriends1v1(65793);
        Settle(0.3);
    }
    // Steps the game; the friend's service is pumped beside it.
    void Settle(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            run.Step(1);
            friendRtm.Pump();
        }
    }
    void Answer(const std::string& script) {
        Play(script, 60);
        Settle(0.1);
    }

    LoopbackRoomService rooms;
    RtmLoopback friendRtm{rooms, "ada"};
    int friendRooms = 0, friendFailures = 0;
};

TEST_F(InvitedMenu, AnInvitationIsAcceptedDeclinedOrWaitedForAndEveryAnswerLeavesOrJoinsTheRoom) {
    const auto& texts = *LocalizedStringBuilder::Instance();
    // Asked, and accepted: the room forms on both sides and the player waits for the set-up.
    Invite(true);
    ASSERT_TRUE(BoxOpen());
    EXPECT_EQ(Text("MessageBox/Panel/Heading"), texts.Invitation());
    EXPECT_EQ(Text("MessageBox/Panel/Message"), "YOU HAVE BEEN INVITED TO RACE WITH USER ADA");
    Answer("0 tap MainMenu/MessageBox/Panel/Ok\n");
    EXPECT_EQ(friendRooms, 1);
    ASSERT_NE(NetworkUtils::Rtm()->ParticipantSelf(), nullptr);
    EXPECT_EQ(NetworkUtils::Rtm()->Participants().size(), 2u);
    Settle(0.3);
    ASSERT_TRUE(BoxOpen());
    EXPECT_EQ(Text("MessageBox/Panel/Message"), "PLEASE WAIT FOR CONNECTION WITH USER ADA");
    // The friend goes away: the search shows its failure; the box's one button leaves the room.
    friendRtm.LeaveRoom();
    Settle(0.5);
    EXPECT_EQ(Text("MultiplayerSearchingMenu/MultiplayerSearchingLabel"), texts.FailedTryAgain());
    Answer("0 tap MainMenu/MessageBox/Panel/Done\n");
    EXPECT_FALSE(BoxOpen());
    EXPECT_FALSE(NetworkUtils::Rtm()->ParticipantSelf());

    // Told to wait: its one button leaves, and the friend hears the invitation came to nothing.
    Invite(false);
    ASSERT_TRUE(BoxOpen());
    EXPECT_EQ(Text("MessageBox/Panel/Heading"), texts.MultiPlayerRace());
    EXPECT_EQ(Text("MessageBox/Panel/Message"), "PLEASE WAIT FOR CONNECTION WITH USER ADA");
    Answer("0 tap MainMenu/MessageBox/Panel/Done\n");
    EXPECT_EQ(friendFailures, 1);
    EXPECT_FALSE(BoxOpen());

    // Asked, and declined or closed with the back key: the same.
    for (const char* answer : {"0 tap MainMenu/MessageBox/Panel/Cancel\n", "0 hold Escape 1\n"}) {
        const int failures = friendFailures;
        Invite(true);
        ASSERT_TRUE(BoxOpen());
        Answer(answer);
        EXPECT_EQ(friendFailures, failures + 1) << answer;
        EXPECT_FALSE(BoxOpen());
    }
    EXPECT_EQ(friendRooms, 1);
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

using S = EMenuState;

// The garage's car bar runs along the bottom under the menu's Next: both take their own taps,
// and an overlay over the garage covers the bar like everything else.
TEST_F(RealMenu, InTheGarageTheCarBarAndNextTakeTheirTapsAndAnOverlayCoversTheBar) {
    PlayerData::Instance().SetCash(0);
    auto* showroom = engine::FindObjectOfType<GarageManager>(true);
    ASSERT_NE(showroom, nullptr);
    Play(R"(
        0 tap MainMenu/MainDownMenu/Garage
        60 tap GarageScreen/Garage/CarBarRow/CarBar/FordFiesta
    )", 100);
    ASSERT_EQ(view->MenuState(), S::eGarage);
    EXPECT_EQ(showroom->CurrentVehicleIndex(), 1);
    Play("0 tap GarageScreen/Garage/Unlock/Buy\n", 40);  // too dear
    ASSERT_EQ(view->MenuState(), S::eNotEnoughCash);
    engine::testkit::UiDriver driver(run);
    EXPECT_FALSE(driver.Click("GarageScreen/Garage/CarBarRow/CarBar/MiniCooper"));  // under the overlay
    EXPECT_EQ(showroom->CurrentVehicleIndex(), 1);
    Play(R"(
        0 tap MainMenu/NotEnoughCashMenu/Close
        40 tap GarageScreen/Garage/CarBarRow/CarBar/MiniCooper
        100 tap MainMenu/NextButton
    )", 160);
    EXPECT_EQ(showroom->CurrentVehicleIndex(), 0);
    EXPECT_EQ(view->MenuState(), S::eModeSelecttion);
}

}  // namespace
}  // namespace vd
