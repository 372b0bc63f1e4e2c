/*
 * Runs the cloud save dialog over the offline game service, whose saved game is a file in a
 * temporary folder, so tests can plant bytes and compare them afterwards. Opening the dialog reads
 * that file first: with none it saves at once, with a good one it shows the values and offers both
 * directions, and with a damaged one it reports the failure and closes. Saving or loading by
 * button needs a second press to confirm. The service and the data folder are process-wide, so
 * TearDown undoes both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "menus/MenuTestKit.h"
#include "menus/dialogs/UISaveLoad.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "services/gameservice/RtmOffline.h"
#include "profile/PlayerData.h"
#include "profile/VehicleInfo.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace vd::testing {
namespace {

using engine::GameObject;

// The dialog over the desktop game service, whose saved game is a file of a fresh data folder.
class CloudSaveDialog : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The data folder is process-wide, so the former path is kept for TearDown to restore.
        previousFolder = engine::DataFolder::Path();
        ASSERT_TRUE(engine::DataFolder::SetPath(folder.Path()));
        NetworkUtils::ResetForTesting(std::make_unique<RtmOffline>());
        NetworkUtils::Rtm()->SignIn({}, true);
        VehicleInfo* mini = VehicleInfo::CreateVehicleInfoInstance("MiniCooper", 0);
        mini->SetName("MiniCooper");  // registries outlive each test's store
        mini->SetOwned(true);

        GameObject* go = GameObject::Create("SaveLoad", root->transform());
        // The object stays off while its widgets are assigned, so the dialog finds them all in
        // place when it is switched on.
        go->SetActive(false);
        panel = Widget("Panel", go, 800, 500);
        auto* filter = Widget("Filter", go, 1280, 720);
        dialog = go->AddComponent<UISaveLoad>();
        dialog->RootWidget = panel;
        dialog->FilterSprite = filter;
        dialog->SaveLoadDialog = Widget("Columns", panel->gameObject());
        dialog->ConfirmationDialog = Widget("Confirm", panel->gameObject());
        dialog->LoadSaveWarning = Label("Warning", panel->gameObject());
        dialog->MessageLabel = Label("Message", panel->gameObject());
        dialog->LocalCash = Label("LocalCash", panel->gameObject());
        dialog->LocalCars = Label("LocalCars", panel->gameObject());
        dialog->CloudCash = Label("CloudCash", panel->gameObject());
        dialog->CloudGold = Label("CloudGold", panel->gameObject());
        dialog->CloudCars = Label("CloudCars", panel->gameObject());
        dialog->CloudDate = Label("CloudDate", panel->gameObject());
        dialog->SoundController = soundObject;
        // Each reading gives a new text, 08:00, then 08:01 and so on, so the date of one save can
        // be told from that of another.
        dialog->SetClockText([this] { return "2026-12-29 08:0" + std::to_string(clockTicks++); });
        go->SetActive(true);
        dialog->OnGameLoadedEvent.Subscribe([this] { ++loaded; });
        fx.Step(2);
    }
    void TearDown() override {
        NetworkUtils::ResetForTesting();
        if (!previousFolder.empty()) engine::DataFolder::SetPath(previousFolder);
    }

    std::string Message() const { return dialog->MessageLabel->text(); }
    std::filesystem::path SaveFile() const { return folder / RtmOffline::kSavedGameFileName; }
    // Show starts both the slide and the reading of the saved game; 0.3 s is enough for the
    // message and the cloud values to be checked.
    void Open() {
        dialog->Show();
        fx.StepSeconds(0.3);
    }
    // Loading takes two presses: the first only asks for confirmation, and Continue carries it
    // out.
    void ConfirmLoad() {
        dialog->OnLoadButtonClicked();
        dialog->OnContinueButtonClicked();
        fx.StepSeconds(0.5);
    }

    engine::testing::TempFolder folder;
    std::filesystem::path previousFolder;
    engine::ui::UIWidget* panel = nullptr;
    UISaveLoad* dialog = nullptr;
    int clockTicks = 0;
    int loaded = 0;
};

TEST_F(CloudSaveDialog, WithNoSavedGameItSavesAtOnceAndShowsTheSavedValues) {
    PlayerData::Instance().SetCash(4321);
    Open();
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(Message(), "YOUR LOCAL DATA IS SAVED SUCCESSFULLY TO CLOUD.");
    EXPECT_EQ(dialog->CloudCash->text(), "4321");
    // The dialog must show the date stored in the profile, not a fresh reading of the clock, which
    // would differ.
    EXPECT_EQ(dialog->CloudDate->text(), PlayerData::Instance().SavedToCloudDate());

    dialog->OnCloseButtonClicked();
    fx.StepSeconds(0.5);
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(CloudSaveDialog, SaveAndLoadRoundTripRestoresTheSavedProfileAndRaisesTheEventOnce) {
    PlayerData& player = PlayerData::Instance();
    player.SetCash(1234);
    player.SetGold(7);
    Open();  // first save
    // Kept to show that reopening the dialog displays the date of this save and does not make a
    // new one.
    const std::string savedDate = player.SavedToCloudDate();
    dialog->Close();
    fx.StepSeconds(0.5);

    // The local values now differ from the saved ones, so the 1234 and 7 checked below can only
    // come from the file.
    player.SetCash(50);
    player.SetGold(0);
    Open();
    EXPECT_EQ(Message(), "YOU CAN LOAD/SAVE YOUR GAME DATA TO CLOUD, AND SYNC TO OTHER DEVICES.");
    EXPECT_EQ(dialog->CloudCash->text(), "1234");
    EXPECT_EQ(dialog->CloudGold->text(), "7");
    // The one car is the MiniCooper that SetUp marks as owned.
    EXPECT_EQ(dialog->CloudCars->text(), "1");
    EXPECT_EQ(dialog->CloudDate->text(), savedDate);
    ConfirmLoad();
    EXPECT_EQ(Message(), "YOUR LOCAL DATA IS LOADED SUCCESSFULLY FROM CLOUD.");
    EXPECT_EQ(player.Cash(), 1234);
    EXPECT_EQ(player.Gold(), 7);
    EXPECT_EQ(dialog->LocalCash->text(), "1234");
    // Reopening the dialog read the saved game as well, but only the confirmed load raises the
    // event.
    EXPECT_EQ(loaded, 1);
}

TEST_F(CloudSaveDialog, ASavedGameThatDoesNotImportShowsTheFailureAndChangesNothing) {
    PlayerData& player = PlayerData::Instance();
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string damaged;
    for (char c : std::string("cyrsfr32@999999%d;broken")) {  // UTF-16LE without its last separator
        damaged.push_back(c);
        // A zero byte after each ASCII character gives its UTF-16LE form, so this case passes as
        // text and fails only on its contents.
        damaged.push_back('\0');
    }
    // The three cases fail for different reasons: broken contents, a length of 3 that cannot be
    // whole two-byte characters, and too large a size. The last is two bytes over the limit and
    // not one, which keeps its length even, so it does not fail as odd.
    for (const Case& c : {Case{"damaged", damaged}, Case{"odd bytes", std::string("abc")},
                          Case{"over 1 MiB", std::string(UISaveLoad::kMaxSaveBytes + 2, 'a')}}) {
        engine::testing::WriteFile(SaveFile(), c.bytes);
        player.SetCash(77);
        Open();
        // The cloud copy is neither shown nor offered for overwriting; the dialog says so, closes.
        EXPECT_EQ(dialog->CloudCash->text(), "-") << c.what;
        EXPECT_EQ(Message(), "YOUR LOCAL DATA COULD NOT LOAD FROM CLOUD.") << c.what;
        // The failure text stays up for a while and the dialog then closes by itself, which also
        // leaves it ready for the next case.
        fx.StepSeconds(3.5);
        EXPECT_FALSE(dialog->IsOpen()) << c.what;
        EXPECT_EQ(player.Cash(), 77) << c.what;
        EXPECT_EQ(loaded, 0) << c.what;
        EXPECT_EQ(engine::testing::ReadFile(SaveFile()), c.bytes) << c.what << ": the cloud copy stays";
    }
}

TEST_F(CloudSaveDialog, CancelShowsCancelledForThreeSecondsOfRealTimeEvenWhilePaused) {
    // This first opening finds no file and saves at once. The second one therefore finds a saved
    // game and offers the choice that the test cancels.
    Open();
    dialog->Close();
    fx.StepSeconds(0.5);
    Open();
    dialog->OnSaveButtonClicked();
    EXPECT_EQ(dialog->LoadSaveWarning->text(),
              "YOUR CLOUD DATA WILL BE OVERRIDDEN BY YOUR LOCAL DATA. PRESS CONTINUE TO CONFIRM.");
    // Game time almost stops: 2.9 s of stepping moves it by 0.000029 s. Only a wait counted in
    // real time can bring the usual message back at 3 s.
    engine::Time::SetTimeScale(0.00001f);
    dialog->OnCancelButtonClicked();
    EXPECT_EQ(Message(), "CANCELLED");
    fx.StepSeconds(2.9);
    EXPECT_EQ(Message(), "CANCELLED");
    fx.StepSeconds(0.2);
    EXPECT_EQ(Message(), "YOU CAN LOAD/SAVE YOUR GAME DATA TO CLOUD, AND SYNC TO OTHER DEVICES.");
    EXPECT_GE(sound->buttons, 2);
    // The time scale is global and would slow down the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

// A game service whose saved games cannot be written.
struct RefusingService : RtmOffline {
    // The refusal is reported before this call returns, so the dialog also has to cope with an
    // answer that does not arrive later.
    void SaveGame(std::vector<std::uint8_t>, std::string, std::shared_ptr<engine::Texture>,
                  std::function<void(bool)> onComplete) override {
        onComplete(false);
    }
};

// No saved game exists, so opening tries to save at once. The date may only change after a
// successful save, so "earlier" has to survive.
TEST_F(CloudSaveDialog, AFailedSaveKeepsThePreviousCloudDate) {
    PlayerData& player = PlayerData::Instance();
    player.SetSavedToCloudDate("earlier");
    RefusingService refusing;
    dialog->SetGameService(&refusing);
    Open();
    EXPECT_EQ(Message(), "YOUR LOCAL DATA CANNOT SAVED TO CLOUD.");
    EXPECT_EQ(player.SavedToCloudDate(), "earlier");
}

}  // namespace
}  // namespace vd::testing
