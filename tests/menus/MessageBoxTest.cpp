/*
 * Tests the message box as a queue of requests shown one at a time, each with its own buttons and
 * actions. A press starts a short hide, and only after it does the next request appear, so the
 * tests let the hide finish before looking at the box again. Actions write words into a shared
 * log, and comparing the whole log shows which ones ran, in which order, and that no others did.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "menus/MenuTestKit.h"
#include "menus/dialogs/UIMessageBox.h"

namespace {

using namespace vd;
using engine::GameObject;

class MessageBoxTest : public vd::testing::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        box = GameObject::Create("MessageBox")->AddComponent<UIMessageBox>();
        // The panel comes first because the buttons and labels are created as its children and so
        // appear and disappear with it.
        panel = Widget("Box");
        box->RootWidget = panel;
        box->FilterSprite = Widget("Filter", nullptr, 1280, 720);
        box->DoneButton = Widget("Done", panel->gameObject());
        box->OkButton = Widget("Ok", panel->gameObject());
        box->CancelButton = Widget("Cancel", panel->gameObject());
        box->HeadingLabel = heading = Label("Heading", panel->gameObject());
        box->MessageLabel = text = Label("Text", panel->gameObject());
        box->SoundController = soundObject;
        // Lets the box start up and hide its panel, which the first test relies on.
        fx.Step(2);
    }
    // Long enough for any hide (0.03 s + 0.18 s) to end.
    void Settle() { fx.StepSeconds(0.3); }
    // The word is copied into the action, so it is still valid when the action runs many frames
    // later.
    UIMessageBox::Action Log(std::string what) {
        return [this, what] { log.push_back(what); };
    }

    UIMessageBox* box = nullptr;
    engine::ui::UIWidget* panel = nullptr;
    engine::ui::UILabel* heading = nullptr;
    engine::ui::UILabel* text = nullptr;
    std::vector<std::string> log;
};

TEST_F(MessageBoxTest, StartsHiddenAndShowsTheRightButtons) {
    EXPECT_FALSE(box->IsOpen());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    box->ShowWithTwoButton("H", "T", "YES", "NO");
    EXPECT_TRUE(box->IsOpen());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(heading->text(), "H");
    EXPECT_EQ(text->text(), "T");
    EXPECT_TRUE(box->OkButton.get()->gameObject()->activeSelf());
    EXPECT_FALSE(box->DoneButton.get()->gameObject()->activeSelf());
}

TEST_F(MessageBoxTest, QueuedRequestsShowOneAfterAnotherInArrivalOrder) {
    box->ShowWithOneButton("", "first", "OK", Log("done1"));
    box->ShowWithOneButton("", "second", "OK", Log("done2"));
    box->ShowWithOneButton("", "third", "OK", Log("done3"));
    box->ShowWithOneButton("", "fourth", "OK", Log("done4"));
    // The first of the four requests is already on screen, so three are waiting.
    EXPECT_EQ(box->Waiting(), 3u);
    for (const char* expected : {"first", "second", "third", "fourth"}) {
        Settle();
        ASSERT_TRUE(box->IsOpen());
        EXPECT_EQ(text->text(), expected);
        box->OnDoneButtonClicked();
        box->OnDoneButtonClicked();  // a second press while hiding does nothing
    }
    Settle();
    EXPECT_FALSE(box->IsOpen());
    EXPECT_EQ(log, (std::vector<std::string>{"done1", "done2", "done3", "done4"}));
    // Four rounds of two presses make eight sounds: the press that is ignored during the hide is
    // still heard.
    EXPECT_EQ(sound->buttons, 8);
}

TEST_F(MessageBoxTest, ARequestFromTheClosingActionWaitsBehindTheOthers) {
    // The action adds a request while another is already queued. The new one must go to the back
    // and must not take the place of the one waiting.
    box->ShowWithOneButton("", "first", "OK", [this] {
        log.push_back("done1");
        box->ShowWithOneButton("", "from inside", "OK");
    });
    box->ShowWithOneButton("", "waiting", "OK");
    box->OnDoneButtonClicked();
    EXPECT_TRUE(box->IsOpen());  // still hiding
    Settle();
    EXPECT_EQ(text->text(), "waiting");
    box->OnDoneButtonClicked();
    Settle();
    EXPECT_EQ(text->text(), "from inside");
    EXPECT_EQ(log, std::vector<std::string>{"done1"});
}

TEST_F(MessageBoxTest, CloseOnlyTwoButtonBoxActsWithoutClosing) {
    // The final true makes this a box that only the close button can dismiss; OK and Cancel run
    // their actions and leave it open.
    box->ShowWithTwoButton("", "tilt", "+", "-", Log("accept"), Log("cancel"), Log("close"), true);
    box->OnOkButtonClicked();
    box->OnCancelButtonClicked();
    box->OnOkButtonClicked();
    Settle();
    EXPECT_TRUE(box->IsOpen());
    box->OnCloseButtonClicked();
    Settle();
    EXPECT_FALSE(box->IsOpen());
    // There is no "close" entry: the close action passed to a two-button box does not run, even
    // when the close button is the only way out.
    EXPECT_EQ(log, (std::vector<std::string>{"accept", "cancel", "accept"}));
}

TEST_F(MessageBoxTest, WhichActionRunsOnWhichWayOut) {
    struct Case {
        bool twoButtons;
        bool closeOnly;
        std::function<void(UIMessageBox&)> press;
        std::vector<std::string> expected;
    };
    // With one button, the close button and CloseWidget both run the close action. With two
    // buttons, closing counts as cancelling, except in a close-only box, where it runs nothing.
    const std::vector<Case> cases{
        {false, false, [](UIMessageBox& b) { b.OnDoneButtonClicked(); }, {"done"}},
        {false, false, [](UIMessageBox& b) { b.OnCloseButtonClicked(); }, {"close"}},
        {false, false, [](UIMessageBox& b) { b.CloseWidget(); }, {"close"}},
        {false, true, [](UIMessageBox& b) { b.OnCloseButtonClicked(); }, {"close"}},
        {true, false, [](UIMessageBox& b) { b.OnOkButtonClicked(); }, {"accept"}},
        {true, false, [](UIMessageBox& b) { b.OnCancelButtonClicked(); }, {"cancel"}},
        {true, false, [](UIMessageBox& b) { b.OnCloseButtonClicked(); }, {"cancel"}},  // never its close action
        {true, true, [](UIMessageBox& b) { b.OnCloseButtonClicked(); }, {}},
    };
    for (const auto& c : cases) {
        // All rows share one box and one log, so the log is cleared here and the box must have
        // closed in the row before.
        log.clear();
        if (c.twoButtons)
            box->ShowWithTwoButton("", "", "", "", Log("accept"), Log("cancel"), Log("close"), c.closeOnly);
        else
            box->ShowWithOneButton("", "", "", Log("done"), Log("close"), c.closeOnly);
        c.press(*box);
        Settle();
        EXPECT_FALSE(box->IsOpen());
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(MessageBoxTest, AbsentActionsAndMissingWidgetsAreSkipped) {
    auto* bare = GameObject::Create("Bare")->AddComponent<UIMessageBox>();
    // This box is given no widgets at all, so every step has to cope with their absence.
    fx.Step();
    bare->ShowWithTwoButton("", "", "", "");
    // Queued behind the first request, and shown as soon as that one is answered.
    bare->ShowWithOneButton("", "", "", Log("second"));
    bare->OnOkButtonClicked();  // no panel: the hide ends at once
    EXPECT_TRUE(bare->IsOpen());
    bare->OnDoneButtonClicked();
    // No waiting is needed, because without a panel there is no slide to wait for. The log holds
    // only "second", as the first request had no action to run.
    EXPECT_FALSE(bare->IsOpen());
    EXPECT_EQ(log, std::vector<std::string>{"second"});
}

}  // namespace
