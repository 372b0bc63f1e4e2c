/*
 * Checks the opening, closing and quitting that a dialog offers to the behaviour holding it.
 * Prepare ties it to its owner, panel, filter and sound before anything else is called; Open and
 * Close then run over engine time and report their end through callbacks. The tests step to just
 * before and just after each deadline, and destroy the owner midway to see which pending work
 * outlives it.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Lifetime.h"
#include "menus/MenuTestKit.h"
#include "menus/dialogs/MenuDialog.h"

namespace vd {
namespace {

// The dialog is a plain member, so it dies with this behaviour when the owner's object is
// destroyed.
struct DialogOwner : engine::Behaviour {
    MenuDialog dialog;
};

class MenuDialogTest : public testing::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        owner = engine::GameObject::Create("Dialog")->AddComponent<DialogOwner>();
        panel = Widget("Panel");
        filter = Widget("Filter");
        owner->dialog.Prepare(*owner, panel, filter, soundObject);
        fx.Step();
    }
    DialogOwner* owner = nullptr;
    engine::ui::UIWidget* panel = nullptr;
    engine::ui::UIWidget* filter = nullptr;
};

TEST_F(MenuDialogTest, OpensAtOnceAndClosesWhenTheSlideEndsWithTheOpeningsTime) {
    EXPECT_FALSE(panel->gameObject()->activeSelf());           // hidden at once when prepared
    owner->dialog.Prepare(*owner, nullptr, nullptr, nullptr);  // a second call changes nothing
    int shown = 0, hidden = 0;
    owner->dialog.Open(0.25f, 0, [&] { ++shown; });
    EXPECT_TRUE(owner->dialog.IsOpen());
    fx.StepSeconds(0.3);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(owner->dialog.transitionTime(), 0.25f);

    owner->dialog.ButtonSound();
    EXPECT_EQ(sound->buttons, 1);
    // Close is given the 0.25 s kept from the opening, so it is still open at 0.2 s and shut at
    // 0.3 s.
    owner->dialog.Close(owner->dialog.transitionTime(), 0, [&] { ++hidden; });
    fx.StepSeconds(0.2);
    EXPECT_TRUE(owner->dialog.IsOpen());  // still sliding
    fx.StepSeconds(0.1);
    EXPECT_FALSE(owner->dialog.IsOpen());
    EXPECT_EQ(hidden, 1);
}

TEST_F(MenuDialogTest, AnOwnerGoneDuringTheClosingSlideIsNotTouched) {
    owner->dialog.Open(0.1f, 0);
    fx.StepSeconds(0.2);
    int hidden = 0;
    owner->dialog.Close(0.2f, 0, [&] { ++hidden; });
    engine::Destroy(owner->gameObject());
    fx.StepSeconds(0.5);
    EXPECT_EQ(hidden, 1);  // the caller still hears the end
}

TEST_F(MenuDialogTest, QuitHappensOnceHalfASecondAfterThePress) {
    owner->dialog.QuitSoon();
    owner->dialog.QuitSoon();
    fx.StepSeconds(0.4);
    EXPECT_FALSE(engine::Application::quitRequested());
    fx.StepSeconds(0.2);
    EXPECT_TRUE(engine::Application::quitRequested());
}

// A pending quit ends with its owner, unlike the closing callback above, which still arrives.
TEST_F(MenuDialogTest, AQuitPressedJustBeforeTheDialogGoesAwayNeverComes) {
    owner->dialog.QuitSoon();
    engine::Destroy(owner->gameObject());
    fx.StepSeconds(1.0);
    EXPECT_FALSE(engine::Application::quitRequested());
}

}  // namespace
}  // namespace vd
