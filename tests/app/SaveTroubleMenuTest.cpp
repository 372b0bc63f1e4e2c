#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "localization/LocalizedStringBuilder.h"
#include "menus/dialogs/UIMessageBox.h"
#include "tests/app/MenuSceneKit.h"

namespace vd {
namespace {

using Trouble = engine::SaveStatus::Trouble;

// The game started on a store that cannot be written: the store kept in memory in place of the
// file carries the trouble, as the start-up gives it for a full disk.
class UnsavedMenu : public testing::RealMenu {
protected:
    void BeforeBoot() override {
        auto store = std::make_unique<engine::MemoryPreferenceStore>();
        store->saveStatus().Report(Trouble::NoSpace, "preferences.db");
        engine::PlayerPrefs::SetStore(std::move(store));
    }
    bool BoxOpen() const { return UIMessageBox::Instance()->IsOpen(); }
};

// The player is told in the menu, once per trouble, and the box closes with its button.
TEST_F(UnsavedMenu, TheMenuSaysProgressCannotBeSavedOncePerTrouble) {
    const auto& texts = *LocalizedStringBuilder::Instance();
    run.StepSeconds(0.5);
    ASSERT_TRUE(BoxOpen());
    EXPECT_EQ(Text("MessageBox/Panel/Heading"), texts.CannotSave());
    EXPECT_EQ(Text("MessageBox/Panel/Message"), texts.NoSpaceToSave());
    Play("0 tap MainMenu/MessageBox/Panel/Done\n", 40);
    EXPECT_FALSE(BoxOpen());
    run.StepSeconds(1);
    EXPECT_FALSE(BoxOpen()) << "told once";

    // Saving worked again, then fails for another reason: told again, with that reason.
    engine::SaveStatus& status = engine::PlayerPrefs::Store().saveStatus();
    status.Saved();
    status.Report(Trouble::CannotWrite, "preferences.db");
    run.StepSeconds(0.5);
    ASSERT_TRUE(BoxOpen());
    EXPECT_EQ(Text("MessageBox/Panel/Message"), texts.CannotWriteToSave());
    Play("0 tap MainMenu/MessageBox/Panel/Done\n", 40);
    EXPECT_FALSE(BoxOpen());
}

// A store that saves says nothing.
using SavedMenu = testing::RealMenu;
TEST_F(SavedMenu, OpensNoBoxAboutSaving) {
    run.StepSeconds(1);
    EXPECT_FALSE(UIMessageBox::Instance()->IsOpen());
}

}  // namespace
}  // namespace vd
